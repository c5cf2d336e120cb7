// The 358 host parameters in the order hosts see them. Saved projects address
// parameters by id and by position, so neither ever changes.

#include "PluginProcessor.h"

namespace
{
using Layout = juce::AudioProcessorValueTreeState::ParameterLayout;
// Every ParameterID carries this version hint.
constexpr int kParameterVersion = 1;

juce::String fromUtf8 (const std::string& text)
{
    return juce::String::fromUTF8 (text.c_str(), static_cast<int> (text.size()));
}

// Typed text falls back to its plain number when the knob's own reading refuses it.
float parsedOrPlainNumber (bool parsed, double value, const juce::String& text)
{
    // If parsing fails, juce's getFloatValue is used, which gives 0 for text with no leading
    // number.
    return parsed ? static_cast<float> (value) : text.getFloatValue();
}

juce::AudioParameterFloatAttributes panelTextAttributes (kit::controls::PanelKnob knob)
{
    return juce::AudioParameterFloatAttributes()
        .withStringFromValueFunction ([knob] (float value, int) { return fromUtf8 (kit::controls::formatPanelValue (knob, value)); })
        .withValueFromStringFunction ([knob] (const juce::String& text) {
            double value = 0.0;
            const bool parsed = kit::controls::parsePanelValue (knob, text.toStdString(), value);
            return parsedOrPlainNumber (parsed, value, text);
        });
}

// A linear 0..end range with no step interval.
std::unique_ptr<juce::AudioParameterFloat> panelParameter (const juce::String& id, const juce::String& name, float end,
                                                           float defaultValue, kit::controls::PanelKnob knob)
{
    return std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { id, kParameterVersion }, name,
                                                        juce::NormalisableRange<float> (0.0f, end), defaultValue,
                                                        panelTextAttributes (knob));
}

// The rate of a voice's LFO reads as a note division while that voice's sync
// switch is on. The switch comes later in the table than the rate, so the
// rate's text functions reach it through a holder filled when it is built.
using SyncSwitch = std::shared_ptr<juce::RangedAudioParameter*>;

bool isSynced (const SyncSwitch& sync)
{
    // A holder still at null, before its voice's lfo_sync toggle is built, reads as unsynced; the
    // 0.5 test is on the denormalised value.
    const auto* parameter = *sync;
    return parameter != nullptr && parameter->convertFrom0to1 (parameter->getValue()) >= 0.5f;
}

juce::NormalisableRange<float> controlRange (const kit::controls::EngineControl& control)
{
    juce::NormalisableRange<float> range (static_cast<float> (control.minimum), static_cast<float> (control.maximum),
                                          static_cast<float> (control.interval));
    const auto centre = static_cast<float> (control.centre);
    // Skew is applied only when the centre lies strictly inside the range; a centre at or beyond
    // either end leaves the range linear.
    if (range.start < centre && centre < range.end)
        range.setSkewForCentre (centre);
    return range;
}

std::unique_ptr<juce::RangedAudioParameter> engineParameter (int voice, int index, const SyncSwitch& sync)
{
    const auto& control = kit::controls::kEngineControls[index];
    const juce::ParameterID id { KitProcessor::engineParameterId (voice, index), kParameterVersion };
    const auto name = juce::String (kit::kDirectOutputNames[static_cast<size_t> (voice)]) + " "
                      + kit::controls::hostNameForToken (control.id);
    // The init patch is built once, on the first call, and supplies every control's default.
    static const kit::EnginePatch defaults = kit::makeZantorik16InitPatch();
    const double defaultValue = control.get (defaults);

    // Kind 0 becomes a float parameter; other kinds become a choice if labels exist, otherwise a
    // toggle.
    if (control.kind == 0)
    {
        const bool isRate = std::string_view (control.id) == "lfo_rate";
        auto attributes = juce::AudioParameterFloatAttributes()
            .withStringFromValueFunction ([&control, isRate, sync] (float value, int) {
                return fromUtf8 (isRate ? kit::controls::formatLfoRateValue (value, isSynced (sync))
                                        : kit::controls::formatValue (control, value));
            })
            .withValueFromStringFunction ([&control, isRate, sync] (const juce::String& text) {
                double value = 0.0;
                // Only the rate control parses typed text as a note division, and only while
                // synced.
                const bool parsed = kit::controls::parseValue (control, text.toStdString(), isRate && isSynced (sync), value);
                return parsedOrPlainNumber (parsed, value, text);
            });
        return std::make_unique<juce::AudioParameterFloat> (id, name, controlRange (control), static_cast<float> (defaultValue),
                                                            attributes);
    }

    if (control.choices != nullptr && control.choiceCount > 0)
    {
        juce::StringArray labels;
        for (int i = 0; i < control.choiceCount; ++i)
            labels.add (control.choices[i]);
        // The default choice is the rounded default value.
        return std::make_unique<juce::AudioParameterChoice> (id, name, labels, static_cast<int> (std::lround (defaultValue)));
    }

    // A default of 0.5 or more starts the toggle on.
    auto toggle = std::make_unique<juce::AudioParameterBool> (id, name, defaultValue >= 0.5);
    if (std::string_view (control.id) == "lfo_sync")
        *sync = toggle.get();
    return toggle;
}
} // namespace

