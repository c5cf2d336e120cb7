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

inline constexpr int kNoNote = -1;

struct VoiceIntent
{
    std::string_view file;
    Category category;
    // Time from the hit until the sound has fallen 40 dB below its peak.
    double shortestDecay;
    double longestDecay;
    // The MIDI note a tuned sound sits on, or kNoNote.
    int note;
};

inline constexpr std::array<VoiceIntent, 28> kVoices { {
    { "Boom Kick.zantvoice", Category::Kick, 0.8, 2.5, 31 },
    { "Punch Kick.zantvoice", Category::Kick, 0.2, 0.8, kNoNote },
    { "Dusty Kick.zantvoice", Category::Kick, 0.2, 0.9, kNoNote },
    { "Electro Kick.zantvoice", Category::Kick, 0.3, 1.2, kNoNote },
    { "Crack Snare.zantvoice", Category::Snare, 0.15, 0.7, kNoNote },
    { "Tight Snare.zantvoice", Category::Snare, 0.1, 0.45, kNoNote },
    { "Lo-Fi Snare.zantvoice", Category::Snare, 0.15, 0.8, kNoNote },
    { "Wide Clap.zantvoice", Category::Clap, 0.3, 1.2, kNoNote },
    { "Dry Clap.zantvoice", Category::Clap, 0.12, 0.6, kNoNote },
    { "Closed Hat.zantvoice", Category::HatCymbal, 0.03, 0.2, kNoNote },
    { "Open Hat.zantvoice", Category::HatCymbal, 0.4, 1.5, kNoNote },
    { "Metal Ride.zantvoice", Category::HatCymbal, 0.8, 3.0, kNoNote },
    { "Low Tom.zantvoice", Category::Tom, 0.4, 1.5, 43 },
    { "High Tom.zantvoice", Category::Tom, 0.3, 1.2, 50 },
    { "Cowbell.zantvoice", Category::Perc, 0.1, 0.6, kNoNote },
    { "Rim Click.zantvoice", Category::Perc, 0.02, 0.15, kNoNote },
    { "Clave.zantvoice", Category::Perc, 0.05, 0.3, kNoNote },
    { "Conga Hi.zantvoice", Category::Perc, 0.2, 0.8, 64 },
    { "Jazzy Base.zantvoice", Category::BassTonal, 0.6, 2.5, 38 },
    { "Melodi.zantvoice", Category::BassTonal, 0.5, 2.0, 72 },
    { "Transistor 2.zantvoice", Category::BassTonal, 0.4, 2.0, 36 },
    { "What.zantvoice", Category::BassTonal, 0.3, 1.5, 40 },
    { "Sub Bass.zantvoice", Category::BassTonal, 0.8, 3.0, 33 },
    { "Laser Zap.zantvoice", Category::FxNoise, 0.2, 1.0, kNoNote },
    { "Noise Sweep.zantvoice", Category::FxNoise, 0.5, 3.0, kNoNote },
    { "Static Crackle.zantvoice", Category::FxNoise, 0.15, 1.0, kNoNote },
    { "Glass Drop.zantvoice", Category::Uncategorized, 0.3, 1.5, kNoNote },
    { "Ghost Knock.zantvoice", Category::Uncategorized, 0.05, 0.4, kNoNote },
} };

struct GrooveIntent
{
    std::string_view kit; // the kit file and its groove share this name
    double bpm;           // the tempo the groove is written for
};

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
