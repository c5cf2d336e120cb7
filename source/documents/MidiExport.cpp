/*
 * Turns the pass the sequencer plays for a pattern or the chain into a one-track standard MIDI
 * file. playedPass supplies the hits and the bar count. noteEvents turns each hit into a note-on
 * and note-off pair at swing-adjusted ticks, and TrackBytes encodes the delta times, meta events
 * and channel messages. writeMidiFile then wraps the track in the header chunk. The file also maps
 * voices and velocities to notes and builds the export file name.
 */
#include "MidiExport.h"

#include "GrooveDocument.h"
#include "PlainFileNames.h"
#include "PlayedPass.h"

#include <algorithm>
#include <cmath>

namespace kit::midi
{

namespace
{

struct NoteEvent
{
    // Absolute tick from the start of the pass; writeMidiFile turns it into deltas.
    std::int64_t tick;
    bool on;
    int note;
    int velocity;
};

class TrackBytes
{
public:
    void delta (std::int64_t ticks)
    {
        // A variable-length quantity: seven bits a byte, high bit on all but the last.
        auto value = static_cast<std::uint32_t> (std::max<std::int64_t> (ticks, 0));
        // Five groups of seven bits cover any 32-bit value.
        std::uint8_t groups[5];
        int count = 0;
        do
        {
            groups[count++] = static_cast<std::uint8_t> (value & 0x7f);
            value >>= 7;
        } while (value != 0);
        while (count > 1)
            bytes.push_back (static_cast<std::uint8_t> (groups[--count] | 0x80));
        bytes.push_back (groups[0]);
    }

    void meta (std::uint8_t type, const std::vector<std::uint8_t>& data)
    {
        bytes.push_back (0xff);
        bytes.push_back (type);
        // The meta data length is itself written as a variable-length quantity.
        delta (static_cast<std::int64_t> (data.size()));
        bytes.insert (bytes.end(), data.begin(), data.end());
    }

    void note (const NoteEvent& e)
    {
        // kDrumChannel counts from 1, so channel 10 becomes 9, giving status 0x99 for on and 0x89
        // for off.
        bytes.push_back (static_cast<std::uint8_t> ((e.on ? 0x90 : 0x80) | (kDrumChannel - 1)));
        bytes.push_back (static_cast<std::uint8_t> (e.note));
        // A note-off always carries release velocity 0x40.
        bytes.push_back (static_cast<std::uint8_t> (e.on ? e.velocity : 0x40));
    }

