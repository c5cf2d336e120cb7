// The LV2 build held to the VST3's bar, through JUCE's own LV2 hosting: the
// same instrument, buses and parameters; the same samples for the same
// session, notes and host transport (also from a host that sends its time
// position only when it changes); the same state, in both directions between
// the formats; host values that follow the kit from the first block; and a
// wrapper that never allocates on the audio thread.

#include "AllocationCounter.h"
#include "ExpectedParameters.h"
#include "FactoryExpectations.h"
#include "HostedPluginFixture.h"

#include "GrooveDocument.h"
#include "KitState.h"

#include <cmath>
#include <filesystem>
#include <map>
#include <fstream>
#include <sstream>

namespace
{
constexpr int kMainLeft = 0;

std::string readText (const std::filesystem::path& path)
{
    std::ifstream stream (path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// The session of a factory groove; the tests play it at the groove's tempo.
// "Tight Techno" has no swing, so its session text is all a project holds.
std::string grooveSession (std::string_view name)
{
    kit::GrooveDocument groove;
    const auto path = std::filesystem::path (KIT_FACTORY_DIR) / "Grooves" / (std::string (name) + std::string (kit::kGrooveFileExtension));
    EXPECT_TRUE (kit::readGrooveDocument (readText (path), groove)) << path;
    return groove.session.serialize();
}

juce::AudioProcessorParameter* findParameter (kithost::HostedKit& kit, const juce::String& name)
{
    for (auto* p : kit.instance().getParameters())
        if (p->getName (100) == name)
            return p;
    ADD_FAILURE() << "no parameter named " << name;
    return nullptr;
}

// The largest difference between two renders, over every channel and sample.
float largestDifference (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b)
{
    EXPECT_EQ (a.getNumChannels(), b.getNumChannels());
    EXPECT_EQ (a.getNumSamples(), b.getNumSamples());
    float largest = 0.0f;
    for (int c = 0; c < std::min (a.getNumChannels(), b.getNumChannels()); ++c)
        for (int i = 0; i < std::min (a.getNumSamples(), b.getNumSamples()); ++i)
            largest = std::max (largest, std::abs (a.getSample (c, i) - b.getSample (c, i)));
    return largest;
}

// One short block, after which the LV2 host has taken the values the plug-in
// reported back through its output port.
void renderOneBlock (kithost::HostedKit& kit)
{
    kithost::RenderSettings settings;
    settings.seconds = 0.01;
    kithost::render (kit.instance(), {}, settings);
}

// The plug-in's own state document, without the attributes of the editor's window.
std::unique_ptr<juce::XmlElement> pluginDocument (kithost::HostedKit& kit)
{
    auto document = kit.savePluginDocument();
    EXPECT_NE (document, nullptr);
    return document;
}
} // namespace

TEST (Lv2ThroughPlugin, TheHostSeesTheVst3sInstrumentBusesAndParameters)
{
    auto lv2 = loadLv2Kit();
    auto vst3 = loadKit();
    ASSERT_TRUE (lv2 != nullptr && vst3 != nullptr);
    EXPECT_EQ (lv2->description().name, "ZANTORIK-KIT");
    EXPECT_EQ (lv2->description().manufacturerName, "ORVIKSTRAND DSP");
    EXPECT_TRUE (lv2->description().isInstrument);
    EXPECT_EQ (lv2->description().fileOrIdentifier, "https://orvikstrand-dsp.example/plugins/zantorik-kit");

    auto& a = lv2->instance();
    auto& b = vst3->instance();
    EXPECT_TRUE (a.acceptsMidi());
    EXPECT_EQ (a.getBusCount (true), 0);
    ASSERT_EQ (a.getBusCount (false), b.getBusCount (false));
    for (int bus = 0; bus < b.getBusCount (false); ++bus)
    {
        EXPECT_EQ (a.getBus (false, bus)->getName(), b.getBus (false, bus)->getName()) << "bus " << bus;
        EXPECT_EQ (a.getBus (false, bus)->getNumberOfChannels(), b.getBus (false, bus)->getNumberOfChannels()) << "bus " << bus;
    }
    EXPECT_EQ (a.getTotalNumOutputChannels(), 10);

    // The LV2 lists the plug-in's parameters (in an order of the host's own
    // choosing) under their URIs, with their plain ranges: each default is
    // the plain value the layout gives, and a choice shows the VST3's label
    // at every step.
    const auto expected = expectedParameters();
    const auto& params = a.getParameters();
    ASSERT_EQ (params.size(), static_cast<int> (expected.size()) + 1) << "the plug-in's parameters and the host's bypass";
    std::map<std::string, juce::AudioProcessorParameter*> byUri;
    for (auto* p : params)
        byUri[dynamic_cast<juce::HostedAudioProcessorParameter*> (p)->getParameterID().fromFirstOccurrenceOf ("https:", true, false).toStdString()] = p;
    for (size_t i = 0; i < expected.size(); ++i)
    {
        const auto& want = expected[i];
        SCOPED_TRACE (want.id);
        const auto found = byUri.find ("https://orvikstrand-dsp.example/plugins/zantorik-kit:" + want.id);
        ASSERT_NE (found, byUri.end());
        auto* p = found->second;
        EXPECT_EQ (p->getName (100).toStdString(), want.name);
        const float plainDefault = want.start + p->getDefaultValue() * (want.end - want.start);
        EXPECT_NEAR (plainDefault, want.defaultValue, 1.0e-5f * std::max (1.0f, want.end));
        if (want.kind != ExpectedParameter::Kind::Float)
        {
            EXPECT_TRUE (p->isDiscrete());
            const int steps = static_cast<int> (want.end - want.start);
            for (int step = 0; step <= steps; ++step)
            {
                const float at = static_cast<float> (step) / static_cast<float> (steps);
                EXPECT_EQ (p->getText (at, 100), b.getParameters()[static_cast<int> (i)]->getText (at, 100)) << "step " << step;
            }
        }
    }
}

TEST (Lv2ThroughPlugin, RendersTheSameSamplesAsTheVst3)
{
    struct Case
    {
        const char* what;
        std::string session;
        std::vector<kithost::TimedMidi> events;
        kithost::RenderSettings settings;
    };
    const auto techno = grooveSession ("Tight Techno");
    // The initial kit, restored as a project holding it would restore it.
    const auto initial = kit::KitState().serialize();
    ASSERT_FALSE (techno.empty());
    const auto playing = [] (double bpm, double seconds, bool onlyChanges, std::optional<std::pair<double, double>> loop = {})
    {
        kithost::RenderSettings s;
        s.seconds = seconds;
        s.transport.reportsPosition = true;
        s.transport.playing = true;
        s.transport.bpm = bpm;
        s.transport.loopBeats = loop;
        s.transport.reportsOnlyChanges = onlyChanges;
        return s;
    };
    const auto at = [] (double rate, int block, double seconds)
    {
        kithost::RenderSettings s;
        s.sampleRate = rate;
        s.blockSize = block;
        s.seconds = seconds;
        return s;
    };

    // Eight bars of the groove at its 128 BPM: 15 s.
    const double eightBars = 32.0 * 60.0 / 128.0;
    std::vector<Case> cases {
        { "Tight Techno, host transport at 128 BPM", techno, {}, playing (128.0, eightBars, false) },
        { "Tight Techno, time position sent only when it changes", techno, {}, playing (128.0, eightBars, true) },
        { "Tight Techno, a two-bar host loop from bar 2", techno, {}, playing (128.0, 8.0, true, std::make_pair (4.0, 12.0)) },
        { "notes at 44.1 kHz in blocks of 64", initial, notes ({ { 0.1, 36, 110 }, { 0.2, 40, 64 }, { 0.35, 43, 127 } }), at (44100.0, 64, 0.6) },
        { "notes at 96 kHz in blocks of 333", initial, notes ({ { 0.1, 36, 110 }, { 0.1, 36, 30 } }), at (96000.0, 333, 0.5) },
        { "notes at 48 kHz in blocks of 1", initial, notes ({ { 0.05, 36, 100 } }), at (48000.0, 1, 0.2) },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        auto lv2 = loadLv2Kit (c.settings.sampleRate, c.settings.blockSize);
        auto vst3 = loadKit (c.settings.sampleRate, c.settings.blockSize);
        ASSERT_TRUE (lv2 != nullptr && vst3 != nullptr);
        ASSERT_TRUE (lv2->loadSessionText (c.session, "Demo"));
        ASSERT_TRUE (vst3->loadSessionText (c.session, "Demo"));
        EXPECT_EQ (lv2->sessionText(), c.session);
        // The VST3 host gives its position with every block.
        auto vst3Settings = c.settings;
        vst3Settings.transport.reportsOnlyChanges = false;
        const auto fromLv2 = kithost::render (lv2->instance(), c.events, c.settings);
        const auto fromVst3 = kithost::render (vst3->instance(), c.events, vst3Settings);
        EXPECT_GT (kithost::measure (fromVst3, kMainLeft).peak, 0.05f) << "the render has something to compare";
        EXPECT_EQ (largestDifference (fromLv2, fromVst3), 0.0f);
    }
}

TEST (Lv2ThroughPlugin, GarbageMidiIsIgnoredSafely)
{
    for (const int blockSize : { 1, 64, 517 })
    {
        SCOPED_TRACE (blockSize);
        auto kit = loadLv2Kit (48000.0, blockSize);
        ASSERT_NE (kit, nullptr);
        kithost::RenderSettings settings;
        settings.blockSize = blockSize;
        settings.seconds = 1.0;
        settings.garbageMessagesPerBlock = std::min (300, 4 * blockSize);
        settings.garbageSeed = 4242 + blockSize;
        const auto audio = kithost::render (kit->instance(), {}, settings);
        for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        {
            const auto levels = kithost::measure (audio, channel);
            EXPECT_TRUE (levels.finite) << "channel " << channel;
            EXPECT_LT (levels.peak, 8.0f) << "channel " << channel;
        }
    }
}

TEST (Lv2ThroughPlugin, AFreshInstanceShowsTheHostTheSoundOfEveryVoiceInBothFormats)
{
    struct Format
    {
        const char* name;
        std::unique_ptr<kithost::HostedKit> (*load) (double, int);
    };
    for (const auto& format : { Format { "VST3", loadKit }, Format { "LV2", loadLv2Kit } })
    {
        SCOPED_TRACE (format.name);
        auto kit = format.load (48000.0, 512);
        ASSERT_NE (kit, nullptr);
        renderOneBlock (*kit);

        // Voice 1 is the Init patch, voice 2 empty: 0.6 and 0 on the 0..1 range.
        auto* first = findParameter (*kit, "TM 01 VCO1 LEVEL");
        auto* second = findParameter (*kit, "TM 02 VCO1 LEVEL");
        ASSERT_TRUE (first != nullptr && second != nullptr);
        EXPECT_NEAR (first->getValue(), 0.6f, 1.0e-6f);
        EXPECT_EQ (second->getValue(), 0.0f) << "the host reads the empty voice's silence";
        EXPECT_NEAR (second->getDefaultValue(), 0.6f, 1.0e-6f) << "the layout's default stays the Init patch's";

        // The value the default names now makes the empty voice sound.
        kithost::RenderSettings settings;
        settings.seconds = 0.3;
        const auto events = notes ({ { 0.05, 37, 110 } });
        EXPECT_EQ (kithost::measure (kithost::render (kit->instance(), events, settings), kMainLeft).peak, 0.0f);
        second->setValueNotifyingHost (0.6f);
        EXPECT_GT (kithost::measure (kithost::render (kit->instance(), events, settings), kMainLeft).peak, 0.01f);
    }
}

TEST (Lv2ThroughPlugin, StateRoundTripsAndTakesTheVst3sBytes)
{
    auto groove = kit::KitState();
    ASSERT_TRUE (groove.deserialize (grooveSession ("Tight Techno")));
    groove.setVol (3, 0.6f);
    groove.setEngineControlBase (4, kit::controls::indexForToken ("vcf_cutoff"), 1234.0);

    auto original = loadLv2Kit();
    ASSERT_NE (original, nullptr);
    ASSERT_TRUE (original->loadSessionText (groove.serialize(), "Lanes"));
    findParameter (*original, "Swing")->setValueNotifyingHost (0.3f);
    findParameter (*original, "TM 02 DECAY")->setValueNotifyingHost (0.2f);
    renderOneBlock (*original); // the LV2 host hands its parameter changes over in the next block
    const auto saved = original->saveState();

    // Into a fresh LV2: the same bytes, session and parameters.
    auto copy = loadLv2Kit();
    ASSERT_NE (copy, nullptr);
    copy->loadState (saved);
    renderOneBlock (*copy);
    EXPECT_EQ (copy->savePluginBytes(), original->savePluginBytes()) << "the copy saves exactly what it was given";
    EXPECT_EQ (copy->sessionText(), original->sessionText());
    for (int i = 0; i < original->instance().getParameters().size(); ++i)
        EXPECT_EQ (copy->instance().getParameters()[i]->getValue(), original->instance().getParameters()[i]->getValue()) << i;
    EXPECT_NEAR (findParameter (*copy, "TM 04 VOL")->getValue(), 0.3f, 1.0e-6f) << "volume 0.6 of 0..2";

    // Damaged states change nothing at all.
    const auto before = copy->savePluginBytes();
    const juce::String turtle = saved.toString();
    const auto stateAt = turtle.indexOf (":StateString>");
    ASSERT_GT (stateAt, 0);
    const auto payloadAt = turtle.indexOfChar (stateAt, '"') + 1;
    for (const auto& damaged : { turtle.replaceSection (payloadAt, 40, "QUJDREVGR0hJSktMTU5PUFFSU1RVVldYWVo="),
                                 turtle.replaceSection (payloadAt, 0, "!!not base64!!"),
                                 turtle.substring (0, turtle.length() / 2),
                                 juce::String ("garbage that is no Turtle at all") })
    {
        copy->loadState (juce::MemoryBlock (damaged.toRawUTF8(), damaged.getNumBytesAsUTF8()));
        renderOneBlock (*copy);
        EXPECT_EQ (copy->savePluginBytes(), before);
    }

    // A project moved from the VST3: the plug-in's own bytes from the VST3
    // restore the same session and parameters in the LV2.
    auto vst3 = loadKit();
    ASSERT_NE (vst3, nullptr);
    ASSERT_TRUE (vst3->loadSessionText (groove.serialize(), "Moved"));
    findParameter (*vst3, "Glue")->setValueNotifyingHost (0.4f);
    auto moved = loadLv2Kit();
    ASSERT_NE (moved, nullptr);
    moved->loadPluginBytes (vst3->savePluginBytes());
    renderOneBlock (*moved);
    EXPECT_EQ (moved->sessionText(), vst3->sessionText());
    const auto fromVst3 = pluginDocument (*vst3);
    const auto fromLv2 = pluginDocument (*moved);
    ASSERT_TRUE (fromVst3 != nullptr && fromLv2 != nullptr);
    EXPECT_TRUE (fromLv2->isEquivalentTo (fromVst3.get(), false)) << fromLv2->toString().substring (0, 400);
    EXPECT_NEAR (findParameter (*moved, "Glue")->getValue(), 0.4f, 1.0e-6f);
}

TEST (Lv2ThroughPlugin, RenderingThroughTheWrapperNeverAllocates)
{
    auto kit = loadLv2Kit (48000.0, 256);
    ASSERT_NE (kit, nullptr);
    ASSERT_TRUE (kit->loadSessionText (grooveSession ("Tight Techno"), "Demo"));
    auto& plugin = kit->instance();

    kithost::HostTransport transport ({ true, true, 128.0, 0.0, std::make_pair (0.0, 16.0), true });
    plugin.setPlayHead (&transport);
    juce::AudioBuffer<float> buffer (plugin.getTotalNumOutputChannels(), 256);
    juce::MidiBuffer midi;
    midi.ensureSize (1024);
    auto* cutoff = findParameter (*kit, "TM 01 VCF CUTOFF");
    long allocations = 0;
    for (int block = 0; block < 2000; ++block)
    {
        midi.clear();
        if (block % 25 == 0)
            for (int note = 36; note <= 43; ++note)
                midi.addEvent (juce::MidiMessage::noteOn (1, note, static_cast<juce::uint8> (60 + note)), (block + note) % 256);
        // Automation from the host, handed over as patch messages.
        if (block % 10 == 5)
            cutoff->setValueNotifyingHost (static_cast<float> (block % 100) / 100.0f);

        // The host's LV2 hosting sets up its queue towards the UI in the
        // first block; from then on the count is the wrapper's and the plug-in's.
        if (block > 0)
            alloccount::open();
        plugin.processBlock (buffer, midi);
        allocations += block > 0 ? alloccount::close() : 0;
        transport.advance (256, 48000.0);
        // The host's message thread runs all along, as a DAW's does: it takes
        // what the plug-in's output port carried to the (closed) UI.
        if (block % 20 == 0)
            juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
    }
    plugin.setPlayHead (nullptr);
    EXPECT_EQ (allocations, 0);
}
