/*
 * Checks that the MIDI export writes what the sequencer plays, reading each file back through
 * JUCE's own MidiFile reader. It also checks how the processor's host sync switch and accent notes
 * behave. Each ExportCase sets up a KitState and LiveState, writeMidiFile turns them into bytes,
 * and readBack parses those into a ReadFile. The loop checks the frame every file shares, then
 * hands the notes to the case's own check. The processor tests drive a ProcessorHarness with a
 * ScriptedPlayHead, which hitsOnVoice advances after each block while it reads hits off output
 * channel 2.
 */
#include "ProcessorHarness.h"
#include "ScriptedPlayHead.h"
#include "TickPatch.h"

#include "MidiExport.h"
#include "PlayedPass.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{
namespace midi = kit::midi;

// Ticks in one 16-step bar. The cases show 240 ticks a step, so a bar is 3840 ticks and four steps
// are 960, the file's ticks per quarter.
constexpr int kBarTicks = 16 * midi::kTicksPerStep;

// One note as read back, where length is the note-off tick minus the note-on tick. The defaulted
// == lets whole vectors of notes be compared in one expectation.
struct ReadNote
{
    int tick, note, velocity, length;
    bool operator== (const ReadNote&) const = default;
};

// Prints a note in gtest failure messages.
std::ostream& operator<< (std::ostream& out, const ReadNote& n)
{
    return out << "{tick " << n.tick << ", note " << n.note << ", velocity " << n.velocity << ", length " << n.length << "}";
}

// The file as a host reads it, through the framework's own MIDI file reader.
struct ReadFile
{
    // valid is set only once JUCE has parsed the bytes. format and endTick stay at -1 when the
    // file or its end-of-track event is missing.
    bool valid = false;
    int format = -1, timeFormat = 0, tracks = 0;
    double tempo = 0.0;
    int numerator = 0, denominator = 0;
    juce::String trackName;
    int endTick = -1;
    std::vector<ReadNote> notes;
    // Counts note-ons on kDrumChannel; the loop expects this to equal the number of notes.
    int channelTenNotes = 0;
};

ReadFile readBack (const std::vector<std::uint8_t>& bytes)
{
    ReadFile out;
    juce::MemoryInputStream stream (bytes.data(), bytes.size(), false);
    juce::MidiFile file;
    // A standard MIDI file header is 14 bytes long, so shorter input is rejected before parsing.
    if (bytes.size() < 14 || ! file.readFrom (stream))
        return out;
    out.valid = true;
    // The format word is taken from header bytes 8 and 9, big-endian.
    out.format = bytes[8] << 8 | bytes[9];
    out.timeFormat = file.getTimeFormat();
    out.tracks = file.getNumTracks();
    // Only a single-track file is unpacked further, and the caller asserts exactly one track.
    if (out.tracks != 1)
        return out;
    auto track = *file.getTrack (0);
    // Links each note-on to its note-off, so a note's length can be taken from noteOffObject.
    track.updateMatchedPairs();
    for (const auto* holder : track)
    {
        const auto& m = holder->message;
        // Time stamps are left in ticks, since no conversion to seconds is made; rounding removes
        // float error.
        const int tick = juce::roundToInt (m.getTimeStamp());
        if (m.isTempoMetaEvent())
            out.tempo = 60.0 / m.getTempoSecondsPerQuarterNote();
        else if (m.isTimeSignatureMetaEvent())
            m.getTimeSignatureInfo (out.numerator, out.denominator);
        else if (m.isTrackNameEvent())
            out.trackName = m.getTextFromTextMetaEvent();
        else if (m.isEndOfTrackMetaEvent())
            out.endTick = tick;
        else if (m.isNoteOn())
        {
            out.channelTenNotes += m.getChannel() == midi::kDrumChannel ? 1 : 0;
            // An unmatched note-on gets -1 as its end, so its length comes out negative and fails
            // any comparison.
            const int end = holder->noteOffObject != nullptr ? juce::roundToInt (holder->noteOffObject->message.getTimeStamp()) : -1;
            out.notes.push_back ({ tick, m.getNoteNumber(), m.getVelocity(), end - tick });
        }
    }
    return out;
}

