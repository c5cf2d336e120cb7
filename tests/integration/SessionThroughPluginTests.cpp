// The host's side of the session, through the real VST3: the parameters a
// DAW lists and automates, the state it saves in its project, and a kit
// pattern playing in time with its transport.

#include "ExpectedParameters.h"
#include "HostedPluginFixture.h"
#include "StateSavedByEarlierBuild.h"

#include "KitState.h"

#include <algorithm>
#include <cmath>

namespace
{
// Channel 0 is main left; voice outputs start at channel 2.
constexpr int kMainLeft = 0;

// Matches the full name read with up to 100 characters; a miss is recorded as a non-fatal failure
// and returns nullptr, so callers check before using the result.
juce::AudioProcessorParameter* findParameter (kithost::HostedKit& kit, const juce::String& name)
{
    for (auto* p : kit.instance().getParameters())
        if (p->getName (100) == name)
            return p;
    ADD_FAILURE() << "no parameter named " << name;
    return nullptr;
}

// Loads the kit as the session of a project saved with it.
void loadSession (kithost::HostedKit& kit, const kit::KitState& session)
{
    // A failed load ends only this helper; the calling test carries on unless it checks as well.
    ASSERT_TRUE (kit.loadSessionText (session.serialize(), "Lanes"));
}

// Every voice plays the sounding initial voice on its own output, with its
// first trig on its own step, so each output shows exactly when its lane hit.
constexpr int kFirstSteps[kit::kVoiceCount] = { 0, 1, 3, 4, 6, 9, 12, 15 };

// Every voice gets voice 0's patch, its own output and one trig on its step from kFirstSteps;
// voice 3 gets volume 0.6 and voice 2 a 7-step lane, whose trig on step 3 still falls in its first
// pass.
kit::KitState groove()
{
    kit::KitState session;
    const auto sound = session.getEnginePatch (0);
    for (int v = 0; v < kit::kVoiceCount; ++v)
    {
        session.setEnginePatch (v, sound);
        session.setRouting (v, kit::Output::Direct);
        session.setTrig (0, v, kFirstSteps[v], true);
    }
    session.setVol (3, 0.6f);
    session.setLength (0, 2, 7);
    return session;
}

// Where a parameter's value in a saved document sits on the host's 0..1 scale.
float savedNormalisedValue (const juce::XmlElement& document, const ExpectedParameter& parameter)
{
    if (const auto* tree = document.getChildByName ("ZANTORIKKIT"))
        for (const auto* child : tree->getChildIterator())
            if (child->getStringAttribute ("id") == juce::String (parameter.id))
            {
                // Maps the saved value onto 0..1 by its range, then raises it to the skew for
                // Float kinds: 0.5 saved in 0..2 with skew 1 gives 0.25.
                const float proportion = (static_cast<float> (child->getDoubleAttribute ("value")) - parameter.start) / (parameter.end - parameter.start);
                return parameter.kind == ExpectedParameter::Kind::Float ? std::pow (proportion, parameter.skew) : proportion;
            }
    // -1 lies outside 0..1, so any comparison against it fails as well.
    ADD_FAILURE() << "the document holds no " << parameter.id;
    return -1.0f;
}
} // namespace

TEST (SessionThroughPlugin, TheHostSeesEveryParameterInOrderWithItsNameDefaultAndRange)
{
    auto kit = loadKit();
    ASSERT_NE (kit, nullptr);
    const auto& params = kit->instance().getParameters();
    const auto expected = expectedParameters();
    // One host parameter per expected entry, plus the wrapper's bypass at the end.
    ASSERT_EQ (params.size(), static_cast<int> (expected.size()) + 1) << "the plug-in's parameters and the wrapper's bypass";
    EXPECT_EQ (params.getLast()->getName (100), "Bypass");

    for (size_t i = 0; i < expected.size(); ++i)
    {
        const auto& want = expected[i];
        // Order is checked by position: the i-th host parameter must match the i-th expected
        // entry.
        auto* p = params[static_cast<int> (i)];
        SCOPED_TRACE (want.id);
        EXPECT_EQ (p->getName (100).toStdString(), want.name) << "position " << i;
        EXPECT_NEAR (p->getDefaultValue(), want.normalisedDefault(), 1.0e-5f);
        EXPECT_EQ (p->isAutomatable(), want.automatable);
        if (want.kind != ExpectedParameter::Kind::Float)
            EXPECT_EQ (p->getNumSteps(), static_cast<int> (want.end - want.start) + 1);
        // Float parameters that have a control, except the one with id lfo_rate, must print their
        // range ends as the kit's formatter does.
        if (want.control != nullptr && want.kind == ExpectedParameter::Kind::Float && std::string (want.control->id) != "lfo_rate")
        {
            // The ends of the range, as the host prints them.
            EXPECT_EQ (p->getText (0.0f, 100).toStdString(), kit::controls::formatValue (*want.control, want.start));
            EXPECT_EQ (p->getText (1.0f, 100).toStdString(), kit::controls::formatValue (*want.control, want.end));
        }
    }
}

