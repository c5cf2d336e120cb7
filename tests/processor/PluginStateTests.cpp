// The plug-in state: a save restores the whole session, and a document that
// fails any check leaves the plug-in exactly as it was.

#include "ProcessorHarness.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
juce::MemoryBlock saveState (KitProcessor& p)
{
    juce::MemoryBlock block;
    p.getStateInformation (block);
    return block;
}

void loadState (KitProcessor& p, const juce::MemoryBlock& block)
{
    p.setStateInformation (block.getData(), static_cast<int> (block.getSize()));
}

// Unwraps the XML from JUCE's binary state format, returning null when the block is not in that
// format.
std::unique_ptr<juce::XmlElement> documentOf (const juce::MemoryBlock& block)
{
    return juce::AudioProcessor::getXmlFromBinary (block.getData(), static_cast<int> (block.getSize()));
}

// Wraps XML in JUCE's binary state format, as a host would receive it from getStateInformation.
juce::MemoryBlock blockOf (const juce::XmlElement& document)
{
    juce::MemoryBlock block;
    juce::AudioProcessor::copyXmlToBinary (document, block);
    return block;
}

// Everything a restore replaces, for before/after comparisons.
struct SessionPicture
{
    std::string kit;
    std::string live;
    std::vector<float> parameters;
    int slot;
    bool listen;
    juce::String name;
    bool init;

    static SessionPicture of (KitProcessor& p)
    {
        SessionPicture s { p.kit().serialize(), p.live().serialize(), {}, p.getSelectedSlot(), p.isStepListenOn(), p.getKitName(), p.isInitKit() };
        // Parameter values are recorded in the processor's parameter order.
        for (auto* param : p.getParameters())
            s.parameters.push_back (param->getValue());
        return s;
    }
    bool operator== (const SessionPicture&) const = default;
};

// A session with something in every part of the state.
void editSession (KitProcessor& p)
{
    // Touches trigs, a lane length, an engine control, a macro, a volume, a mute, a solo, the
    // slot, two global parameters and the chain. A restore that drops any of these parts shows up
    // in SessionPicture.
    p.toggleTrig (0, 0);
    p.toggleTrig (3, 7);
    p.setLength (3, 11);
    p.setEngineControl (2, kit::controls::indexForToken ("vcf_cutoff"), 2222.0);
    p.setPerformance (1, 2, 0.33f);
    p.setVol (4, 1.7f);
    p.setMute (5, true);
    p.setSolo (6, true);
    p.setSelectedSlot (3);
    p.setGlobalParameter ("glue", 45.0f);
    p.setGlobalParameter ("swing", 0.25f);
    p.appendChainPattern (2);
}
} // namespace

TEST (PluginState, ARestoreReproducesTheWholeSessionWithoutAChangeReport)
{
    ProcessorHarness source;
    editSession (*source.processor);
    const auto saved = saveState (*source.processor);

    ProcessorHarness target;
    // The target has one edit outside and one inside an open gesture, so the restore must close
    // the gesture and leave nothing to undo.
    target.processor->setVol (0, 0.1f);
    target.processor->beginEditGesture (kit::edit::Reach::CurrentPattern);
    target.processor->setVol (0, 0.2f);
    loadState (*target.processor, saved);

    EXPECT_EQ (SessionPicture::of (*target.processor), SessionPicture::of (*source.processor));
    EXPECT_FALSE (target.processor->hasOpenEditGesture());
    EXPECT_FALSE (target.processor->undo()) << "undo never reaches across a restore";
    // Glue reads 45, the value editSession set in the source.
    EXPECT_FLOAT_EQ (rawValue (*target.processor, "glue"), 45.0f);

    HostNotifications reports;
    target.processor->addListener (&reports);
    // A tick after the restore reports no session change.
    target.processor->timerCallback();
    EXPECT_EQ (reports.sessionChanges, 0);
    target.processor->removeListener (&reports);

    EXPECT_EQ (saveState (*target.processor), saved) << "saving the restored session writes the same state";
}