std::vector<ReadNote> notesOf (const ReadFile& file, int note)
{
    std::vector<ReadNote> out;
    for (const auto& n : file.notes)
        if (n.note == note)
            out.push_back (n);
    return out;
}

std::vector<int> ticksOf (const ReadFile& file, int note)
{
    std::vector<int> out;
    for (const auto& n : notesOf (file, note))
        out.push_back (n.tick);
    return out;
}

// For example, everyStep (0, 4, 2880) gives 0, 2880, 5760 and 8640.
std::vector<int> everyStep (int first, int count, int spacing)
{
    std::vector<int> out;
    for (int i = 0; i < count; ++i)
        out.push_back (first + i * spacing);
    return out;
}

// Sets trigs on the given steps of one voice in one pattern.
void trigs (kit::KitState& kit, int pattern, int voice, std::initializer_list<int> steps)
{
    for (const int s : steps)
        kit.setTrig (pattern, voice, s, true);
}

// Locks macro slot 2, the velocity, to the given value on one step, keeping the rest of the step's
// content.
void lockVelocity (kit::KitState& kit, int pattern, int voice, int step, float velocity)
{
    auto content = kit.getStepContent (pattern, voice, step);
    content.macroLocked[2] = true;
    content.macroValues[2] = velocity;
    kit.setStepContent (pattern, voice, step, content);
}

// One export scenario. write fills the kit and live switches, selection is a pattern index or
// kChainSelection, and swing goes to the settings. bars is the expected length, checked against
// the end-of-track tick.
struct ExportCase
{
    const char* name;
    std::function<void (kit::KitState&, kit::LiveState&)> write;
    int selection;
    double swing;
    int bars;
    // Checks the notes of the file; the common frame is checked for every case.
    std::function<void (const ReadFile&)> check;
};
} // namespace