TEST (SessionThroughPlugin, AutomationReachesTheSoundAndTheSavedKit)
{
    auto quiet = loadKit();
    auto loud = loadKit();
    ASSERT_TRUE (quiet != nullptr && loud != nullptr);
    // Only the quiet instance is changed; the loud one keeps its default volume.
    auto* volume = findParameter (*quiet, "TM 01 VOL");
    ASSERT_NE (volume, nullptr);
    volume->setValueNotifyingHost (0.25f); // volume 0.5 of 0..2

    kithost::RenderSettings settings;
    settings.seconds = 0.4;
    const auto events = notes ({ { 0.05, 36, 110 } });
    const float quietPeak = kithost::measure (kithost::render (quiet->instance(), events, settings), kMainLeft).peak;
    const float loudPeak = kithost::measure (kithost::render (loud->instance(), events, settings), kMainLeft).peak;
    EXPECT_GT (loudPeak, 0.05f);
    // Halving voice one's volume must bring the peak of note 36 on main left below half of the
    // default's.
    EXPECT_LT (quietPeak, 0.5f * loudPeak);

    const auto text = quiet->sessionText();
    // The automated value reaches the saved kit: voice one at 0.5, the other seven at 1.
    EXPECT_NE (text.find ("\nVOL 0.5 1 1 1 1 1 1 1\n"), std::string::npos) << text.substr (0, 300);
}

TEST (SessionThroughPlugin, ALoadedKitReachesTheParameters)
{
    auto kit = loadKit();
    ASSERT_NE (kit, nullptr);
    auto session = groove();
    // Voice index 2 shows as TM 03 and voice index 5 as TM 06, because parameter names number
    // voices from one.
    session.setEngineControlBase (2, kit::controls::indexForToken ("vcf_cutoff"), 1234.0);
    session.setVoiceDefault (5, 0, 0.9f);
    loadSession (*kit, session);

    auto* cutoff = findParameter (*kit, "TM 03 VCF CUTOFF");
    auto* tune = findParameter (*kit, "TM 06 TUNE");
    ASSERT_TRUE (cutoff != nullptr && tune != nullptr);
    // The cutoff parameter must display exactly what the kit's formatter gives for 1234, so the
    // loaded base value reached the parameter.
    EXPECT_EQ (cutoff->getCurrentValueAsText().toStdString(), kit::controls::formatValue (kit::controls::kEngineControls[kit::controls::indexForToken ("vcf_cutoff")], 1234.0));
    // Slot 0's default of 0.9 shows up as the normalised value of the TUNE parameter.
    EXPECT_NEAR (tune->getValue(), 0.9f, 1.0e-6f);
}