    std::vector<std::uint8_t> bytes;
};

void appendBigEndian (std::vector<std::uint8_t>& out, std::uint32_t value, int byteCount)
{
    // Most significant byte first: 960 in two bytes is 0x03 0xC0.
    for (int b = byteCount - 1; b >= 0; --b)
        out.push_back (static_cast<std::uint8_t> ((value >> (8 * b)) & 0xff));
}

double usableTempo (double tempo)
{
    // A NaN or out-of-range tempo falls back to 120 BPM.
    return std::isfinite (tempo) && tempo >= kGrooveSlowestTempo && tempo <= kGrooveFastestTempo ? tempo : kDefaultTempo;
}

std::vector<NoteEvent> noteEvents (const PlayedPass& pass, const KitState& kit, double swing, std::int64_t endTick)
{
    std::vector<NoteEvent> ons;
    for (const auto& hit : pass.hits)
        ons.push_back ({ tickOfStep (hit.step, swing), true, noteFor (hit.voice, hit.accent),
                         velocityFor (hit.velocity, kit.getVoiceDefault (hit.voice, 2)) });

    std::vector<NoteEvent> events;
    for (size_t i = 0; i < ons.size(); ++i)
    {
        // A note ends a sixteenth later, or where the same note starts again.
        std::int64_t off = std::min (ons[i].tick + kTicksPerStep, endTick);
        // Only hits later in the list are searched for the next start of the same note.
        for (size_t j = i + 1; j < ons.size(); ++j)
            if (ons[j].note == ons[i].note && ons[j].tick > ons[i].tick)
            {
                off = std::min (off, ons[j].tick);
                break;
            }
        events.push_back (ons[i]);
        events.push_back ({ off, false, ons[i].note, 0 });
    }
    // Offs before ons at the same tick, so a note that ends where it starts
    // again is never cut by its own end.
    std::stable_sort (events.begin(), events.end(),
                      [] (const NoteEvent& a, const NoteEvent& b) { return a.tick != b.tick ? a.tick < b.tick : (! a.on && b.on); });
    return events;
}

} // namespace

int noteFor (int voice, bool accent)
{
    // The voice is clamped, so voice 3 accented gives note 51 and an out-of-range voice maps to
    // slot 0 or 7.
    return (accent ? kFirstAccentNote : kFirstVoiceNote) + std::clamp (voice, 0, kVoiceCount - 1);
}

int velocityFor (float hitVelocity, float voiceDefault)
{
    // A NaN hit velocity counts as full.
    const float hit = std::isfinite (hitVelocity) ? std::clamp (hitVelocity, 0.0f, 1.0f) : 1.0f;
    // A zero, negative or NaN default gives full velocity.
    if (! (voiceDefault > 0.0f))
        return 127;
    // For example, hit 0.5 with default 0.8 gives lround(79.375) = 79. The floor of 1 keeps a hit
    // from becoming a note-on with velocity 0, which MIDI treats as a note-off.
    return std::clamp (static_cast<int> (std::lround (127.0f * hit / voiceDefault)), 1, 127);
}

std::int64_t tickOfStep (int step, double swing)
{
    const double amount = std::isfinite (swing) ? std::clamp (swing, 0.0, 1.0) : 0.0;
    // Floor division, so negative steps also pair up into eighths.
    const std::int64_t eighth = step >= 0 ? step / 2 : (step - 1) / 2;
    const bool offbeat = step - 2 * eighth == 1;
    // For example, step 3 with swing 0.5: eighth 1, offbeat, late = 240 × 1.25 = 300, tick 780.
    // With no swing, late is 240 and the step falls at 720.
    const auto late = offbeat ? std::llround (kTicksPerStep * (1.0 + 0.5 * amount)) : 0;
    return eighth * 2 * kTicksPerStep + late;
}

std::string selectionName (int selection)
{
    // A pattern index outside the range is clamped to the first or last pattern name.
    return selection == kChainSelection ? "Chain" : kPatternNames[static_cast<size_t> (std::clamp (selection, 0, kPatternCount - 1))];
}

std::string exportFileName (const std::string& kitName, int selection)
{
    std::string name;
    for (const char c : kitName)
        name += (c == '/' || c == '\\' || static_cast<unsigned char> (c) < 0x20) ? ' ' : c;
    name = name.substr (0, 200);
    const auto first = name.find_first_not_of (' ');
    name = first == std::string::npos ? std::string() : name.substr (first, name.find_last_not_of (' ') - first + 1);
    // A cut through a multi-byte character fails the UTF-8 check and gives the fallback name.
    if (name.empty() || ! isPlainFileName (name))
        name = "ZANTORIK-KIT";
    return name + " " + selectionName (selection) + ".mid";
}

std::vector<std::uint8_t> writeMidiFile (const KitState& kit, const LiveState& live, const ExportSettings& settings)
{
    const auto pass = playedPass (kit, live, settings.selection);
    // End of the last whole bar; note-offs are capped here and the track ends here.
    const std::int64_t endTick = static_cast<std::int64_t> (pass.bars) * kStepsPerBar * kTicksPerStep;

    TrackBytes track;
    track.delta (0);
    const std::string name = settings.kitName + " " + selectionName (settings.selection);
    // Meta 0x03 is the track name, written as raw bytes of the kit name and the selection.
    track.meta (0x03, std::vector<std::uint8_t> (name.begin(), name.end()));
    track.delta (0);
    std::vector<std::uint8_t> tempo;
    // Microseconds per quarter in three bytes: 120 BPM gives 500000.
    appendBigEndian (tempo, static_cast<std::uint32_t> (std::lround (60.0e6 / usableTempo (settings.tempo))), 3);
    track.meta (0x51, tempo);
    track.delta (0);
    track.meta (0x58, { 4, 2, 24, 8 });  // 4/4, a click every quarter, 8 thirty-seconds a quarter

    std::int64_t now = 0;
    for (const auto& e : noteEvents (pass, kit, settings.swing, endTick))
    {
        // Events come sorted by tick, so each delta is non-negative.
        track.delta (e.tick - now);
        track.note (e);
        now = e.tick;
    }
    track.delta (endTick - now);
    // Meta 0x2f ends the track.
    track.meta (0x2f, {});

    std::vector<std::uint8_t> file { 'M', 'T', 'h', 'd' };
    // The header chunk body is always six bytes: format, track count and division.
    appendBigEndian (file, 6, 4);
    appendBigEndian (file, 0, 2);  // format 0: one track
    appendBigEndian (file, 1, 2);
    // Division in ticks per quarter note, matching the ticks used for every event.
    appendBigEndian (file, kTicksPerQuarter, 2);
    file.insert (file.end(), { 'M', 'T', 'r', 'k' });
    appendBigEndian (file, static_cast<std::uint32_t> (track.bytes.size()), 4);
    file.insert (file.end(), track.bytes.begin(), track.bytes.end());
    return file;
}

} // namespace kit::midi
