#pragma once

#include <juce_core/juce_core.h>

#include <optional>
#include <string>
#include <vector>

namespace kit::testing
{

// A fresh folder inside the scratch home that the test runner provides, set
// as HOME with the XDG folders inside it for the lifetime of the object, and
// deleted afterwards. Refuses to run when HOME is not the runner's scratch
// home, so a test started by hand can never write into a real home folder.
class ScratchHome
{
public:
    ScratchHome();
    ~ScratchHome();
    ScratchHome (const ScratchHome&) = delete;
    ScratchHome& operator= (const ScratchHome&) = delete;

    bool ready() const { return folder != juce::File(); }
    const juce::File& home() const { return folder; }
    juce::File documents() const { return folder.getChildFile ("Documents"); }

    // Creates the file (and its folders) with exactly these bytes.
    static void writeBytes (const juce::File& file, const std::string& bytes);
    static std::string readBytes (const juce::File& file);
    // Names of every file and folder inside the folder, hidden ones included.
    static std::vector<std::string> listing (const juce::File& folder);

private:
    juce::File folder;
    std::vector<std::pair<std::string, std::optional<std::string>>> savedEnvironment;
};

} // namespace kit::testing

// Skips nothing silently: a test without its scratch home fails.
#define KIT_REQUIRE_SCRATCH_HOME(scratch) \
    ASSERT_TRUE ((scratch).ready()) << "run this suite through ctest, which points HOME at build/test-home"
