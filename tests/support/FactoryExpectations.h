/*
 * Records, separately from the shipped files, what each factory sound and kit is meant to be. For
 * each voice file it gives the category and, for a tuned sound, the MIDI note it should settle on.
 * It also gives the peak-level window around the library median, the two files allowed outside
 * that window with their reasons, and the tuning tolerance. For each kit it gives the tempo its
 * groove is written for. All of it is constexpr data held in inline variables, so every
 * translation unit that includes the header shares one definition.
 */
#pragma once

#include "PresetLibrary.h"

#include <array>
#include <string_view>

// What each factory file is meant to be, kept apart from the generator that
// wrote the files so the tests check the shipped files against intent, not
// against themselves.
namespace factory_expectations
{
using kit::library::Category;

// −1 lies below the MIDI note range of 0 to 127, so it can never match a real note.
inline constexpr int kNoNote = -1;

// One row per factory voice. A note fixes a pitch: note 69 is 440 Hz, and the 5-cent tolerance
// allows 440 × 2^(±5/1200), about 438.7 to 441.3 Hz. Boom Kick's note 31 is about 49.0 Hz, and
// Floor Tom's 40 is about 82.4 Hz.
struct VoiceIntent
{
    // The full file name, extension included.
    std::string_view file;
    Category category; // the category it is made for, which its name must give
    // The equal-tempered MIDI note a tuned sound settles on, or kNoNote.
    int note;
};

// The size must match the rows. With fewer rows the rest would be value-initialised to an empty
// name, a zero-valued category and note 0; with more, the code would not compile. The 135 rows
// hold 17 kicks, 16 snares, 14 claps, 19 hats and cymbals, 15 toms, 17 percussion, 20 bass or
// tonal sounds, 15 effects and 2 uncategorised. Most tuned notes fall among the toms, the hand
// percussion and the bass and tonal sounds.
inline constexpr std::array<VoiceIntent, 135> kVoices { {
    { "Boom Kick.zantvoice", Category::Kick, 31 },
    { "Punch Kick.zantvoice", Category::Kick, kNoNote },
    { "Dusty Kick.zantvoice", Category::Kick, kNoNote },
    { "Electro Kick.zantvoice", Category::Kick, kNoNote },
    { "House Kick.zantvoice", Category::Kick, kNoNote },
    { "Trap 808 Kick.zantvoice", Category::Kick, kNoNote },
    { "Tight DnB Kick.zantvoice", Category::Kick, kNoNote },
    { "Breakbeat Kick.zantvoice", Category::Kick, kNoNote },
    { "Industrial Kick.zantvoice", Category::Kick, kNoNote },
    { "Tick Kick.zantvoice", Category::Kick, kNoNote },
    { "FM Kick.zantvoice", Category::Kick, kNoNote },
    { "Pop Kick.zantvoice", Category::Kick, kNoNote },
    { "Deep Dub Kick.zantvoice", Category::Kick, kNoNote },
    { "Garage Kick.zantvoice", Category::Kick, kNoNote },
    { "Surdo Kick.zantvoice", Category::Kick, kNoNote },
    { "Crushed Kick.zantvoice", Category::Kick, kNoNote },
    { "Sync Kick.zantvoice", Category::Kick, kNoNote },
    { "Crack Snare.zantvoice", Category::Snare, kNoNote },
    { "Tight Snare.zantvoice", Category::Snare, kNoNote },
    { "Lo-Fi Snare.zantvoice", Category::Snare, kNoNote },
    { "Trap Snare.zantvoice", Category::Snare, kNoNote },
    { "Jungle Snare.zantvoice", Category::Snare, kNoNote },
    { "Ghost Snare.zantvoice", Category::Snare, kNoNote },
    { "Funk Snare.zantvoice", Category::Snare, kNoNote },
    { "Metal Snare.zantvoice", Category::Snare, kNoNote },
    { "Gritty Snare.zantvoice", Category::Snare, kNoNote },
    { "Gated Snare.zantvoice", Category::Snare, kNoNote },
    { "Cross Stick Snare.zantvoice", Category::Snare, kNoNote },
    { "Shuffle Snare.zantvoice", Category::Snare, kNoNote },
    { "Stutter Snare.zantvoice", Category::Snare, kNoNote },
    { "Brush Snare.zantvoice", Category::Snare, kNoNote },
    { "Piccolo Snare.zantvoice", Category::Snare, kNoNote },
    { "Sync Snare.zantvoice", Category::Snare, kNoNote },
    { "Wide Clap.zantvoice", Category::Clap, kNoNote },
    { "Dry Clap.zantvoice", Category::Clap, kNoNote },
    { "House Clap.zantvoice", Category::Clap, kNoNote },
    { "Trap Clap.zantvoice", Category::Clap, kNoNote },
    { "Garage Clap.zantvoice", Category::Clap, kNoNote },
    { "Industrial Clap.zantvoice", Category::Clap, kNoNote },
    { "Tape Clap.zantvoice", Category::Clap, kNoNote },
    { "Pop Clap.zantvoice", Category::Clap, kNoNote },
    { "Micro Clap.zantvoice", Category::Clap, kNoNote },
    { "Snappy Clap.zantvoice", Category::Clap, kNoNote },
    { "Stutter Clap.zantvoice", Category::Clap, kNoNote },
    { "Electro Clap.zantvoice", Category::Clap, kNoNote },
    { "Dub Clap.zantvoice", Category::Clap, kNoNote },
    { "Hall Clap.zantvoice", Category::Clap, kNoNote },
    { "Closed Hat.zantvoice", Category::HatCymbal, kNoNote },
    { "Open Hat.zantvoice", Category::HatCymbal, kNoNote },
    { "Metal Ride.zantvoice", Category::HatCymbal, kNoNote },
    { "Soft Closed Hat.zantvoice", Category::HatCymbal, kNoNote },
    { "Deep Open Hat.zantvoice", Category::HatCymbal, kNoNote },
    { "Trap Closed Hat.zantvoice", Category::HatCymbal, kNoNote },
    { "Trap Open Hat.zantvoice", Category::HatCymbal, kNoNote },
    { "Jungle Ride.zantvoice", Category::HatCymbal, kNoNote },
    { "Crash Cymbal.zantvoice", Category::HatCymbal, kNoNote },
    { "Dusty Closed Hat.zantvoice", Category::HatCymbal, kNoNote },
    { "Dusty Open Hat.zantvoice", Category::HatCymbal, kNoNote },
    { "Iron Hat.zantvoice", Category::HatCymbal, kNoNote },
    { "Tick Hat.zantvoice", Category::HatCymbal, kNoNote },
    { "Sizzle Hat.zantvoice", Category::HatCymbal, kNoNote },
    { "Pedal Hat.zantvoice", Category::HatCymbal, kNoNote },
    { "Phaser Hat.zantvoice", Category::HatCymbal, kNoNote },
    { "Bit Hat.zantvoice", Category::HatCymbal, kNoNote },
    { "Shuffle Hat.zantvoice", Category::HatCymbal, kNoNote },
    { "FM Ride.zantvoice", Category::HatCymbal, kNoNote },
    { "Floor Tom.zantvoice", Category::Tom, 40 },
    { "Electro Tom.zantvoice", Category::Tom, 45 },
    { "Syndrum Tom.zantvoice", Category::Tom, kNoNote },
    { "Metal Tom.zantvoice", Category::Tom, kNoNote },
    { "Tribal Tom.zantvoice", Category::Tom, 48 },
    { "Dub Tom.zantvoice", Category::Tom, 41 },
    { "FM Tom.zantvoice", Category::Tom, 50 },
    { "Log Tom.zantvoice", Category::Tom, 57 },
    { "Gated Tom.zantvoice", Category::Tom, 43 },
    { "Low Tom.zantvoice", Category::Tom, 43 },
    { "Mid Tom.zantvoice", Category::Tom, 47 },
    { "High Tom.zantvoice", Category::Tom, 50 },
    { "Rack Tom.zantvoice", Category::Tom, 55 },
    { "808 Low Tom.zantvoice", Category::Tom, 45 },
    { "808 High Tom.zantvoice", Category::Tom, 52 },
    { "Cowbell.zantvoice", Category::Perc, kNoNote },
    { "Rim Click.zantvoice", Category::Perc, kNoNote },
    { "Clave.zantvoice", Category::Perc, kNoNote },
    { "Shaker.zantvoice", Category::Perc, kNoNote },
    { "Egg Shaker.zantvoice", Category::Perc, kNoNote },
    { "Timbale.zantvoice", Category::Perc, 69 },
    { "Rim Shot.zantvoice", Category::Perc, kNoNote },
    { "Woodblock.zantvoice", Category::Perc, kNoNote },
    { "Tambourine.zantvoice", Category::Perc, kNoNote },
    { "Anvil Perc.zantvoice", Category::Perc, kNoNote },
    { "Agogo Bell.zantvoice", Category::Perc, kNoNote },
    { "Low Cowbell.zantvoice", Category::Perc, kNoNote },
    { "Tick Perc.zantvoice", Category::Perc, kNoNote },
    { "Conga Hi.zantvoice", Category::Perc, 64 },
    { "Low Conga.zantvoice", Category::Perc, 57 },
    { "High Bongo.zantvoice", Category::Perc, 72 },
    { "Low Bongo.zantvoice", Category::Perc, 67 },
    { "Jazzy Base.zantvoice", Category::BassTonal, 38 },
    { "Melodi.zantvoice", Category::BassTonal, 72 },
    { "Transistor 2.zantvoice", Category::BassTonal, 36 },
    { "What.zantvoice", Category::BassTonal, 40 },
    { "Sub Bass.zantvoice", Category::BassTonal, 33 },
    { "Organ Bass.zantvoice", Category::BassTonal, 36 },
    { "Trap 808 Bass.zantvoice", Category::BassTonal, 34 },
    { "Reese Bass.zantvoice", Category::BassTonal, 38 },
    { "Funk Bass.zantvoice", Category::BassTonal, 40 },
    { "Grind Bass.zantvoice", Category::BassTonal, 33 },
    { "Acid Bass.zantvoice", Category::BassTonal, 41 },
    { "Acid Lead.zantvoice", Category::BassTonal, 53 },
    { "Pop Synth Stab.zantvoice", Category::BassTonal, 60 },
    { "Dub Bass.zantvoice", Category::BassTonal, 35 },
    { "Dub Chord Stab.zantvoice", Category::BassTonal, 59 },
    { "Wobble Bass.zantvoice", Category::BassTonal, 38 },
    { "Organ Stab.zantvoice", Category::BassTonal, 62 },
    { "FM Bass.zantvoice", Category::BassTonal, 36 },
    { "Sync Lead.zantvoice", Category::BassTonal, 57 },
    { "Chime Lead.zantvoice", Category::BassTonal, 76 },
    { "Laser Zap.zantvoice", Category::FxNoise, kNoNote },
    { "Noise Sweep.zantvoice", Category::FxNoise, kNoNote },
    { "Static Crackle.zantvoice", Category::FxNoise, kNoNote },
    { "Noise Riser.zantvoice", Category::FxNoise, kNoNote },
    { "Siren FX.zantvoice", Category::FxNoise, kNoNote },
    { "Glitch Burst.zantvoice", Category::FxNoise, kNoNote },
    { "FM Blip.zantvoice", Category::FxNoise, kNoNote },
    { "Tape Hiss.zantvoice", Category::FxNoise, kNoNote },
    { "Space Laser.zantvoice", Category::FxNoise, kNoNote },
    { "Wind Noise.zantvoice", Category::FxNoise, kNoNote },
    { "Noise Burst.zantvoice", Category::FxNoise, kNoNote },
    { "Glitch Click.zantvoice", Category::FxNoise, kNoNote },
    { "Metal Zap.zantvoice", Category::FxNoise, kNoNote },
    { "Vinyl Static.zantvoice", Category::FxNoise, kNoNote },
    { "Downlifter FX.zantvoice", Category::FxNoise, kNoNote },
    { "Glass Drop.zantvoice", Category::Uncategorized, kNoNote },
    { "Ghost Knock.zantvoice", Category::Uncategorized, kNoNote },
} };

// The voices made to sit outside the common level on purpose, with why.
// Every other voice peaks within kLevelWindowDb of the library's median.
inline constexpr double kLevelWindowDb = 3.0;

// A voice let outside the level window, with the reason in words.
struct LevelException
{
    std::string_view file;
    std::string_view why;
};

// Both listed voices sit 6 dB down, twice the 3 dB window, which is about half the amplitude: a
// peak of 0.5 against a median of 1.0 gives 20 · log10 0.5 ≈ −6.0 dB.
inline constexpr std::array<LevelException, 2> kOutsideLevelWindow { {
    { "Tape Hiss.zantvoice", "a bed of noise under a groove: 6 dB down, so it sits behind the drums" },
    { "Wind Noise.zantvoice", "a slow swell of wind between phrases: 6 dB down, behind the drums too" },
} };

// How far from its note a tuned voice may settle, in cents.
inline constexpr double kTuningCents = 5.0;

// Ties a factory kit to the tempo of its groove.
struct GrooveIntent
{
    std::string_view kit; // the kit file and its groove share this name
    double bpm;           // the tempo the groove is written for
};

// Sixteen kits. One beat lasts 60 / bpm seconds, so Rolling DnB at 174 BPM has beats of about
// 0.345 s and Dub Echo at 75 BPM beats of 0.8 s.
inline constexpr std::array<GrooveIntent, 16> kGrooves { {
    { "808 Boom", 100.0 },
    { "Tight Techno", 128.0 },
    { "Broken Electro", 120.0 },
    { "Lo-Fi Percussion", 88.0 },
    { "Deep House", 122.0 },
    { "Night Trap", 140.0 },
    { "Rolling DnB", 174.0 },
    { "Breakbeat Funk", 132.0 },
    { "Industrial Forge", 132.0 },
    { "Minimal Tick", 125.0 },
    { "Acid Line", 130.0 },
    { "Synth-Pop", 112.0 },
    { "Dub Echo", 75.0 },
    { "2-Step Garage", 134.0 },
    { "Latin Percussion", 105.0 },
    { "Glitch Circuit", 115.0 },
} };

} // namespace factory_expectations
