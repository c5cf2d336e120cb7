// The factory kits: which voices each one holds, in which slot, and how loud.
// The slot order is the groove's: its score addresses the slots by role.

#include "FactoryContent.h"

namespace factory
{

// Balance is each slot's volume relative to its voice's own, level-matched
// one; the volume law is square, so 0.95 is about -0.9 dB, 0.85 about
// -2.8 dB and 0.66 about -7.2 dB. Kick and bass stand forward, the backbeat just behind
// them, hats, shakers and small percussion further back.
std::vector<Kit> kits()
{
    return {
        { "808 Boom", "hip hop",
          { "Boom Kick", "Crack Snare", "Wide Clap", "Closed Hat", "Open Hat", "Low Tom", "High Tom", "Cowbell" },
          { 0.95f, 0.85f, 0.8f, 0.68f, 0.66f, 0.8f, 0.78f, 0.66f } },
        { "Tight Techno", "techno",
          { "Punch Kick", "Tight Snare", "Dry Clap", "Closed Hat", "Open Hat", "Metal Ride", "Rim Click", "Transistor 2" },
          { 0.95f, 0.8f, 0.82f, 0.68f, 0.68f, 0.62f, 0.68f, 0.85f } },
        { "Broken Electro", "electro",
          { "Electro Kick", "Crack Snare", "Electro Clap", "Closed Hat", "Open Hat", "Conga Hi", "Laser Zap", "What" },
          { 0.95f, 0.85f, 0.8f, 0.68f, 0.66f, 0.7f, 0.68f, 0.85f } },
        { "Lo-Fi Percussion", "lo-fi",
          { "Dusty Kick", "Lo-Fi Snare", "Ghost Knock", "Dusty Closed Hat", "Clave", "Conga Hi", "Melodi", "Jazzy Base" },
          { 0.95f, 0.85f, 0.7f, 0.66f, 0.66f, 0.72f, 0.75f, 0.88f } },
        // kick, clap, rim, closed hat, open hat, shaker, conga, bass
        { "Deep House", "house",
          { "House Kick", "House Clap", "Rim Shot", "Soft Closed Hat", "Deep Open Hat", "Shaker", "Low Conga", "Organ Bass" },
          { 0.95f, 0.82f, 0.66f, 0.68f, 0.68f, 0.6f, 0.68f, 0.88f } },
        // kick, snare, clap, closed hat, open hat, rim, 808 bass, riser
        { "Night Trap", "trap",
          { "Trap 808 Kick", "Trap Snare", "Trap Clap", "Trap Closed Hat", "Trap Open Hat", "Rim Click", "Trap 808 Bass", "Noise Riser" },
          { 0.92f, 0.85f, 0.8f, 0.66f, 0.66f, 0.66f, 0.9f, 0.62f } },
        // kick, snare, ghost snare, closed hat, ride, shaker, sub bass, fx
        { "Rolling DnB", "drum and bass",
          { "Tight DnB Kick", "Jungle Snare", "Ghost Snare", "Pedal Hat", "Jungle Ride", "Shaker", "Reese Bass", "Space Laser" },
          { 0.95f, 0.88f, 0.62f, 0.66f, 0.62f, 0.58f, 0.9f, 0.64f } },
        // kick, snare, closed hat, open hat, crash, low tom, cowbell, bass
        { "Breakbeat Funk", "breakbeat",
          { "Breakbeat Kick", "Funk Snare", "Dusty Closed Hat", "Dusty Open Hat", "Crash Cymbal", "Floor Tom", "Low Cowbell", "Funk Bass" },
          { 0.95f, 0.88f, 0.68f, 0.66f, 0.62f, 0.78f, 0.64f, 0.88f } },
        // kick, metal snare, clap, closed hat, metal perc, noise burst, tom, bass
        { "Industrial Forge", "industrial",
          { "Industrial Kick", "Metal Snare", "Industrial Clap", "Iron Hat", "Anvil Perc", "Noise Burst", "Metal Tom", "Grind Bass" },
          { 0.95f, 0.85f, 0.8f, 0.66f, 0.7f, 0.66f, 0.78f, 0.85f } },
        // kick, rim, clap, closed hat, tick, shaker, blip, sub bass
        { "Minimal Tick", "minimal",
          { "Tick Kick", "Rim Click", "Micro Clap", "Tick Hat", "Tick Perc", "Egg Shaker", "Glass Drop", "Sub Bass" },
          { 0.95f, 0.7f, 0.78f, 0.66f, 0.66f, 0.6f, 0.66f, 0.9f } },
        // kick, snare, clap, closed hat, open hat, ride, acid bass, second acid line
        { "Acid Line", "acid",
          { "FM Kick", "Gritty Snare", "Tape Clap", "Closed Hat", "Sizzle Hat", "FM Ride", "Acid Bass", "Acid Lead" },
          { 0.95f, 0.8f, 0.8f, 0.66f, 0.66f, 0.6f, 0.88f, 0.78f } },
        // kick, snare, clap, closed hat, open hat, low tom, high tom, synth stab
        { "Synth-Pop", "synth-pop",
          { "Pop Kick", "Gated Snare", "Pop Clap", "Pedal Hat", "Open Hat", "Syndrum Tom", "Gated Tom", "Pop Synth Stab" },
          { 0.95f, 0.88f, 0.78f, 0.66f, 0.64f, 0.78f, 0.78f, 0.82f } },
        // kick, rim snare, closed hat, open hat, perc, echo fx, bass, chord stab
        { "Dub Echo", "dub",
          { "Deep Dub Kick", "Cross Stick Snare", "Soft Closed Hat", "Phaser Hat", "Low Bongo", "Siren FX", "Dub Bass", "Dub Chord Stab" },
          { 0.92f, 0.8f, 0.66f, 0.64f, 0.68f, 0.62f, 0.95f, 0.76f } },
        // kick, snare, clap, closed hat, open hat, rim, bass, stab
        { "2-Step Garage", "UK garage",
          { "Garage Kick", "Shuffle Snare", "Garage Clap", "Shuffle Hat", "Deep Open Hat", "Rim Shot", "Wobble Bass", "Organ Stab" },
          { 0.95f, 0.84f, 0.8f, 0.68f, 0.64f, 0.66f, 0.9f, 0.76f } },
        // kick, low conga, high conga, bongo, clave, cowbell, shaker, timbale
        { "Latin Percussion", "Latin percussion",
          { "Surdo Kick", "Low Conga", "Conga Hi", "High Bongo", "Clave", "Cowbell", "Shaker", "Timbale" },
          { 0.85f, 0.85f, 0.84f, 0.8f, 0.7f, 0.66f, 0.62f, 0.76f } },
        // kick, snare, glitch click, closed hat, static, zap, blip, bass
        { "Glitch Circuit", "glitch",
          { "Crushed Kick", "Stutter Snare", "Glitch Click", "Bit Hat", "Vinyl Static", "Metal Zap", "FM Blip", "FM Bass" },
          { 0.95f, 0.85f, 0.68f, 0.66f, 0.62f, 0.68f, 0.66f, 0.88f } },
    };
}

} // namespace factory
