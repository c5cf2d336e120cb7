// Command-line host for the built plug-in: lists what a DAW sees, renders MIDI
// to a multichannel WAV file and moves plug-in state between instances.

#include "HostedKit.h"
#include "MidiExportSource.h"
#include "RenderJob.h"
#include "WavFile.h"

#include "GrooveDocument.h"
#include "KitState.h"
#include "MidiExport.h"
#include "PlayedPass.h"

#include <iostream>
#include <optional>

namespace
{
// Printed when the command line does not parse, when no command is given, and after an unknown
// option or command; the midi command takes no bundle.
constexpr const char* kUsage =
    "usage:\n"
    "  kit-render info <bundle.vst3>\n"
    "  kit-render render <bundle.vst3> --out <file.wav> [options]\n"
    "      --rate <hz>           sample rate (48000)\n"
    "      --block <samples>     block size (512)\n"
    "      --seconds <s>         length (2)\n"
    "      --notes <list>        notes as time:note[:velocity], times in seconds\n"
    "      --midi <file.mid>     notes from a standard MIDI file\n"
    "      --tempo <bpm>         host tempo; the host then reports a position\n"
    "      --play                the host transport plays\n"
    "      --start-beat <beats>  transport start position in quarter notes\n"
    "      --loop <a>:<b>        the host loops from beat a to beat b\n"
    "      --garbage <n>         add n random bytes posing as MIDI to every block\n"
    "      --load-state <file>   restore plug-in state before rendering\n"
    "      --session <file>      play this session text (kit, patterns, mix) after any state\n"
    "      --groove <file>       play this groove (a .zantgroove: session, swing and tempo)\n"
    "                            after any state; its tempo unless --tempo says otherwise\n"
    "      --save-state <file>   save plug-in state after rendering\n"
    "  kit-render midi --out <file.mid> (--session <file> | --load-state <file> | --groove <file>) [options]\n"
    "      writes the pattern that plays (the chain when it is on) as a standard MIDI file\n"
    "      --pattern <A..H|chain>  what to write instead\n"
    "      --tempo <bpm>           the file's tempo (120; a groove's own)\n"
    "      --swing <0..1>          the swing (the state's or groove's; none for a session)\n"
    "  kit-render state-copy <bundle.vst3> <file> [--load-state <file>]\n"
    "      save one instance's state to <file>, load it into a fresh instance and\n"
    "      report whether the fresh instance gives back the same state\n";

// Every error goes to stderr with the tool's prefix, and the tool exits with code 1.
int fail (const juce::String& message)
{
    std::cerr << "kit-render: " << message << "\n";
    return 1;
}

// Positional words keep their order; valued options map each option to its value; --play is the
// only flag.
struct Options
{
    juce::StringArray positional;
    juce::StringPairArray values;
    bool play = false;
};

// Any word in the valued list takes the next word as its value, even when that word starts with
// --, so "--out --play" sets --out to "--play". A repeated option keeps the last value.
bool parseOptions (const juce::StringArray& args, Options& options, juce::String& error)
{
    const juce::StringArray valued { "--out", "--rate", "--block", "--seconds", "--notes", "--midi", "--tempo",
                                     "--start-beat", "--loop", "--garbage", "--load-state", "--save-state", "--session", "--groove",
                                     "--pattern", "--swing" };
    for (int i = 0; i < args.size(); ++i)
    {
        if (args[i] == "--play")
            options.play = true;
        else if (valued.contains (args[i]))
        {
            // An option given as the last word has no value and fails the parse.
            if (i + 1 >= args.size())
            {
                error = args[i] + " needs a value";
                return false;
            }
            options.values.set (args[i], args[i + 1]);
            ++i;
        }
        else if (args[i].startsWith ("--"))
        {
            error = "unknown option " + args[i];
            return false;
        }
        else
            options.positional.add (args[i]);
    }
    return true;
}

bool readStateFile (const juce::String& path, juce::MemoryBlock& state, juce::String& error)
{
    // loadFileAsData fails for a missing or unreadable file, and the block's contents are then not
    // used.
    if (! juce::File (path).loadFileAsData (state))
    {
        error = "cannot read state file " + path;
        return false;
    }
    return true;
}

// Puts a session text into the plug-in's state the way a saved project
// carries it, keeping the plug-in's other settings, and names the kit after
// the file. The text is checked with the kit model's own reader first: the
// plug-in silently keeps its current session when it refuses one.
bool loadSessionFile (kithost::HostedKit& kit, const juce::File& file, juce::String& error)
{
    if (! file.existsAsFile())
    {
        error = "cannot read session file " + file.getFullPathName();
        return false;
    }
    const auto text = file.loadFileAsString();
    if (! kit::KitState().deserialize (text.toStdString()))
    {
        error = "not a valid session text: " + file.getFullPathName();
        return false;
    }
    // The file name without its extension becomes the kit name, so drums.txt loads as kit drums.
    if (! kit.loadSessionText (text.toStdString(), file.getFileNameWithoutExtension()))
    {
        error = "the plug-in's state holds no session";
        return false;
    }
    return true;
}

// Order matters here. Settings are checked, the groove is read, then the transport, notes and
// output path are set, all before the plug-in is loaded. State, session and groove are then
// applied in that order, so a later one overrides an earlier one.
int runRender (const Options& options)
{
    kithost::RenderSettings settings;
    settings.sampleRate = options.values.getValue ("--rate", "48000").getDoubleValue();
    settings.blockSize = options.values.getValue ("--block", "512").getIntValue();
    settings.seconds = options.values.getValue ("--seconds", "2").getDoubleValue();
    settings.garbageMessagesPerBlock = options.values.getValue ("--garbage", "0").getIntValue();
    // A block size of zero would stop the render loop from advancing, which is why the lower bound
    // is one.
    if (settings.sampleRate < 8000.0 || settings.sampleRate > 384000.0 || settings.blockSize < 1 || settings.blockSize > 16384
        || settings.seconds <= 0.0 || settings.seconds > 3600.0 || settings.garbageMessagesPerBlock < 0)
        return fail ("rate, block, seconds or garbage out of range");

    juce::String error;
    std::optional<kithost::ExportSource> groove;
    if (options.values.containsKey ("--groove"))
    {
        // The groove is read before the transport is set because its tempo becomes the host tempo
        // when --tempo is absent.
        groove.emplace();
        if (! kithost::readGrooveSource (juce::File::getCurrentWorkingDirectory().getChildFile (options.values["--groove"]), *groove, error))
            return fail (error);
    }

    if (options.values.containsKey ("--tempo") || groove)
    {
        // Position is reported only when a tempo is known; without --tempo or a groove, the
        // plug-in sees no position at all.
        settings.transport.reportsPosition = true;
        settings.transport.bpm = options.values.containsKey ("--tempo") ? options.values["--tempo"].getDoubleValue() : *groove->tempo;
        // Playing stays false unless --play is given, so a tempo alone gives a stopped transport
        // at the start beat.
        settings.transport.playing = options.play;
        settings.transport.startBeat = options.values.getValue ("--start-beat", "0").getDoubleValue();
        if (options.values.containsKey ("--loop"))
        {
            const auto loop = options.values["--loop"];
            // "--loop 2:6" gives beats 2 to 6. "--loop 4" has no colon, so the end reads as 0 and
            // the check below refuses it.
            settings.transport.loopBeats = std::make_pair (loop.upToFirstOccurrenceOf (":", false, false).getDoubleValue(),
                                                           loop.fromFirstOccurrenceOf (":", false, false).getDoubleValue());
            if (settings.transport.loopBeats->second <= settings.transport.loopBeats->first)
                return fail ("the loop must end after it starts");
        }
    }

    std::vector<kithost::TimedMidi> events;
    // Notes and MIDI file events go into one list; render places each event by its own time, so
    // their order in the list does not matter.
    if (options.values.containsKey ("--notes") && ! kithost::parseNoteList (options.values["--notes"], events, error))
        return fail (error);
    if (options.values.containsKey ("--midi") && ! kithost::readMidiFile (juce::File (options.values["--midi"]), events, error))
        return fail (error);

    // --out is checked only after the notes parse, so a bad note list is reported first.
    const auto out = options.values["--out"];
    if (out.isEmpty())
        return fail ("render needs --out <file.wav>");

    // positional[1] exists here because main only dispatches render when there are at least two
    // positional words.
    auto kit = kithost::HostedKit::load (juce::File (options.positional[1]), settings.sampleRate, settings.blockSize, error);
    if (kit == nullptr)
        return fail (error);

    if (options.values.containsKey ("--load-state"))
    {
        juce::MemoryBlock state;
        if (! readStateFile (options.values["--load-state"], state, error))
            return fail (error);
        // The saved state is loaded before any session or groove, which then replace the session
        // inside it while keeping the rest.
        kit->loadState (state);
    }
    if (options.values.containsKey ("--session")
        && ! loadSessionFile (*kit, juce::File::getCurrentWorkingDirectory().getChildFile (options.values["--session"]), error))
        return fail (error);
    // Swing is narrowed to float for the PARAM attribute; a false return means the state has no
    // session or no swing parameter.
    if (groove
        && ! kit->loadGrooveSession (groove->kit.serialize(), groove->name, *groove->tempo, static_cast<float> (groove->swing)))
        return fail ("the plug-in's state holds no session");

    const auto audio = kithost::render (kit->instance(), events, settings);
    const juce::File outFile = juce::File::getCurrentWorkingDirectory().getChildFile (out);
    if (! kithost::writeWav (outFile, audio, settings.sampleRate, error))
        return fail (error);

    std::cout << "wrote " << outFile.getFullPathName() << "\n"
              << "length " << juce::String (audio.getNumSamples() / settings.sampleRate, 3) << " s, "
              << audio.getNumChannels() << " channels at " << settings.sampleRate << " Hz\n";
    // This is the peak across all channels, measured separately from the per-channel lines below.
    float overallPeak = 0.0f;
    for (int c = 0; c < audio.getNumChannels(); ++c)
        overallPeak = std::max (overallPeak, kithost::measure (audio, c).peak);
    // gainToDecibels uses a -200 floor, so a silent render prints -200 dBFS rather than minus
    // infinity.
    std::cout << "peak " << juce::String (overallPeak, 6) << " (" << juce::String (juce::Decibels::gainToDecibels (overallPeak, -200.0f), 1)
              << " dBFS)\n";
    for (int c = 0; c < audio.getNumChannels(); ++c)
    {
        const auto levels = kithost::measure (audio, c);
        const float peakDb = juce::Decibels::gainToDecibels (levels.peak, -200.0f);
        std::cout << "channel " << c << ": peak " << juce::String (levels.peak, 6) << " (" << juce::String (peakDb, 1)
                  << " dBFS) rms " << juce::String (levels.rms, 6) << " first " << levels.firstSoundingSample
                  << (levels.finite ? "" : " NON-FINITE") << "\n";
    }

    if (options.values.containsKey ("--save-state"))
    {
        // The state is saved after the render, so the file holds the state the plug-in reached by
        // the end of playback.
        const auto state = kit->saveState();
        if (! juce::File (options.values["--save-state"]).replaceWithData (state.getData(), state.getSize()))
            return fail ("cannot write state file " + options.values["--save-state"]);
    }
    return 0;
}

// Writes the file the panel's MIDI handle gives for the same session: the
// same code makes both, from the kit model alone.
int runMidi (const Options& options)
{
    // No plug-in is loaded here: main calls this before creating the JUCE session, and the kit
    // model is read straight from the file.
    const auto out = options.values["--out"];
    if (out.isEmpty())
        return fail ("midi needs --out <file.mid>");
    const auto here = juce::File::getCurrentWorkingDirectory();
    kithost::ExportSource source;
    juce::String error;
    bool read = false;
    // When several sources are given, --groove wins over --load-state, which wins over --session.
    if (options.values.containsKey ("--groove"))
        read = kithost::readGrooveSource (here.getChildFile (options.values["--groove"]), source, error);
    else if (options.values.containsKey ("--load-state"))
        read = kithost::readStateSource (here.getChildFile (options.values["--load-state"]), source, error);
    else if (options.values.containsKey ("--session"))
        read = kithost::readSessionSource (here.getChildFile (options.values["--session"]), source, error);
    else
        error = "midi needs --session, --load-state or --groove";
    if (! read)
        return fail (error);

    kit::midi::ExportSettings settings;
    settings.kitName = source.name.toStdString();
    // By default the selection is whatever the kit plays, as kit::playingSelection reports it.
    settings.selection = kit::playingSelection (source.kit);
    if (options.values.containsKey ("--pattern"))
    {
        const auto pattern = options.values["--pattern"];
        // Example: "C" is found at 2 and selects pattern 2. "AB" is found at 0, but the length
        // test refuses it, and a lower-case letter is not found at all. Only "chain" ignores case.
        const int letter = juce::String ("ABCDEFGH").indexOf (pattern);
        if (pattern.equalsIgnoreCase ("chain"))
            settings.selection = kit::kChainSelection;
        else if (pattern.length() == 1 && letter >= 0)
            settings.selection = letter;
        else
            return fail ("--pattern takes A to H or chain");
    }
    // Selecting the chain is refused when the kit's chain is empty.
    if (settings.selection == kit::kChainSelection && source.kit.getChain().empty())
        return fail ("the session has no chain");

    // Uses the source's tempo when it has one, otherwise the export default; --tempo replaces
    // either.
    settings.tempo = source.tempo.value_or (kit::midi::kDefaultTempo);
    if (options.values.containsKey ("--tempo"))
    {
        settings.tempo = options.values["--tempo"].getDoubleValue();
        // The range test is negated so that a NaN tempo is refused as well.
        if (! (settings.tempo >= kit::kGrooveSlowestTempo && settings.tempo <= kit::kGrooveFastestTempo))
            return fail ("--tempo takes 20 to 999 BPM");
    }
    settings.swing = source.swing;
    if (options.values.containsKey ("--swing"))
    {
        settings.swing = options.values["--swing"].getDoubleValue();
        if (! (settings.swing >= 0.0 && settings.swing <= 1.0))
            return fail ("--swing takes 0 to 1");
    }

    const auto bytes = kit::midi::writeMidiFile (source.kit, source.live, settings);
    const auto file = here.getChildFile (out);
    if (! file.replaceWithData (bytes.data(), bytes.size()))
        return fail ("cannot write " + file.getFullPathName());
    // The pass is computed separately from the file, only for the summary line: bar count, hits,
    // and whether it was cut at 16 bars.
    const auto pass = kit::playedPass (source.kit, source.live, settings.selection);
    std::cout << "wrote " << file.getFullPathName() << "\n"
              << settings.kitName << " " << kit::midi::selectionName (settings.selection) << ": " << pass.bars << " bar"
              << (pass.bars == 1 ? "" : "s") << ", " << pass.hits.size() << " hits at " << juce::String (settings.tempo, 2) << " BPM"
              << (pass.cut ? " (cut at 16 bars: the lanes meet again only later)" : "") << "\n";
    return 0;
}

// Checks that the state survives a trip through a file. One instance saves it, a fresh instance
// loads the bytes read back from disk, and the fresh instance's own save must match the first byte
// for byte. Exit code 2 means the states differ; 1 means an error.
int runStateCopy (const Options& options)
{
    if (options.positional.size() < 3)
        return fail ("state-copy needs <bundle.vst3> <file>");
    juce::String error;
    const juce::File bundle (options.positional[1]);
    const juce::File file = juce::File::getCurrentWorkingDirectory().getChildFile (options.positional[2]);

    // Both instances use a fixed 48000 Hz and 512 samples, as info does.
    auto first = kithost::HostedKit::load (bundle, 48000.0, 512, error);
    if (first == nullptr)
        return fail (error);
    if (options.values.containsKey ("--load-state"))
    {
        juce::MemoryBlock state;
        if (! readStateFile (options.values["--load-state"], state, error))
            return fail (error);
        first->loadState (state);
    }
    const auto saved = first->saveState();
    if (! file.replaceWithData (saved.getData(), saved.getSize()))
        return fail ("cannot write " + file.getFullPathName());

    auto fresh = kithost::HostedKit::load (bundle, 48000.0, 512, error);
    if (fresh == nullptr)
        return fail (error);
    juce::MemoryBlock reread;
    // The state is re-read from disk rather than reusing saved, so the fresh instance gets the
    // file exactly as written.
    if (! readStateFile (file.getFullPathName(), reread, error))
        return fail (error);
    fresh->loadState (reread);
    const bool same = fresh->saveState() == saved;
    std::cout << "saved " << saved.getSize() << " bytes to " << file.getFullPathName() << "\n"
              << "fresh instance state " << (same ? "identical" : "DIFFERENT") << "\n";
    return same ? 0 : 2;
}
} // namespace