TEST (PluginState, TheSessionTextOverridesTheTreesVoiceParameters)
{
    ProcessorHarness source;
    // Macro 0 of voice index 2 (ID m_s3_0) is set to 0.8 in the kit.
    source.processor->setPerformance (2, 0, 0.8f);
    auto document = documentOf (saveState (*source.processor));
    // The ZANTORIKKIT child holds the parameter tree, one child per parameter with id and value
    // attributes. Two of them are overwritten with 0.1.
    auto* tree = document->getChildByName ("ZANTORIKKIT");
    for (auto* child : tree->getChildIterator())
        if (child->getStringAttribute ("id") == "m_s3_0" || child->getStringAttribute ("id") == "e_s3_vcf_cutoff")
            child->setAttribute ("value", 0.1);

    ProcessorHarness target;
    loadState (*target.processor, blockOf (*document));
    // After the load, both parameters carry the kit text's values, 0.8 and the patch's cutoff,
    // rather than the tree's 0.1.
    EXPECT_FLOAT_EQ (rawValue (*target.processor, "m_s3_0"), 0.8f);
    EXPECT_FLOAT_EQ (rawValue (*target.processor, "e_s3_vcf_cutoff"), target.processor->kit().getEnginePatch (2).vcfCutoff);
}

TEST (PluginState, GlueIsMigratedFromTheOlderZeroToOneRange)
{
    struct Case
    {
        bool percentAttribute;
        double stored;
        float restored;
    };
    // Without the gluePercentRange attribute, the stored glue is read in the older 0 to 1 range
    // and multiplied by 100: 0.35 gives 35, and 7 gives 700, clamped to 100. With the attribute,
    // the value is only clamped: 250 becomes 100, -4 becomes 0, and 62.5 is kept.
    const Case cases[] = { { false, 0.35, 35.0f }, { true, 250.0, 100.0f }, { true, -4.0, 0.0f }, { false, 7.0, 100.0f }, { true, 62.5, 62.5f } };
    for (const auto& c : cases)
    {
        ProcessorHarness h;
        auto document = documentOf (saveState (*h.processor));
        if (! c.percentAttribute)
            document->removeAttribute ("gluePercentRange");
        for (auto* child : document->getChildByName ("ZANTORIKKIT")->getChildIterator())
            if (child->getStringAttribute ("id") == "glue")
                child->setAttribute ("value", c.stored);
        ProcessorHarness target;
        loadState (*target.processor, blockOf (*document));
        EXPECT_NEAR (rawValue (*target.processor, "glue"), c.restored, 1.0e-3f) << c.stored;
    }
}

TEST (PluginState, MissingAttributesTakeTheirDefaults)
{
    struct Case
    {
        const char* name;
        std::function<void (juce::XmlElement&)> change;
        int slot;
        bool listen;
        juce::String kitName;
        bool init;
    };
    const Case cases[] = {
        { "slot out of range", [] (juce::XmlElement& d) { d.setAttribute ("selectedSlot", 12); }, 7, true, "My Kit", false },
        { "no step listen", [] (juce::XmlElement& d) { d.removeAttribute ("stepListen"); }, 3, true, "My Kit", false },
        { "name without init flag", [] (juce::XmlElement& d) { d.removeAttribute ("initKit"); }, 3, true, "My Kit", false },
        { "neither name nor flag", [] (juce::XmlElement& d) { d.removeAttribute ("initKit"); d.removeAttribute ("kitName"); }, 3, true, "Init Kit", true },
        { "damaged live switches", [] (juce::XmlElement& d) { d.setAttribute ("liveState", "garbage"); }, 3, true, "My Kit", false },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        ProcessorHarness h;
        h.processor->setSelectedSlot (3);
        h.processor->setMute (2, true);
        auto document = documentOf (saveState (*h.processor));
        // Every case starts from a document naming "My Kit", not marked as the init kit, with step
        // listen off. The case's change is applied, then step listen is set on again, except in
        // the case that removes it.
        document->setAttribute ("kitName", "My Kit");
        document->setAttribute ("initKit", 0);
        document->setAttribute ("stepListen", 0);
        c.change (*document);
        if (std::string (c.name) != "no step listen")
            document->setAttribute ("stepListen", 1);

        ProcessorHarness target;
        loadState (*target.processor, blockOf (*document));
        // A slot of 12 reads back as 7, and a missing stepListen reads as on. A kit name without
        // initKit means not init; with neither present, the name is "Init Kit" and init is set.
        EXPECT_EQ (target.processor->getSelectedSlot(), c.slot);
        EXPECT_EQ (target.processor->isStepListenOn(), c.listen);
        EXPECT_EQ (target.processor->getKitName(), c.kitName);
        EXPECT_EQ (target.processor->isInitKit(), c.init);
        // A damaged liveState loses voice 2's mute, while every other case keeps it; the rest of
        // the document still loads.
        EXPECT_EQ (target.processor->live().mutes[2], std::string (c.name) != "damaged live switches");
    }
}

