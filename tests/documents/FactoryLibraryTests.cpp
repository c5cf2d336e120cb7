// The factory files as shipped: every voice reads under its own name and
// lands in the category it was made for, and every kit and groove holds
// exactly the factory voices it names, as the product would have saved
// them.

#include "CategoryCatalog.h"
#include "EngineControls.h"
#include "GrooveDocument.h"
#include "FactoryExpectations.h"
#include "PresetDocumentText.h"
#include "TextLines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace
{
namespace fs = std::filesystem;
namespace fx = factory_expectations;
using namespace kit::library;

// The factory folder comes from the KIT_FACTORY_DIR macro and holds Presets, Kits and Grooves
// subfolders.
const fs::path kFactoryFolder { KIT_FACTORY_DIR };

// Binary mode keeps CR LF line ends, which the groove test compares byte for byte; a file that
// cannot be opened reads as empty text.
std::string readText (const fs::path& path)
{
    std::ifstream stream (path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// Lists one folder without recursing, matching extensions with their leading dot as
// std::filesystem gives them; a missing folder makes directory_iterator throw.
std::set<std::string> filesIn (const fs::path& folder, const std::string& extension)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator (folder))
        if (entry.path().extension() == extension)
            names.insert (entry.path().filename().string());
    return names;
}

// Looks a factory voice up by name in Presets and is handed to refreshFactoryInstruments as its
// voice reader.
bool readFactoryVoice (const std::string& name, kit::VoiceDocument& voice)
{
    return kit::readVoiceDocument (readText (kFactoryFolder / "Presets" / (name + std::string (kit::kVoiceFileExtension))), voice, false);
}
} // namespace

// Each intended voice must read, carry its file stem as its name, and resolve with an empty
// catalog to its intended category. Stored never appears, and Curated appears exactly when the
// curated list has the file. The folder must then hold exactly the intended voices, and each
// curated file must be one of them.
TEST (FactoryLibrary, EveryVoiceReadsUnderItsOwnNameAndLandsInItsCategory)
{
    std::set<std::string> intended;
    for (const auto& intent : fx::kVoices)
    {
        const std::string file (intent.file);
        SCOPED_TRACE (file);
        intended.insert (file);
        kit::VoiceDocument voice;
        ASSERT_TRUE (kit::readVoiceDocument (readText (kFactoryFolder / "Presets" / file), voice, false));
        // A kit finds its factory voices again by name.
        EXPECT_EQ (voice.name, std::string (fileNameStem (file)));

        const auto resolved = resolveCategory (CategoryCatalog {}, { VoiceLibrary::KitFactory, file });
        EXPECT_EQ (resolved.category, intent.category);
        EXPECT_NE (resolved.origin, CategoryOrigin::Stored);
        EXPECT_EQ (resolved.origin == CategoryOrigin::Curated, curatedCategory (VoiceLibrary::KitFactory, file).has_value());
    }
    EXPECT_EQ (filesIn (kFactoryFolder / "Presets", std::string (kit::kVoiceFileExtension)), intended)
        << "every shipped voice has an intended category, and every intended voice ships";
    for (const auto& curated : kCuratedFactoryCategories)
        EXPECT_TRUE (intended.count (std::string (curated.fileName))) << curated.fileName;
}