TEST (MidiExport, TheFileHoldsWhatTheSequencerPlays)
{
    const ExportCase cases[] = {
        { "four on the floor", [] (kit::KitState& k, kit::LiveState&) { trigs (k, 0, 0, { 0, 4, 8, 12 }); }, 0, 0.0, 1,
          [] (const ReadFile& f)
          {
              // Voice index 0 plays note 36. A trig on every fourth step lands every 960 ticks at
              // full velocity and lasts one step, 240 ticks.
              const std::vector<ReadNote> expected { { 0, 36, 127, 240 }, { 960, 36, 127, 240 }, { 1920, 36, 127, 240 }, { 2880, 36, 127, 240 } };
              EXPECT_EQ (f.notes, expected);
          } },
        { "accents on their own notes",
          [] (kit::KitState& k, kit::LiveState&)
          {
              trigs (k, 0, 1, { 0, 8 });
              // Voice index 1's accented trig comes out twelve notes up, as 49 rather than 37,
              // while its plain trig keeps 37.
              k.setAccent (0, 1, 8, true);
          },
          0, 0.0, 1,
          [] (const ReadFile& f)
          {
              EXPECT_EQ (ticksOf (f, 37), std::vector<int> { 0 });
              EXPECT_EQ (ticksOf (f, 49), std::vector<int> { 1920 });
          } },
        { "swing puts the offbeat sixteenths late", [] (kit::KitState& k, kit::LiveState&)
          { trigs (k, 0, 2, { 0, 1, 2, 3, 14, 15 }); }, 0, 0.5, 1,
          [] (const ReadFile& f)
          {
              // Half swing: 0.3125 instead of 0.25 beats into the eighth, 60 ticks late.
              EXPECT_EQ (ticksOf (f, 38), (std::vector<int> { 0, 300, 480, 780, 3360, 3660 }));
              // Odd sixteenths move 60 ticks late: step 1 from 240 to 300, step 3 from 720 to 780
              // and step 15 from 3600 to 3660. No note may run past the bar's end at 3840.
              for (const auto& n : notesOf (f, 38))
                  EXPECT_LE (n.tick + n.length, 3840) << n;
              // The note at 300 ends at 480, where step 2 starts, so its length is 180 rather than
              // 240.
              EXPECT_EQ (notesOf (f, 38)[1].length, 180) << "ends where the same note starts again";
          } },
        { "lanes of 12 and 16 steps meet again after three bars",
          [] (kit::KitState& k, kit::LiveState&)
          {
              // Voice 0 runs 12 steps and voice 1 runs 16, both trigged on step 0. Over three bars
              // (48 steps), voice 0 hits at steps 0, 12, 24 and 36, and voice 1 once per bar.
              k.setLength (0, 0, 12);
              trigs (k, 0, 0, { 0 });
              trigs (k, 0, 1, { 0 });
          },
          0, 0.0, 3,
          [] (const ReadFile& f)
          {
              EXPECT_EQ (ticksOf (f, 36), everyStep (0, 4, 12 * 240));
              EXPECT_EQ (ticksOf (f, 37), everyStep (0, 3, kBarTicks));
          } },
        { "lanes of 5, 7 and 16 are cut at sixteen bars",
          [] (kit::KitState& k, kit::LiveState&)
          {
              // Sixteen bars are 256 steps. The 5-step lane hits 52 times (steps 0 to 255), the
              // 7-step lane 37 times (0 to 252) and the 16-step lane 16 times.
              k.setLength (0, 0, 5);
              k.setLength (0, 1, 7);
              trigs (k, 0, 0, { 0 });
              trigs (k, 0, 1, { 0 });
              trigs (k, 0, 2, { 0 });
          },
          0, 0.0, 16,
          [] (const ReadFile& f)
          {
              EXPECT_EQ (ticksOf (f, 36), everyStep (0, 52, 5 * 240));
              EXPECT_EQ (ticksOf (f, 37), everyStep (0, 37, 7 * 240));
              EXPECT_EQ (ticksOf (f, 38), everyStep (0, 16, kBarTicks));
          } },
        { "a muted voice is left out",
          [] (kit::KitState& k, kit::LiveState& live)
          {
              trigs (k, 0, 0, { 0 });
              trigs (k, 0, 1, { 4 });
              // The mute drops voice 0's note at tick 0, leaving only voice 1's note 37 at step 4,
              // tick 960.
              live.mutes[0] = true;
          },
          0, 0.0, 1, [] (const ReadFile& f) { EXPECT_EQ (f.notes, (std::vector<ReadNote> { { 960, 37, 127, 240 } })); } },
        { "a solo leaves out the others",
          [] (kit::KitState& k, kit::LiveState& live)
          {
              trigs (k, 0, 0, { 0 });
              trigs (k, 0, 1, { 4 });
              // The solo on voice 1 leaves voice 0 out, whatever its lane length.
              k.setLength (0, 0, 3);
              live.solos[1] = true;
          },
          0, 0.0, 1, [] (const ReadFile& f) { EXPECT_EQ (f.notes, (std::vector<ReadNote> { { 960, 37, 127, 240 } })); } },
        { "the chain plays its patterns a bar each, lanes running on",
          [] (kit::KitState& k, kit::LiveState&)
          {
              trigs (k, 2, 0, { 0 });
              trigs (k, 5, 1, { 4 });
              k.setLength (5, 1, 12);
              // The chain 2, 5, 2 plays one bar per entry, so pattern 2's step 0 trig sounds in
              // bars one and three, at ticks 0 and 7680.
              k.setChain ({ 2, 5, 2 });
              k.chainEnabled = true;
          },
          kit::kChainSelection, 0.0, 3,
          [] (const ReadFile& f)
          {
              EXPECT_EQ (ticksOf (f, 36), (std::vector<int> { 0, 2 * kBarTicks }));
              // The second bar is steps 16..31: the 12-step lane is at its step 4
              // on steps 16 and 28.
              EXPECT_EQ (ticksOf (f, 37), (std::vector<int> { 16 * 240, 28 * 240 }));
          } },
        { "an empty pattern is one bar without notes", [] (kit::KitState&, kit::LiveState&) {}, 3, 0.0, 1,
          [] (const ReadFile& f) { EXPECT_TRUE (f.notes.empty()); } },
        { "a velocity lock travels as velocity",
          [] (kit::KitState& k, kit::LiveState&)
          {
              // With a voice default of 0.8, velocity scales as lock over default. A lock of 0.2
              // gives 0.25 of 127, which is 31.75, written as 32. An unlocked step gives 127, and
              // a lock of 1.0 (1.25 of 127) is capped at 127.
              k.setVoiceDefault (0, 2, 0.8f);
              trigs (k, 0, 0, { 0, 4, 8 });
              lockVelocity (k, 0, 0, 4, 0.2f);
              lockVelocity (k, 0, 0, 8, 1.0f);
          },
          0, 0.0, 1,
          [] (const ReadFile& f)
          {
              const auto n = notesOf (f, 36);
              ASSERT_EQ (n.size(), 3u);
              EXPECT_EQ (n[0].velocity, 127);
              EXPECT_EQ (n[1].velocity, 32);
              EXPECT_EQ (n[2].velocity, 127) << "louder than the voice's default can only reach the default";
          } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        kit::KitState kit;
        kit::LiveState live;
        c.write (kit, live);
        // The kit name "Test Kit" and tempo 128 are the same for every case; the frame checks
        // below depend on both.
        midi::ExportSettings settings;
        settings.kitName = "Test Kit";
        settings.selection = c.selection;
        settings.swing = c.swing;
        settings.tempo = 128.0;
        const auto file = readBack (midi::writeMidiFile (kit, live, settings));
        ASSERT_TRUE (file.valid);
        // Every file must be format 0, with 960 ticks a quarter, one track and 128 BPM in 4/4.
        EXPECT_EQ (file.format, 0);
        EXPECT_EQ (file.timeFormat, 960);
        ASSERT_EQ (file.tracks, 1);
        EXPECT_NEAR (file.tempo, 128.0, 1.0e-3);
        EXPECT_EQ (file.numerator, 4);
        EXPECT_EQ (file.denominator, 4);
        // The track name is the kit name followed by the pattern's name, or by "Chain" for the
        // chain selection.
        EXPECT_EQ (file.trackName, juce::String ("Test Kit ") + (c.selection == kit::kChainSelection ? "Chain" : kit::kPatternNames[static_cast<size_t> (c.selection)]));
        // The end-of-track event falls exactly where the expected bars end.
        EXPECT_EQ (file.endTick, c.bars * kBarTicks);
        // Every note must be on the drum channel.
        EXPECT_EQ (file.channelTenNotes, static_cast<int> (file.notes.size()));
        c.check (file);
    }
}

TEST (MidiExport, NamesAndTempoFallBackSafely)
{
    // File names end in the pattern's letter or in "Chain". Path separators become spaces, and a
    // name that is empty or only ".." falls back to a fixed kit name.
    EXPECT_EQ (midi::exportFileName ("Tight Techno", 0), "Tight Techno A.mid");
    EXPECT_EQ (midi::exportFileName ("Tight Techno", kit::kChainSelection), "Tight Techno Chain.mid");
    EXPECT_EQ (midi::exportFileName ("../up/../and away", 7), ".. up .. and away H.mid");
    EXPECT_EQ (midi::exportFileName ("..", 1), "ZANTORIK-KIT B.mid");
    EXPECT_EQ (midi::exportFileName ("", 1), "ZANTORIK-KIT B.mid");

    kit::KitState kit;
    // A tempo that is zero, negative, far too high or NaN is written as 120 BPM.
    for (const double tempo : { 0.0, -5.0, 5000.0, std::numeric_limits<double>::quiet_NaN() })
    {
        midi::ExportSettings settings;
        settings.tempo = tempo;
        EXPECT_NEAR (readBack (midi::writeMidiFile (kit, {}, settings)).tempo, 120.0, 1.0e-3) << tempo;
    }
}

// What the processor exports is what it plays, and asking changes nothing.
TEST (MidiExport, TheProcessorExportsThePlayingPatternWithoutTouchingTheSession)
{
    ProcessorHarness h;
    ScriptedPlayHead head;
    head.bpm = 100.0;
    h.processor->setPlayHead (&head);
    // Pattern index 2 gives the "C" suffix seen in the names below.
    h.processor->setPattern (2);
    h.processor->toggleTrig (0, 0);
    h.renderBlock (64);  // the host's tempo is what the file keeps
    // The session text and the undo history size are taken before exporting, to show the export
    // leaves both unchanged.
    const auto text = h.processor->kit().serialize();
    const auto undoSteps = h.processor->history().size();

    const auto bytes = h.processor->midiExportBytes();
    EXPECT_EQ (h.processor->midiExportFileName(), "Init Kit C.mid");
    // Copies the MemoryBlock's bytes into a vector for readBack.
    const auto file = readBack ({ static_cast<const std::uint8_t*> (bytes.getData()),
                                  static_cast<const std::uint8_t*> (bytes.getData()) + bytes.getSize() });
    EXPECT_NEAR (file.tempo, 100.0, 1.0e-3);
    EXPECT_EQ (file.trackName, "Init Kit C");
    // The single trig on voice 0's step 0 comes out as one note 36 at tick 0.
    EXPECT_EQ (file.notes, (std::vector<ReadNote> { { 0, 36, 127, 240 } }));

    // writeMidiForDrag writes the same bytes to a file named like the export, inside a folder
    // belonging to this instance.
    const auto dragged = h.processor->writeMidiForDrag();
    ASSERT_TRUE (dragged.existsAsFile());
    EXPECT_EQ (dragged.getFileName(), "Init Kit C.mid");
    juce::MemoryBlock written;
    ASSERT_TRUE (dragged.loadFileAsData (written));
    EXPECT_EQ (written, bytes);

    EXPECT_EQ (h.processor->kit().serialize(), text);
    EXPECT_EQ (h.processor->history().size(), undoSteps);

    const auto folder = dragged.getParentDirectory();
    h.processor->setPlayHead (nullptr);
    // The play head is detached, then the processor is destroyed, after which its drag folder must
    // no longer exist.
    h.processor.reset();
    EXPECT_FALSE (folder.exists()) << "the drag folder goes with the instance";
}

namespace
{
// Hits a voice starts, read off its direct output.
struct HitReading
{
    long onset;
    float peak;
};

// Renders the given number of samples in harness-sized blocks. Each scripted note-on (sample,
// note, velocity) goes on MIDI channel 10, into the block that contains it, at its offset within
// that block.
std::vector<HitReading> hitsOnVoice (ProcessorHarness& h, ScriptedPlayHead& head, long samples, const std::vector<std::tuple<int, int, int>>& notes)
{
    std::vector<HitReading> hits;
    bool silent = true;
    for (long start = 0; start < samples; start += h.blockSize)
    {
        h.midi.clear();
        for (const auto& [sample, note, velocity] : notes)
            if (sample >= start && sample < start + h.blockSize)
                h.midi.addEvent (juce::MidiMessage::noteOn (10, note, static_cast<juce::uint8> (velocity)), static_cast<int> (sample - start));
        h.processor->processBlock (h.buffer, h.midi);
        // Reads output channel 2, where these tests send voice 0 by routing it Direct.
        const float* out = h.buffer.getReadPointer (2);
        for (int i = 0; i < h.blockSize; ++i)
        {
            // A non-zero sample after a zero one starts a new hit. Because silent carries across
            // blocks, a hit spanning a block edge counts only once.
            if (out[i] != 0.0f && silent)
                hits.push_back ({ start + i, 0.0f });
            if (out[i] != 0.0f)
                hits.back().peak = std::max (hits.back().peak, std::abs (out[i]));
            silent = out[i] == 0.0f;
        }
        // Moves the scripted host position on by one block, so the sequencer sees the transport
        // advance.
        head.advance (h.blockSize, h.sampleRate);
    }
    return hits;
}
} // namespace

TEST (MidiExport, HostSyncOffSilencesTheSequencerWhileNotesPlay)
{
    ProcessorHarness h;
    ScriptedPlayHead head;
    h.processor->setPlayHead (&head);
    // Voice 0 gets tickPatch, routed Direct, with trigs on steps 0 and 8, so one bar played by the
    // host gives exactly two hits.
    h.processor->setEnginePatch (0, tickPatch());
    h.processor->setRouting (0, kit::Output::Direct);
    h.processor->toggleTrig (0, 0);
    h.processor->toggleTrig (0, 8);

    const long stepSamples = 6000;  // a sixteenth at 120 BPM and 48 kHz
    EXPECT_EQ (hitsOnVoice (h, head, 16 * stepSamples, {}).size(), 2u) << "the host plays the pattern";

    // Switching host sync off inside an edit gesture makes the switch a single undo step, which
    // the undo below reverts.
    h.processor->beginEditGesture (kit::edit::Reach::CurrentPattern);
    h.processor->setHostSync (false);
    h.processor->endEditGesture();
    // Rewinds the scripted host to the start of the bar.
    head.beat = 0.0;
    // With host sync off, the host's running transport no longer drives the sequencer, so only the
    // MIDI notes at samples 1000 and 50000 sound.
    const auto hits = hitsOnVoice (h, head, 16 * stepSamples, { { 1000, 36, 127 }, { 50000, 36, 127 } });
    ASSERT_EQ (hits.size(), 2u) << "only the notes play";
    EXPECT_EQ (hits[0].onset, 1000);
    EXPECT_EQ (hits[1].onset, 50000);
    EXPECT_FALSE (h.processor->sequencer().sequencerRunning.load());

    // PLAY still runs the sequencer on its own clock (a bar less a step:
    // its clock moves before its first sample, so the next bar starts
    // within the sixteenth step).
    h.processor->setRunning (true);
    EXPECT_EQ (hitsOnVoice (h, head, 15 * stepSamples, {}).size(), 2u);
    h.processor->setRunning (false);
    h.renderBlock (64);

    // One undo step brings the host back in charge.
    EXPECT_TRUE (h.processor->undo());
    // After the undo, host sync is back on, and the host plays the pattern's two hits again.
    EXPECT_TRUE (h.processor->kit().hostSync);
    head.beat = 0.0;
    EXPECT_EQ (hitsOnVoice (h, head, 16 * stepSamples, {}).size(), 2u);
    h.processor->setPlayHead (nullptr);
}

TEST (MidiExport, HostSyncTravelsWithTheStateAndOnlyWhenOff)
{
    ProcessorHarness h;
    juce::MemoryBlock synced;
    h.processor->getStateInformation (synced);
    // With host sync on, the kit text holds no HOSTSYNC entry at all.
    EXPECT_EQ (h.processor->kit().serialize().find ("HOSTSYNC"), std::string::npos) << "texts of before the switch stay as they were";

    h.processor->setHostSync (false);
    juce::MemoryBlock unsynced;
    h.processor->getStateInformation (unsynced);

    ProcessorHarness fresh;
    // Loading the unsynced state turns sync off. Loading the synced state afterwards turns it back
    // on, since a text without the entry reads as sync on.
    fresh.processor->setStateInformation (unsynced.getData(), static_cast<int> (unsynced.getSize()));
    EXPECT_FALSE (fresh.processor->kit().hostSync);
    fresh.processor->setStateInformation (synced.getData(), static_cast<int> (synced.getSize()));
    EXPECT_TRUE (fresh.processor->kit().hostSync);
}

TEST (MidiExport, AccentNotesPlayTheVoiceAccented)
{
    // The accented note against a step audition of an accented step: the same hit.
    const auto peakOf = [] (std::function<void (ProcessorHarness&)> play)
    {
        // Each run builds its own harness with tickPatch on voice 0, routed Direct, and an
        // accented trig on step 3. It then returns channel 2's peak over the last rendered block.
        ProcessorHarness h;
        h.processor->setEnginePatch (0, tickPatch());
        h.processor->setRouting (0, kit::Output::Direct);
        h.processor->toggleTrig (0, 3);
        h.processor->toggleAccent (0, 3);
        play (h);
        return h.buffer.getMagnitude (2, 0, h.blockSize);
    };
    // Auditioning the accented step is compared with note 48 (voice 0's accented note) and with
    // plain note 36. The accented sound must be over 10% louder than plain, and both accented
    // paths must match exactly.
    const float stepAccented = peakOf ([] (ProcessorHarness& h) { h.processor->auditionStep (0, 3); h.renderBlock (64); });
    const float noteAccented = peakOf ([] (ProcessorHarness& h) { h.renderBlock (64, { { 0, 48, 127 } }); });
    const float notePlain = peakOf ([] (ProcessorHarness& h) { h.renderBlock (64, { { 0, 36, 127 } }); });
    EXPECT_GT (stepAccented, notePlain * 1.1f);
    EXPECT_FLOAT_EQ (noteAccented, stepAccented);
    EXPECT_EQ (peakOf ([] (ProcessorHarness& h) { h.renderBlock (64, { { 0, 56, 127 } }); }), 0.0f) << "note 56 plays nothing";
}