TEST (PluginState, ADamagedStateChangesNothingAtAll)
{
    ProcessorHarness good;
    editSession (*good.processor);
    // A valid state taken from a session edited in every part.
    const auto valid = saveState (*good.processor);
    const auto validText = documentOf (valid)->toString();

    const auto withDocument = [&] (const std::function<void (juce::XmlElement&)>& damage) {
        auto document = documentOf (valid);
        damage (*document);
        return blockOf (*document);
    };
    // Seeded with 7, so the noise is the same on every run.
    juce::Random random (7);
    juce::MemoryBlock noise (4096);
    for (size_t i = 0; i < noise.getSize(); ++i)
        noise[i] = static_cast<char> (random.nextInt (256));
    // The first half of a valid state block.
    juce::MemoryBlock truncated (valid.getData(), valid.getSize() / 2);
    juce::MemoryBlock plainXml;
    // The document's XML as plain UTF-8, without the binary wrapper that copyXmlToBinary adds.
    plainXml.append (validText.toRawUTF8(), validText.getNumBytesAsUTF8());

    struct Case
    {
        const char* name;
        juce::MemoryBlock data;
    };
    const Case cases[] = {
        { "empty", {} },
        { "random bytes", noise },
        { "truncated", truncated },
        { "xml text without the binary header", plainXml },
        { "foreign root", withDocument ([] (juce::XmlElement& d) { d.setTagName ("SOME_OTHER_PLUGIN"); }) },
        { "no parameter tree", withDocument ([] (juce::XmlElement& d) { d.removeChildElement (d.getChildByName ("ZANTORIKKIT"), true); }) },
        { "no kit", withDocument ([] (juce::XmlElement& d) { d.removeChildElement (d.getChildByName ("KIT"), true); }) },
        { "empty kit text", withDocument ([] (juce::XmlElement& d) { d.getChildByName ("KIT")->deleteAllChildElements(); }) },
        { "kit text without a TRIG line", withDocument ([] (juce::XmlElement& d) {
              // Drops every kit text line starting with "TRIG 0 3 " and writes the rest back; the
              // load must then be rejected.
              auto* kit = d.getChildByName ("KIT");
              juce::StringArray lines, kept;
              lines.addLines (kit->getAllSubText());
              for (const auto& line : lines)
                  if (! line.startsWith ("TRIG 0 3 "))
                      kept.add (line);
              kit->deleteAllChildElements();
              kit->addTextElement (kept.joinIntoString ("\n") + "\n");
          }) },
        { "kit text cut short", withDocument ([] (juce::XmlElement& d) {
              // Keeps only the first third of the kit text.
              auto* kit = d.getChildByName ("KIT");
              const auto text = kit->getAllSubText();
              kit->deleteAllChildElements();
              kit->addTextElement (text.substring (0, text.length() / 3));
          }) },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        ProcessorHarness h;
        // Each case starts from a session with its own edits, so any partial restore would show as
        // a difference in SessionPicture.
        h.processor->toggleTrig (7, 15);
        h.processor->setSolo (1, true);
        h.processor->setPerformance (0, 1, 0.2f);
        h.processor->setVol (0, 0.3f);
        const auto before = SessionPicture::of (*h.processor);
        h.processor->setStateInformation (c.data.getData(), static_cast<int> (c.data.getSize()));
        EXPECT_EQ (SessionPicture::of (*h.processor), before);
        // The engine still renders finite audio after the rejected load.
        h.renderBlock (512, { { 0, 43, 100 } });
        EXPECT_TRUE (std::isfinite (h.peak (0)));
    }
}

