// Renders fixed scenes straight through the processor, to prove that a change
// made for speed leaves the sound as it was: `write` stores every scene as raw
// floats, `compare` renders them again and reports any sample that moved.
// `render` plays one scene and prints how many samples it rendered, the
// workload for scripts/count-instructions.sh. `state` saves a scene's kit as
// the plug-in's state, for the benchmark that plays it through the wrappers.

#include "BusyKit.h"
#include "CostliestPatch.h"
#include "ScriptedPlayHead.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Every scene renders at 48 kHz in 64-sample blocks. The stored renders depend on both values, and
// the 250 ms hit spacing is written as 12000 samples at this rate.
constexpr double kRate = 48000.0;
constexpr int kBlock = 64;

// The costliest patch turned through every wave pair, sync and FM setting,
// envelope shape, filter mode, bypass and all 29 LFO destinations over the
// four variations.
kit::EnginePatch variedPatch (int variation, int voice)
{
    auto p = costliestPatch();
    // vco1 and vco2 step through the four waves with different strides, so the pair changes from
    // voice to voice. For example, variation 1 and voice 2 give vco1 = 3 and second = (3 + 2) % 4
    // = 1.
    p.vco1Wave = (variation + voice) % 4;
    const int second = (variation * 3 + voice) % 4;
    // A second wave equal to kWaveMetal is replaced by the triangle, so vco2 is never metal.
    p.vco2Wave = second == kit::kWaveMetal ? kit::kWaveTriangle : second;
    p.hardSync = voice % 2 == 0;
    p.fmAmount = 0.2f * static_cast<float> (voice % 4);
    p.vcoEgShape = voice % 3;
    // The destination stays within 1 to 29, and each variation starts 8 further on. For example,
    // variation 3 and voice 0 give 1 + 24 = 25.
    p.lfoDest = 1 + (variation * 8 + voice) % 29;
    p.lfoWave = voice % 4;
    p.lfoAmount = 0.7f;
    p.lfoRate = 3.0f + static_cast<float> (voice);
    // The shape cycles through -0.6, 0 and 0.6 as voice % 3 goes 0, 1, 2.
    p.envelopeShape = static_cast<float> (voice % 3 - 1) * 0.6f;
    p.vcfMode = voice == 5;
    p.vcfResonance = voice == 3 ? 0.95f : 0.5f;
    p.noiseVcfBypass = voice % 2 == 1;
    p.clickVcfBypass = voice % 3 == 0;
    // The noise colour cycles through -0.5, -0.2, 0.1 and 0.4.
    p.noiseColor = -0.5f + 0.3f * static_cast<float> (voice % 4);
    // This call comes last, so it sees every field set above.
    kit::sanitiseEnginePatch (p);
    return p;
}

// A scene is what one stored render is made from: the kit, the length and the input.
struct Scene
{
    std::string name;
    // This is the length in blocks of kBlock. A stored file holds blocks × kBlock × channels
    // floats.
    int blocks;
    // This is run after prepareToPlay and before the first block.
    std::function<void (KitProcessor&)> setUp;
    // A host plays at 120 BPM, so the sequencer runs.
    bool hostPlays;
    // Notes 36 to 43 every 250 ms.
    bool hits;
};

// The list is rebuilt on each call. The names are the file names and the keys that `render`,
// `state` and `list` look up.
std::vector<Scene> scenes()
{
    std::vector<Scene> list;
    // The two busy scenes differ only in the flag passed to loadBusyKit. Both play with the host
    // and get no hits.
    list.push_back ({ "busy", 1500, [] (KitProcessor& p) { loadBusyKit (p, false); }, true, false });
    list.push_back ({ "busy-glued", 1500, [] (KitProcessor& p) { loadBusyKit (p, true); }, true, false });
    list.push_back ({ "costliest", 1500,
                      [] (KitProcessor& p)
                      {
                          for (int v = 0; v < kit::kVoiceCount; ++v)
                              p.setEnginePatch (v, costliestPatch());
                      },
                      false, true });
    // Each of the four varied scenes renders 1000 blocks, which is 64000 samples per channel.
    for (int variation = 0; variation < 4; ++variation)
        list.push_back ({ "varied-" + std::to_string (variation), 1000,
                          [variation] (KitProcessor& p)
                          {
                              for (int v = 0; v < kit::kVoiceCount; ++v)
                                  p.setEnginePatch (v, variedPatch (variation, v));
                          },
                          false, true });
    return list;
}

// Every output channel of every block, block after block.
std::vector<float> render (const Scene& scene)
{
    // Each scene starts from a new processor, so no state from one scene carries into the next.
    auto processor = std::make_unique<KitProcessor>();
    processor->setRateAndBufferSizeDetails (kRate, kBlock);
    processor->prepareToPlay (kRate, kBlock);
    scene.setUp (*processor);
    // The play head is detached at the end before this function returns, so the processor never
    // holds a pointer to it after it is gone.
    ScriptedPlayHead host;
    if (scene.hostPlays)
        processor->setPlayHead (&host);

    juce::AudioBuffer<float> buffer (processor->getTotalNumOutputChannels(), kBlock);
    // `hits` holds eight note-ons at offset 0, with velocities rising by 8 from 60 for note 36 to
    // 116 for note 43.
    juce::MidiBuffer hits, none;
    for (int note = 36; note <= 43; ++note)
        hits.addEvent (juce::MidiMessage::noteOn (1, note, static_cast<juce::uint8> (60 + 8 * (note - 36))), 0);

    std::vector<float> samples;
    // The reserve is the exact final size: blocks × kBlock × channels.
    samples.reserve (static_cast<size_t> (scene.blocks) * kBlock * static_cast<size_t> (buffer.getNumChannels()));
    long position = 0;
    for (int b = 0; b < scene.blocks; ++b)
    {
        // Exactly one block per 12000 samples gets the notes, because 12000 > kBlock. They land at
        // that block's start, not on the exact multiple. For example, the second hit plays at
        // 12032, because the block at 11968 gives 11968 % 12000 = 11968.
        processor->processBlock (buffer, scene.hits && position % 12000 < kBlock ? hits : none);
        for (int c = 0; c < buffer.getNumChannels(); ++c)
            samples.insert (samples.end(), buffer.getReadPointer (c), buffer.getReadPointer (c) + kBlock);
        host.advance (kBlock, kRate);
        position += kBlock;
    }
    processor->setPlayHead (nullptr);
    return samples;
}