int main (int argc, char* argv[])
{
    juce::StringArray args;
    // Arguments are read as UTF-8 so paths with non-ASCII characters survive.
    for (int i = 1; i < argc; ++i)
        args.add (juce::CharPointer_UTF8 (argv[i]));

    Options options;
    juce::String error;
    if (! parseOptions (args, options, error))
        return fail (error + "\n" + kUsage);
    // midi takes no bundle, so it runs with one positional word and without the JUCE initialiser
    // below.
    if (options.positional.size() == 1 && options.positional[0] == "midi")
        return runMidi (options);
    if (options.positional.size() < 2)
    {
        std::cerr << kUsage;
        return 1;
    }

    // The message machinery must be running before any plug-in is loaded, and it stays up until
    // main returns.
    kithost::HostSession session;
    const auto command = options.positional[0];
    if (command == "info")
    {
        // info only loads and describes the plug-in; no audio is processed.
        auto kit = kithost::HostedKit::load (juce::File (options.positional[1]), 48000.0, 512, error);
        if (kit == nullptr)
            return fail (error);
        std::cout << kit->describe();
        return 0;
    }
    if (command == "render")
        return runRender (options);
    if (command == "state-copy")
        return runStateCopy (options);
    return fail ("unknown command " + command + "\n" + kUsage);
}