TEST (FactoryLibrary, EveryKitAndItsGrooveHoldTheFactoryVoicesItNames)
{
    std::set<std::string> intendedKits, intendedGrooves;
    // One groove entry names both a kit and a groove with the same stem, and tempo comes from the
    // same entry.
    for (const auto& intent : fx::kGrooves)
    {
        const std::string name (intent.kit);
        SCOPED_TRACE (name);
        intendedKits.insert (name + std::string (kit::kKitFileExtension));
        intendedGrooves.insert (name + std::string (kit::kGrooveFileExtension));

        kit::KitDocument kit;
        ASSERT_TRUE (kit::readKitDocument (readText (kFactoryFolder / "Kits" / (name + std::string (kit::kKitFileExtension))), kit));
        // The kit text as read and rewritten is the reference that the later comparisons use.
        const auto asShipped = kit::writeKitDocument (kit);
        // Every slot must come from the factory library and be unmodified.
        for (const auto& instrument : kit.instruments)
        {
            EXPECT_EQ (instrument.source, kit::PresetSource::KitFactory) << instrument.voice.name;
            EXPECT_FALSE (instrument.dirty) << instrument.voice.name;
        }
        // Refreshing from the voice files changes nothing: the kit holds the
        // voices exactly as the library has them.
        EXPECT_EQ (kit::refreshFactoryInstruments (kit, readFactoryVoice), kit::kVoiceCount);
        EXPECT_EQ (kit::writeKitDocument (kit), asShipped);

        const auto grooveText = readText (kFactoryFolder / "Grooves" / (name + std::string (kit::kGrooveFileExtension)));
        kit::GrooveDocument groove;
        ASSERT_TRUE (kit::readGrooveDocument (grooveText, groove));
        // The groove file ships with CR LF line ends, so the written text is converted before the
        // exact comparison.
        EXPECT_EQ (kit::withCrLfLineEnds (kit::writeGrooveDocument (groove)), grooveText) << "the groove round-trips exactly";
        EXPECT_EQ (groove.kitName, name);
        // EXPECT_DOUBLE_EQ allows a few units in the last place, so a tempo rounded through text
        // still compares equal.
        EXPECT_DOUBLE_EQ (groove.tempo, intent.bpm);
        const auto& session = groove.session;
        kit::KitState reread;
        // The session must survive its own serialize and deserialize unchanged, and written as a
        // kit it must match the shipped kit text.
        ASSERT_TRUE (reread.deserialize (session.serialize()));
        EXPECT_EQ (reread.serialize(), session.serialize()) << "the session text round-trips exactly";
        EXPECT_EQ (kit::writeKitDocument (session), asShipped) << "the groove plays the kit's voices at the kit's volumes";

        // Every pattern is music, the chain strings them together.
        ASSERT_TRUE (session.chainEnabled);
        ASSERT_FALSE (session.getChain().empty());
        EXPECT_EQ (session.currentPattern, session.getChain().front());
        for (int pattern = 0; pattern < kit::kPatternCount; ++pattern)
        {
            // Each pattern needs at least one trig on any voice and step; the loops still run to
            // the end once one is found.
            bool anyTrig = false;
            for (int voice = 0; voice < kit::kVoiceCount; ++voice)
                for (int step = 0; step < kit::kStepCount; ++step)
                    anyTrig = anyTrig || session.getTrig (pattern, voice, step);
            EXPECT_TRUE (anyTrig) << "pattern " << kit::kPatternNames[pattern] << " plays";
        }
    }
    EXPECT_EQ (filesIn (kFactoryFolder / "Kits", std::string (kit::kKitFileExtension)), intendedKits);
    EXPECT_EQ (filesIn (kFactoryFolder / "Grooves", std::string (kit::kGrooveFileExtension)), intendedGrooves);
}

TEST (FactoryLibrary, TheGroovesUseWhatTheSequencerOffers)
{
    // Across the library, not in every groove: accents, every kind of lock,
    // lanes of other lengths, pans and clamps.
    int accents = 0, tuneLocks = 0, decayLocks = 0, velocityLocks = 0, engineLocks = 0, shortLanes = 0, pans = 0, clamps = 0;
    // Each feature is counted across all grooves and must occur at least once. Locks 0, 1 and 2
    // are the tune, decay and velocity macros. A pan counts when it is not 0, and a lane counts
    // when its length differs from kStepCount.
    for (const auto& intent : fx::kGrooves)
    {
        kit::GrooveDocument groove;
        ASSERT_TRUE (kit::readGrooveDocument (readText (kFactoryFolder / "Grooves" / (std::string (intent.kit) + std::string (kit::kGrooveFileExtension))), groove));
        const auto& session = groove.session;
        for (int voice = 0; voice < kit::kVoiceCount; ++voice)
        {
            pans += session.getPan (voice) != 0.0f;
            clamps += session.getClamp (voice);
            for (int pattern = 0; pattern < kit::kPatternCount; ++pattern)
            {
                shortLanes += session.getLength (pattern, voice) != kit::kStepCount;
                for (int step = 0; step < kit::kStepCount; ++step)
                {
                    accents += session.getAccent (pattern, voice, step);
                    tuneLocks += session.isStepLocked (pattern, voice, step, 0);
                    decayLocks += session.isStepLocked (pattern, voice, step, 1);
                    velocityLocks += session.isStepLocked (pattern, voice, step, 2);
                    for (int control = 0; control < kit::controls::kEngineControlCount; ++control)
                        engineLocks += session.isEngineControlLocked (pattern, voice, step, control);
                }
            }
        }
    }
    // Each pair streams its feature's name into a failing expectation, so the report says which
    // feature never appears.
    for (const auto& [what, count] : { std::pair { "accents", accents }, { "tune locks", tuneLocks }, { "decay locks", decayLocks },
                                       { "velocity locks", velocityLocks }, { "engine locks", engineLocks },
                                       { "lanes of other lengths", shortLanes }, { "pans", pans }, { "clamps", clamps } })
        EXPECT_GT (count, 0) << what;
}