std::string pathFor (const std::string& folder, const Scene& scene)
{
    return folder + "/" + scene.name + ".raw";
}

// Writing stops at the first scene that fails, and files already written stay in place. An error
// from create_directories shows up as the fopen failure.
bool write (const std::string& folder)
{
    std::error_code error;
    std::filesystem::create_directories (folder, error);
    for (const auto& scene : scenes())
    {
        const auto samples = render (scene);
        std::FILE* file = std::fopen (pathFor (folder, scene).c_str(), "wb");
        // A short write counts as a failure.
        if (file == nullptr || std::fwrite (samples.data(), sizeof (float), samples.size(), file) != samples.size())
        {
            std::fprintf (stderr, "kit-scenes: cannot write %s\n", pathFor (folder, scene).c_str());
            if (file != nullptr)
                std::fclose (file);
            return false;
        }
        std::fclose (file);
        std::printf ("%s: written\n", scene.name.c_str());
    }
    return true;
}

bool compare (const std::string& folder)
{
    bool allSame = true;
    for (const auto& scene : scenes())
    {
        const auto samples = render (scene);
        // One float more than the render lets a longer stored file read past samples.size(), so
        // too long and too short both fail the length check.
        std::vector<float> stored (samples.size() + 1);
        std::FILE* file = std::fopen (pathFor (folder, scene).c_str(), "rb");
        const size_t read = file != nullptr ? std::fread (stored.data(), sizeof (float), stored.size(), file) : 0;
        if (file != nullptr)
            std::fclose (file);
        // A missing file reads 0 floats and is reported the same way.
        if (read != samples.size())
        {
            std::printf ("%s: no stored render of this length\n", scene.name.c_str());
            allSame = false;
            continue;
        }

        size_t moved = 0;
        double largest = 0.0, peak = 0.0;
        for (size_t i = 0; i < samples.size(); ++i)
        {
            // Bits, not values: a NaN or the sign of a zero counts too.
            if (std::memcmp (&samples[i], &stored[i], sizeof (float)) != 0)
            {
                ++moved;
                largest = std::max (largest, std::abs (static_cast<double> (samples[i]) - stored[i]));
            }
            // The peak of the stored render gives a scale to judge the largest difference against.
            peak = std::max (peak, std::abs (static_cast<double> (stored[i])));
        }
        if (moved == 0)
            std::printf ("%s: identical\n", scene.name.c_str());
        else
            std::printf ("%s: %zu of %zu samples differ, by at most %.3g (peak %.3g)\n", scene.name.c_str(), moved, samples.size(), largest, peak);
        // Every scene is still rendered and reported after a mismatch.
        allSame = allSame && moved == 0;
    }
    return allSame;
}

// Only setUp runs before the state is taken, with no prepareToPlay and no rendering. The first
// scene with a matching name is used.
bool saveState (const std::string& name, const std::string& path)
{
    for (const auto& scene : scenes())
        if (scene.name == name)
        {
            KitProcessor processor;
            scene.setUp (processor);
            juce::MemoryBlock state;
            processor.getStateInformation (state);
            if (juce::File (path).replaceWithData (state.getData(), state.getSize()))
                return true;
            std::fprintf (stderr, "kit-scenes: cannot write %s\n", path.c_str());
            return false;
        }
    std::fprintf (stderr, "kit-scenes: no scene called %s\n", name.c_str());
    return false;
}

int usage()
{
    std::fprintf (stderr, "usage:\n"
                          "  kit-scenes write <folder>     render every scene into the folder\n"
                          "  kit-scenes compare <folder>   render again and compare with the stored renders\n"
                          "  kit-scenes list               the scenes' names\n"
                          "  kit-scenes render <scene>     render one scene and print its length in samples\n"
                          "  kit-scenes state <scene> <file>  save the scene's kit as the plug-in's state\n");
    // Exit codes are 2 for usage, 1 for a failed command and 0 for success.
    return 2;
}

} // namespace

int main (int argc, char** argv)
{
    // With no arguments the command is empty, and it falls through to usage.
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "list" && argc == 2)
    {
        for (const auto& scene : scenes())
            std::printf ("%s\n", scene.name.c_str());
        return 0;
    }
    // `state` takes four arguments, so it is checked before the three-argument rule below.
    if (command == "state" && argc == 4)
        return saveState (argv[2], argv[3]) ? 0 : 1;
    if (argc != 3)
        return usage();

    const std::string argument = argv[2];
    if (command == "write")
        return write (argument) ? 0 : 1;
    if (command == "compare")
        return compare (argument) ? 0 : 1;
    if (command == "render")
    {
        for (const auto& scene : scenes())
            if (scene.name == argument)
            {
                render (scene);
                // This prints the samples per channel, not the total floats. For example, busy
                // prints 1500 × 64 = 96000.
                std::printf ("%ld\n", static_cast<long> (scene.blocks) * kBlock);
                return 0;
            }
        std::fprintf (stderr, "kit-scenes: no scene called %s\n", argument.c_str());
        return 1;
    }
    return usage();
}