TEST (PluginState, OutOfRangeParameterValuesAreClamped)
{
    ProcessorHarness source;
    auto document = documentOf (saveState (*source.processor));
    // In the saved tree, drive is set to 1e9, output to the text "nan" and swing to -5.
    for (auto* child : document->getChildByName ("ZANTORIKKIT")->getChildIterator())
    {
        const auto id = child->getStringAttribute ("id");
        if (id == "drive")
            child->setAttribute ("value", 1.0e9);
        else if (id == "output")
            child->setAttribute ("value", "nan");
        else if (id == "swing")
            child->setAttribute ("value", -5.0);
    }
    ProcessorHarness target;
    loadState (*target.processor, blockOf (*document));
    // drive clamps to its top, 1, and swing to its bottom, 0; output only has to land somewhere
    // between 0 and 1.
    EXPECT_FLOAT_EQ (rawValue (*target.processor, "drive"), 1.0f);
    EXPECT_FLOAT_EQ (rawValue (*target.processor, "swing"), 0.0f);
    const float output = rawValue (*target.processor, "output");
    EXPECT_TRUE (output >= 0.0f && output <= 1.0f);
    target.renderBlock (512, { { 0, 36, 127 } });
    EXPECT_TRUE (std::isfinite (target.peak (0)));
    // A full-velocity note then renders a finite peak of at most 4.
    EXPECT_LE (target.peak (0), 4.0f);
}

TEST (PluginState, AGlobalParameterReadsBackItsSavedValueOrItsDefaultWhateverTheHostSetBefore)
{
    struct Case
    {
        const char* id;
        float hostValue;
        bool inDocument;
    };
    const Case cases[] = {
        { "run", 0.248f, true }, { "run", 0.752f, true }, { "run", 0.248f, false }, { "run", 1.0f, false },
        { "glue", 0.9f, true }, { "glue", 0.9f, false }, { "drive", 0.6f, false }, { "output", 0.1f, false },
        { "swing", 0.9f, false }, { "session", 0.6f, false },
    };
    // Each case sets the target's parameter to a host value first, then loads a document that
    // either holds the parameter or has had it removed. The result must equal the source's saved
    // value or the parameter's default, compared exactly in normalised units.
    ProcessorHarness source;
    editSession (*source.processor);
    const auto saved = saveState (*source.processor);

    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << c.id << ", host value " << c.hostValue << (c.inDocument ? "" : ", not in the document"));
        auto document = documentOf (saved);
        auto* tree = document->getChildByName ("ZANTORIKKIT");
        // Removes the parameter's child, found by its id attribute.
        if (! c.inDocument)
            tree->removeChildElement (tree->getChildByAttribute ("id", c.id), true);

        ProcessorHarness target;
        auto* parameter = target.processor->parameterTree().getParameter (c.id);
        // The host value is given in normalised 0 to 1 units.
        parameter->setValueNotifyingHost (c.hostValue);
        loadState (*target.processor, blockOf (*document));
        const float expected = c.inDocument ? source.processor->parameterTree().getParameter (c.id)->getValue() : parameter->getDefaultValue();
        EXPECT_EQ (parameter->getValue(), expected);
    }
}
