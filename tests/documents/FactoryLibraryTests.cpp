// The factory files as shipped: every voice reads under its own name and
// lands in the category it was made for, and every kit and demo session
// holds exactly the factory voices it names, as the product would have saved
// them.

#include "CategoryCatalog.h"
#include "FactoryExpectations.h"
#include "PresetDocumentText.h"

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

const fs::path kFactoryFolder { KIT_FACTORY_DIR };

std::string readText (const fs::path& path)
{
    std::ifstream stream (path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

std::set<std::string> filesIn (const fs::path& folder, const std::string& extension)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator (folder))
        if (entry.path().extension() == extension)
            names.insert (entry.path().filename().string());
    return names;
}

bool readFactoryVoice (const std::string& name, kit::VoiceDocument& voice)
{
    return kit::readVoiceDocument (readText (kFactoryFolder / "Presets" / (name + std::string (kit::kVoiceFileExtension))), voice, false);
}
} // namespace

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

TEST (FactoryLibrary, EveryKitAndItsDemoSessionHoldTheFactoryVoicesItNames)
{
    std::set<std::string> intended;
    for (const auto& intent : fx::kSessions)
    {
        const std::string name (intent.kit);
        SCOPED_TRACE (name);
        intended.insert (name + std::string (kit::kKitFileExtension));

        kit::KitDocument kit;
        ASSERT_TRUE (kit::readKitDocument (readText (kFactoryFolder / "Kits" / (name + std::string (kit::kKitFileExtension))), kit));
        const auto asShipped = kit::writeKitDocument (kit);
        for (const auto& instrument : kit.instruments)
        {
            EXPECT_EQ (instrument.source, kit::PresetSource::KitFactory) << instrument.voice.name;
            EXPECT_FALSE (instrument.dirty) << instrument.voice.name;
        }
        // Refreshing from the voice files changes nothing: the kit holds the
        // voices exactly as the library has them.
        EXPECT_EQ (kit::refreshFactoryInstruments (kit, readFactoryVoice), kit::kVoiceCount);
        EXPECT_EQ (kit::writeKitDocument (kit), asShipped);

        const auto sessionText = readText (kFactoryFolder / "Sessions" / (name + ".session"));
        kit::KitState session;
        ASSERT_TRUE (session.deserialize (sessionText));
        EXPECT_EQ (session.serialize(), sessionText);
        EXPECT_EQ (kit::writeKitDocument (session), asShipped) << "the demo plays the kit's voices at the kit's volumes";

        ASSERT_TRUE (session.chainEnabled);
        ASSERT_FALSE (session.getChain().empty());
        for (const int pattern : session.getChain())
        {
            bool anyTrig = false;
            for (int voice = 0; voice < kit::kVoiceCount; ++voice)
                for (int step = 0; step < kit::kStepCount; ++step)
                    anyTrig = anyTrig || session.getTrig (pattern, voice, step);
            EXPECT_TRUE (anyTrig) << "pattern " << pattern << " of the chain plays";
        }
    }
    EXPECT_EQ (filesIn (kFactoryFolder / "Kits", std::string (kit::kKitFileExtension)), intended);
}