TEST (SessionThroughPlugin, AStateCopiedIntoAFreshInstanceIsTheSameSessionAndSound)
{
    auto original = loadKit();
    ASSERT_NE (original, nullptr);
    loadSession (*original, groove());
    // Three parameters are moved away from the loaded session before saving, so the copy must
    // carry values set by the host as well.
    findParameter (*original, "Swing")->setValueNotifyingHost (0.3f);
    findParameter (*original, "Glue")->setValueNotifyingHost (0.4f);
    findParameter (*original, "TM 02 DECAY")->setValueNotifyingHost (0.2f);
    const auto saved = original->saveState();

    auto copy = loadKit();
    ASSERT_NE (copy, nullptr);
    copy->loadState (saved);
    // Raw plug-in bytes, session text and every parameter value must match exactly, with no
    // tolerance.
    EXPECT_EQ (copy->savePluginBytes(), original->savePluginBytes()) << "the copy saves exactly what it was given";
    EXPECT_EQ (copy->sessionText(), original->sessionText());
    for (int i = 0; i < original->instance().getParameters().size(); ++i)
        EXPECT_EQ (copy->instance().getParameters()[i]->getValue(), original->instance().getParameters()[i]->getValue()) << i;

    kithost::RenderSettings settings;
    settings.seconds = 2.5;
    settings.transport.reportsPosition = true;
    settings.transport.playing = true;
    // Notes 38 and 41 at 0.3 s and 1.1 s, with the transport playing so the patterns run alongside
    // them.
    const auto events = notes ({ { 0.3, 38, 90 }, { 1.1, 41, 127 } });
    const auto a = kithost::render (original->instance(), events, settings);
    const auto b = kithost::render (copy->instance(), events, settings);
    ASSERT_EQ (a.getNumChannels(), b.getNumChannels());
    // ASSERT stops at the first differing sample, so a mismatch reports one channel and sample
    // rather than thousands.
    for (int channel = 0; channel < a.getNumChannels(); ++channel)
        for (int i = 0; i < a.getNumSamples(); ++i)
            ASSERT_EQ (a.getSample (channel, i), b.getSample (channel, i)) << "channel " << channel << " sample " << i;
}

TEST (SessionThroughPlugin, AKitPatternHitsOnItsStepsInTimeWithTheHost)
{
    struct Case
    {
        double sampleRate;
        int blockSize;
        double bpm;
    };
    for (const auto c : { Case { 48000.0, 512, 120.0 }, Case { 44100.0, 64, 96.0 }, Case { 96000.0, 333, 150.0 } })
    {
        SCOPED_TRACE (testing::Message() << c.sampleRate << " Hz, block " << c.blockSize << ", " << c.bpm << " bpm");
        auto kit = loadKit (c.sampleRate, c.blockSize);
        ASSERT_NE (kit, nullptr);
        loadSession (*kit, groove());

        kithost::RenderSettings settings;
        settings.sampleRate = c.sampleRate;
        settings.blockSize = c.blockSize;
        // One bar of four beats plus 0.2 s, so voice 7's trig on step 15 and the start of its
        // sound fall inside the render.
        settings.seconds = 4.0 * 60.0 / c.bpm + 0.2; // one bar
        settings.transport.reportsPosition = true;
        settings.transport.playing = true;
        settings.transport.bpm = c.bpm;
        const auto audio = kithost::render (kit->instance(), {}, settings);

        // At 48000 Hz and 120 BPM a step is 48000 × 60 / 120 / 4 = 6000 samples, so voice 7 on
        // step 15 is due at sample 90000.
        const double samplesPerStep = c.sampleRate * 60.0 / c.bpm / 4.0;
        for (int v = 0; v < kit::kVoiceCount; ++v)
        {
            const auto levels = kithost::measure (audio, 2 + v);
            // The tiny subtraction keeps a step that lands on a whole sample from being pushed one
            // sample later by floating error; at 44100 Hz and 96 BPM step 1 is at 6890.625, so the
            // earliest allowed sample is 6891.
            const int expected = static_cast<int> (std::ceil (kFirstSteps[v] * samplesPerStep - 1.0e-6));
            EXPECT_GE (levels.firstSoundingSample, expected) << "voice " << v;
            // Sound may start up to 2 ms after its step, which is 96 samples at 48000 Hz.
            EXPECT_LE (levels.firstSoundingSample, expected + static_cast<int> (0.002 * c.sampleRate)) << "voice " << v;
        }
        // All eight voices are routed direct, so main left must stay at exactly zero.
        EXPECT_EQ (kithost::measure (audio, kMainLeft).peak, 0.0f) << "every lane plays on its own output";
    }
}