juce::String KitProcessor::macroParameterId (int voice, int macro)
{
    // Yields ids of the form m_<slot token>_<macro index>, with the index starting at 0.
    return "m_" + juce::String (kit::kSlotTokens[static_cast<size_t> (voice)]) + "_" + juce::String (macro);
}

juce::String KitProcessor::volParameterId (int voice)
{
    return "vol_" + juce::String (kit::kSlotTokens[static_cast<size_t> (voice)]);
}

juce::String KitProcessor::engineParameterId (int voice, int control)
{
    return "e_" + juce::String (kit::kSlotTokens[static_cast<size_t> (voice)]) + "_" + kit::controls::kEngineControls[control].id;
}

// The order is macros per voice, then volumes, the four global knobs, run, each voice's engine
// controls, and finally session.
Layout KitProcessor::createParameterLayout()
{
    using kit::controls::PanelKnob;
    Layout layout;

    for (int v = 0; v < kit::kVoiceCount; ++v)
        for (int m = 0; m < kit::kMacroCount; ++m)
        {
            const auto name = juce::String (kit::kDirectOutputNames[static_cast<size_t> (v)]) + " " + kit::kPerformanceLabels[static_cast<size_t> (m)];
            // The third macro defaults per voice from kVelDefaults; the others default to
            // mid-travel.
            const float defaultValue = m == 2 ? kit::kVelDefaults[static_cast<size_t> (v)] : 0.5f;
            layout.add (panelParameter (macroParameterId (v, m), name, 1.0f, defaultValue, kit::controls::kPerformancePanelKnobs[m]));
        }

    for (int v = 0; v < kit::kVoiceCount; ++v)
        layout.add (panelParameter (volParameterId (v), juce::String (kit::kDirectOutputNames[static_cast<size_t> (v)]) + " VOL",
                                    2.0f, 1.0f, PanelKnob::volume));

    layout.add (panelParameter ("glue", "Glue", 100.0f, kit::kDefaultGlue, PanelKnob::glue));
    layout.add (panelParameter ("drive", "Drive", 1.0f, kit::kDefaultDrive, PanelKnob::drive));
    layout.add (panelParameter ("output", "Output", 1.0f, kit::kDefaultOutput, PanelKnob::output));
    layout.add (panelParameter ("swing", "Swing", 1.0f, kit::kDefaultSwing, PanelKnob::swing));
    layout.add (std::make_unique<juce::AudioParameterBool> (juce::ParameterID { "run", kParameterVersion }, "Run", false));

    for (int v = 0; v < kit::kVoiceCount; ++v)
    {
        // Each voice gets its own holder, so each rate parameter reads only its own voice's sync
        // switch.
        auto sync = std::make_shared<juce::RangedAudioParameter*> (nullptr);
        for (int c = 0; c < kit::controls::kEngineControlCount; ++c)
            layout.add (engineParameter (v, c, sync));
    }

    // Session is not automatable, and listenedParameterIds leaves it out.
    layout.add (std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { "session", kParameterVersion }, "Session",
                                                             juce::NormalisableRange<float> (0.0f, 1.0f), 0.0f,
                                                             juce::AudioParameterFloatAttributes().withAutomatable (false)));
    return layout;
}
