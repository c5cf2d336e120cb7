// The factory kits: which voices each one holds, in which slot, and how loud.
// The slot order is the groove's: its score addresses the slots by role.

#include "FactoryContent.h"

namespace factory
{

std::vector<Kit> kits()
{
    return {
        { "808 Boom", "hip hop",
          { "Boom Kick", "Crack Snare", "Wide Clap", "Closed Hat", "Open Hat", "Low Tom", "High Tom", "Cowbell" },
          { 0.8f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f } },
        { "Tight Techno", "techno",
          { "Punch Kick", "Tight Snare", "Dry Clap", "Closed Hat", "Open Hat", "Metal Ride", "Rim Click", "Transistor 2" },
          { 0.8f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f } },
        { "Broken Electro", "electro",
          { "Electro Kick", "Crack Snare", "Dry Clap", "Closed Hat", "Open Hat", "Conga Hi", "Laser Zap", "What" },
          { 0.8f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f } },
        { "Lo-Fi Percussion", "lo-fi",
          { "Dusty Kick", "Lo-Fi Snare", "Ghost Knock", "Closed Hat", "Clave", "Conga Hi", "Melodi", "Jazzy Base" },
          { 0.8f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f } },
        // kick, clap, rim, closed hat, open hat, shaker, conga, bass
        { "Deep House", "house",
          { "Punch Kick", "Dry Clap", "Rim Click", "Closed Hat", "Open Hat", "Static Crackle", "Conga Hi", "Sub Bass" },
          { 0.8f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f } },
        // kick, snare, clap, closed hat, open hat, rim, 808 bass, riser
        { "Night Trap", "trap",
          { "Boom Kick", "Crack Snare", "Wide Clap", "Closed Hat", "Open Hat", "Rim Click", "Sub Bass", "Noise Sweep" },
          { 0.8f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f } },
        // kick, snare, ghost snare, closed hat, ride, shaker, sub bass, fx
        { "Rolling DnB", "drum and bass",
          { "Punch Kick", "Crack Snare", "Tight Snare", "Closed Hat", "Metal Ride", "Static Crackle", "Sub Bass", "Laser Zap" },
          { 0.8f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f } },
        // kick, snare, closed hat, open hat, crash, low tom, cowbell, bass
        { "Breakbeat Funk", "breakbeat",
          { "Dusty Kick", "Crack Snare", "Closed Hat", "Open Hat", "Metal Ride", "Low Tom", "Cowbell", "Jazzy Base" },
          { 0.8f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f } },
        // kick, metal snare, clap, closed hat, metal perc, noise burst, tom, bass
        { "Industrial Forge", "industrial",
          { "Electro Kick", "Crack Snare", "Wide Clap", "Closed Hat", "Cowbell", "Static Crackle", "Low Tom", "Transistor 2" },
          { 0.8f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f } },
        // kick, rim, clap, closed hat, tick, shaker, blip, sub bass
        { "Minimal Tick", "minimal",
          { "Punch Kick", "Rim Click", "Dry Clap", "Closed Hat", "Clave", "Static Crackle", "Glass Drop", "Sub Bass" },
          { 0.8f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f } },
        // kick, snare, clap, closed hat, open hat, ride, acid bass, second acid line
        { "Acid Line", "acid",
          { "Punch Kick", "Tight Snare", "Dry Clap", "Closed Hat", "Open Hat", "Metal Ride", "Transistor 2", "What" },
          { 0.8f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f } },
        // kick, snare, clap, closed hat, open hat, low tom, high tom, synth stab
        { "Synth-Pop", "synth-pop",
          { "Electro Kick", "Crack Snare", "Wide Clap", "Closed Hat", "Open Hat", "Low Tom", "High Tom", "Melodi" },
          { 0.8f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f } },
        // kick, rim snare, closed hat, open hat, perc, echo fx, bass, chord stab
        { "Dub Echo", "dub",
          { "Boom Kick", "Rim Click", "Closed Hat", "Open Hat", "Conga Hi", "Laser Zap", "Sub Bass", "Melodi" },
          { 0.8f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f } },
        // kick, snare, clap, closed hat, open hat, rim, bass, stab
        { "2-Step Garage", "UK garage",
          { "Punch Kick", "Tight Snare", "Dry Clap", "Closed Hat", "Open Hat", "Rim Click", "Sub Bass", "What" },
          { 0.8f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f } },
        // kick, low conga, high conga, bongo, clave, cowbell, shaker, timbale
        { "Latin Percussion", "Latin percussion",
          { "Dusty Kick", "Low Tom", "Conga Hi", "High Tom", "Clave", "Cowbell", "Static Crackle", "Rim Click" },
          { 0.8f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f } },
        // kick, snare, glitch click, closed hat, static, zap, blip, bass
        { "Glitch Circuit", "glitch",
          { "Electro Kick", "Tight Snare", "Rim Click", "Closed Hat", "Static Crackle", "Laser Zap", "Glass Drop", "Transistor 2" },
          { 0.8f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f } },
    };
}

} // namespace factory