TEST (SessionThroughPlugin, ADamagedStateLeavesAWorkingPluginWithItsSession)
{
    auto kit = loadKit();
    ASSERT_NE (kit, nullptr);
    loadSession (*kit, groove());
    const auto before = kit->sessionText();
    ASSERT_FALSE (before.empty());

    juce::Random random (11);
    // 2048 bytes from a Random seeded with 11, so every run tries the same noise.
    juce::MemoryBlock noise (2048);
    for (size_t i = 0; i < noise.getSize(); ++i)
        noise[i] = static_cast<char> (random.nextInt (256));
    const auto valid = kit->savePluginBytes();
    // An empty block, the noise, and the first third of a valid save: after each load the session
    // loaded before must still be in place.
    for (const auto& bytes : { juce::MemoryBlock(), noise, juce::MemoryBlock (valid.getData(), valid.getSize() / 3) })
    {
        kit->loadPluginBytes (bytes);
        EXPECT_EQ (kit->sessionText(), before);
    }
    const auto audio = kithost::render (kit->instance(), notes ({ { 0.01, 36, 100 } }), kithost::RenderSettings {});
    // Channel 2 is voice one's direct output in this groove, so note 36 must still sound after the
    // three failed loads.
    EXPECT_GT (kithost::measure (audio, 2).peak, 0.01f) << "the kept session still plays";
}

TEST (SessionThroughPlugin, ARestoredStateSetsEverySwitchAndChoiceToItsSavedValueWhateverTheHostSetBefore)
{
    // A switch keeps any in-between value a host writes (0.248 reads as off),
    // a choice rounds it to a label; either way the restore decides, down to
    // values a hair off either end.
    const char* const names[] = { "Run", "TM 02 HARD SYNC", "TM 04 LFO SYNC", "TM 03 VCF MODE", "TM 01 VCO1 WAVE", "TM 06 LFO DEST", "TM 07 VCO EG SHAPE" };
    // Values between the ends, values just inside either end, and both ends themselves are each
    // set before a restore.
    const float hostValues[] = { 0.248f, 0.752f, 0.000004f, 0.999996f, 0.0f, 1.0f };

    auto kit = loadKit();
    ASSERT_NE (kit, nullptr);
    const auto savedNow = kit->savePluginDocument();
    const auto savedEarlier = juce::parseXML (kStateSavedByEarlierBuild);
    ASSERT_TRUE (savedNow != nullptr && savedEarlier != nullptr);
    const std::pair<const char*, const juce::XmlElement*> states[] = { { "saved by this build", savedNow.get() },
                                                                      { "saved by the earlier build", savedEarlier.get() } };

    const auto expected = expectedParameters();
    for (const auto* name : names)
    {
        SCOPED_TRACE (name);
        const auto want = std::find_if (expected.begin(), expected.end(), [name] (const auto& p) { return p.name == name; });
        auto* parameter = findParameter (*kit, name);
        ASSERT_TRUE (want != expected.end() && parameter != nullptr);
        // Each named parameter holds different values in the two documents, so restoring them one
        // after the other moves it in both directions.
        EXPECT_NE (savedNormalisedValue (*savedNow, *want), savedNormalisedValue (*savedEarlier, *want)) << "the states differ, so both ways are restored";

        for (const auto& [stateName, document] : states)
            for (const float hostValue : hostValues)
            {
                SCOPED_TRACE (testing::Message() << stateName << ", host value " << hostValue);
                // The host writes its value first; the document loaded next must overwrite it
                // exactly.
                parameter->setValueNotifyingHost (hostValue);
                kit->loadPluginDocument (*document);
                EXPECT_EQ (parameter->getValue(), savedNormalisedValue (*document, *want));
            }
    }
}

TEST (SessionThroughPlugin, AStateSavedByTheEarlierBuildGivesTheHostEveryParameterAsSaved)
{
    auto kit = loadKit();
    ASSERT_NE (kit, nullptr);
    const auto expected = expectedParameters();
    const auto& parameters = kit->instance().getParameters();
    // An in-between value a switch reads as on, like the "Run" the state holds.
    for (size_t i = 0; i < expected.size(); ++i)
        parameters[static_cast<int> (i)]->setValueNotifyingHost (0.752f);
    // kStateSavedByEarlierBuild is loaded after every parameter has been set to 0.752, so any
    // parameter that ignored the document would keep that value.
    const auto earlier = juce::parseXML (kStateSavedByEarlierBuild);
    ASSERT_NE (earlier, nullptr);
    kit->loadPluginDocument (*earlier);

    // Every parameter, not only switches and choices, must read its saved value within 1e-6 on the
    // host's 0..1 scale.
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR (parameters[static_cast<int> (i)]->getValue(), savedNormalisedValue (*earlier, expected[i]), 1.0e-6f) << expected[i].id;
}
