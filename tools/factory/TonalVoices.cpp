// Basses and tonal sounds. Each sits on a named equal-tempered note (the
// README lists them) so that a kit's bass and its kick agree: every
// oscillator is at the note or a whole multiple of it, and pitch envelopes
// settle within a tenth of a second.

#include "FactoryContent.h"

namespace factory
{
namespace
{

// An upright-style pluck: a triangle with a soft octave sine above it, a
// filter that closes after the pluck and a touch of finger noise.
Voice jazzyBase()
{
    auto p = silentPatch();
    p.vco1Wave = kit::kWaveTriangle;
    p.vco1Level = 0.85f;
    p.vco1Freq = noteHz (38); // D2
    p.vco1PitchEg = 1.5f;
    p.vco1Decay = 0.012f;
    p.vco2Level = 0.25f;
    p.vco2Freq = noteHz (50);
    p.vcfCutoff = 420.0f;
    p.vcfEgAmount = 0.45f;
    p.vcfDecay = 0.12f;
    p.vcaDecay = 0.38f;
    p.clickLevel = 0.15f;
    p.clickTune = 1400.0f;
    p.clickDecay = 0.008f;
    return { "Jazzy Base", p, { 0.5f, 0.5f, 0.85f }, 0.527f };
}

// A glassy melodic pluck: a sine carrier with an octave partner frequency-
// modulated by it, so every sideband is a harmonic of the note.
Voice melodi()
{
    auto p = silentPatch();
    p.vco1Level = 0.6f;
    p.vco1Freq = noteHz (72); // C5
    p.vco2Level = 0.4f;
    p.vco2Freq = noteHz (84);
    p.fmAmount = 0.18f;
    p.vcaDecay = 0.3f;
    p.vcaEgAmount = 0.02f;
    return { "Melodi", p, { 0.5f, 0.5f, 0.8f }, 0.501f };
}

// A square through a resonant transistor ladder whose envelope snaps shut:
// the squelchy sequencer bass.
Voice transistor2()
{
    auto p = silentPatch();
    p.vco1Wave = kit::kWaveSquare;
    p.vco1Level = 0.75f;
    p.vco1Freq = noteHz (36); // C2
    p.vcfCutoff = 220.0f;
    p.vcfResonance = 0.62f;
    p.vcfEgAmount = 0.7f;
    p.vcfDecay = 0.16f;
    p.velVcfDecaySens = 0.2f;
    p.vcaDecay = 0.28f;
    p.preDrive = 1.8f;
    return { "Transistor 2", p, { 0.5f, 0.5f, 0.85f }, 0.384f };
}

// A talking stab: a resonant filter swept down through the vowel range
// over a bright square, with a held body from the "Untz" shape.
Voice what()
{
    auto p = silentPatch();
    p.vco1Wave = kit::kWaveSquare;
    p.vco1Level = 0.6f;
    p.vco1Freq = noteHz (52); // E3 over a quieter E2: the note is E2
    p.vco2Wave = kit::kWaveSquare;
    p.vco2Level = 0.25f;
    p.vco2Freq = noteHz (40);
    p.vcfCutoff = 380.0f;
    p.vcfResonance = 0.75f;
    p.vcfEgAmount = 0.8f;
    p.vcfDecay = 0.11f;
    p.vcaDecay = 0.16f;
    p.envelopeShape = 0.5f;
    return { "What", p, { 0.5f, 0.5f, 0.85f }, 0.543f };
}

Voice subBass()
{
    auto p = silentPatch();
    p.vco1Level = 0.95f;
    p.vco1Freq = noteHz (33); // A1
    p.vco1PitchEg = 2.0f;
    p.vco1Decay = 0.01f;
    p.vcaDecay = 0.5f;
    p.vcaEgAmount = 0.04f; // a 5 ms swell so the sine starts without a click
    p.postDrive = 1.6f;   // a little second harmonic to carry on small speakers
    return { "Sub Bass", p, { 0.5f, 0.5f, 0.85f }, 0.397f };
}

// A square and a sine an octave up, blunted by a low-pass and held by the
// "Untz" bend: the short organ bass of house.
Voice organBass()
{
    auto p = silentPatch();
    p.vco1Wave = kit::kWaveSquare;
    p.vco1Level = 0.5f;
    p.vco1Freq = noteHz (36); // C2
    p.vco2Level = 0.45f;
    p.vco2Freq = noteHz (48);
    p.vcfCutoff = 900.0f;
    p.vcaDecay = 0.2f;
    p.envelopeShape = 0.5f;
    return { "Organ Bass", p, { 0.5f, 0.5f, 0.85f }, 0.447f };
}

// The long trap bass: a sine held up for the bar, saturated so that it is
// heard on small speakers too.
Voice trap808Bass()
{
    auto p = silentPatch();
    p.vco1Level = 1.0f;
    p.vco1Freq = noteHz (34); // A#1
    p.vco1PitchEg = 5.0f;
    p.vco1Decay = 0.02f;
    p.vcaEgAmount = 0.02f;
    p.vcaDecay = 1.1f;
    p.envelopeShape = 0.4f;
    p.postDrive = 3.0f;
    return { "Trap 808 Bass", p, { 0.5f, 0.5f, 0.85f }, 0.287f };
}

// Two squares on one note, one frequency-modulating the other by an amount
// a slow LFO moves: the growling, shifting bass of drum and bass.
Voice reeseBass()
{
    auto p = silentPatch();
    p.vco1Wave = kit::kWaveSquare;
    p.vco1Level = 0.45f;
    p.vco1Freq = noteHz (38); // D2
    p.vco2Wave = kit::kWaveSquare;
    p.vco2Level = 0.45f;
    p.vco2Freq = noteHz (38);
    p.fmAmount = 0.15f;
    p.vcfCutoff = 700.0f;
    p.vcfResonance = 0.3f;
    p.vcaDecay = 0.6f;
    p.envelopeShape = 0.5f;
    p.lfoDest = kit::kLfoFmAmount;
    p.lfoRate = 0.7f;
    p.lfoAmount = 0.2f;
    return { "Reese Bass", p, { 0.5f, 0.5f, 0.85f }, 0.439f };
}

// A plucked triangle with a square an octave up, through a filter that
// closes fast: a slap bass for breaks.
Voice funkBass()
{
    auto p = silentPatch();
    p.vco1Wave = kit::kWaveTriangle;
    p.vco1Level = 0.8f;
    p.vco1Freq = noteHz (40); // E2
    p.vco2Wave = kit::kWaveSquare;
    p.vco2Level = 0.2f;
    p.vco2Freq = noteHz (52);
    p.vcfCutoff = 350.0f;
    p.vcfResonance = 0.35f;
    p.vcfEgAmount = 0.55f;
    p.vcfDecay = 0.08f;
    p.clickLevel = 0.2f;
    p.clickTune = 2000.0f;
    p.clickDecay = 0.005f;
    p.vcaDecay = 0.25f;
    return { "Funk Bass", p, { 0.5f, 0.5f, 0.85f }, 0.566f };
}

// A square hard-synced to a triangle core: the core turns once every two
// of its own cycles, so at A2 it holds the synced square on A1, while the
// square's pitch envelope sweeps the sync harmonics. Driven hard.
Voice grindBass()
{
    auto p = silentPatch();
    p.vco1Wave = kit::kWaveTriangle;
    p.vco1Level = 0.3f;
    p.vco1Freq = noteHz (45); // A2 core: the note is A1
    p.vco2Wave = kit::kWaveSquare;
    p.vco2Level = 0.6f;
    p.vco2Freq = 181.0f;
    p.vco2PitchEg = 12.0f;
    p.vco2Decay = 0.15f;
    p.hardSync = true;
    p.preDrive = 6.0f;
    p.vcfCutoff = 1500.0f;
    p.vcfEgAmount = 0.4f;
    p.vcfDecay = 0.1f;
    p.vcaDecay = 0.3f;
    return { "Grind Bass", p, { 0.5f, 0.5f, 0.85f }, 0.38f };
}

// A square into a nearly self-oscillating ladder with a deep envelope.
Voice acidBass()
{
    auto p = silentPatch();
    p.vco1Wave = kit::kWaveSquare;
    p.vco1Level = 0.7f;
    p.vco1Freq = noteHz (41); // F2
    p.vcfCutoff = 180.0f;
    p.vcfResonance = 0.85f;
    p.vcfEgAmount = 0.85f;
    p.vcfDecay = 0.2f;
    p.preDrive = 2.5f;
    p.vcaDecay = 0.2f;
    p.envelopeShape = 0.3f;
    return { "Acid Bass", p, { 0.5f, 0.5f, 0.85f }, 0.386f };
}

// The second acid line an octave and more up, its cutoff swung by a
// tempo-synced LFO so the pattern breathes.
Voice acidLead()
{
    auto p = silentPatch();
    p.vco1Wave = kit::kWaveSquare;
    p.vco1Level = 0.6f;
    p.vco1Freq = noteHz (53); // F3
    p.vco2Wave = kit::kWaveTriangle;
    p.vco2Level = 0.3f;
    p.vco2Freq = noteHz (65);
    p.vcfCutoff = 500.0f;
    p.vcfResonance = 0.8f;
    p.vcfEgAmount = 0.6f;
    p.vcfDecay = 0.15f;
    p.vcaDecay = 0.3f;
    p.lfoDest = kit::kLfoCutoff;
    p.lfoSync = true;
    p.lfoRate = 0.25f; // one cycle a bar
    p.lfoAmount = 0.15f;
    return { "Acid Lead", p, { 0.5f, 0.5f, 0.85f }, 0.546f };
}

// Two squares an octave apart, a short swell and a filter that opens and
// closes: the brassy stab of synth-pop.
Voice popSynthStab()
{
    auto p = silentPatch();
    p.vco1Wave = kit::kWaveSquare;
    p.vco1Level = 0.5f;
    p.vco1Freq = noteHz (60); // C4
    p.vco2Wave = kit::kWaveSquare;
    p.vco2Level = 0.35f;
    p.vco2Freq = noteHz (72);
    p.vcfCutoff = 1500.0f;
    p.vcfEgAmount = 0.5f;
    p.vcfDecay = 0.15f;
    p.vcaEgAmount = 0.05f;
    p.vcaDecay = 0.25f;
    return { "Pop Synth Stab", p, { 0.5f, 0.5f, 0.85f }, 0.462f };
}

// Deep and round, with a slow attack and a long hold: the dub bass.
Voice dubBass()
{
    auto p = silentPatch();
    p.vco1Wave = kit::kWaveTriangle;
    p.vco1Level = 0.95f;
    p.vco1Freq = noteHz (35); // B1
    p.vcaEgAmount = 0.08f;
    p.vcfCutoff = 300.0f;
    p.vcfResonance = 0.2f;
    p.vcaDecay = 0.7f;
    p.envelopeShape = 0.6f;
    return { "Dub Bass", p, { 0.5f, 0.5f, 0.85f }, 0.602f };
}

// A square with its twelfth (three times the note) through a resonant
// filter a slow LFO moves: the offbeat chord of dub, made for echoes.
Voice dubChordStab()
{
    auto p = silentPatch();
    p.vco1Wave = kit::kWaveSquare;
    p.vco1Level = 0.5f;
    p.vco1Freq = noteHz (59); // B3, over the dub bass's B1
    p.vco2Wave = kit::kWaveSquare;
    p.vco2Level = 0.3f;
    p.vco2Freq = 3.0f * noteHz (59);
    p.vcfCutoff = 1200.0f;
    p.vcfResonance = 0.5f;
    p.vcfEgAmount = 0.3f;
    p.vcfDecay = 0.08f;
    p.vcaDecay = 0.3f;
    p.lfoDest = kit::kLfoCutoff;
    p.lfoRate = 0.5f;
    p.lfoAmount = 0.1f;
    return { "Dub Chord Stab", p, { 0.5f, 0.5f, 0.85f }, 0.527f };
}

// A square and its sine through a resonant low-pass that a tempo-synced
// triangle opens and closes on every beat: the wobbling bass of two-step
// garage. (A faster wobble bends the pitch heard: the filter's phase moves.)
Voice wobbleBass()
{
    auto p = silentPatch();
    p.vco1Wave = kit::kWaveSquare;
    p.vco1Level = 0.6f;
    p.vco1Freq = noteHz (38); // D2
    p.vco2Level = 0.4f;
    p.vco2Freq = noteHz (38);
    p.vcfCutoff = 1200.0f;
    p.vcfResonance = 0.55f;
    p.vcaDecay = 0.5f;
    p.envelopeShape = 0.7f;
    p.lfoDest = kit::kLfoCutoff;
    p.lfoSync = true;
    p.lfoRetrig = true;
    p.lfoRate = 1.0f; // quarter notes
    p.lfoAmount = 0.18f;
    return { "Wobble Bass", p, { 0.5f, 0.5f, 0.85f }, 0.42f };
}

// A square and a sine an octave up, held and cut: a short organ chord hit.
Voice organStab()
{
    auto p = silentPatch();
    p.vco1Wave = kit::kWaveSquare;
    p.vco1Level = 0.4f;
    p.vco1Freq = noteHz (62); // D4
    p.vco2Level = 0.45f;
    p.vco2Freq = noteHz (74);
    p.vcfCutoff = 3000.0f;
    p.vcaDecay = 0.18f;
    p.envelopeShape = 0.8f;
    return { "Organ Stab", p, { 0.5f, 0.5f, 0.85f }, 0.479f };
}

// A sine carrier frequency-modulated by its octave, the depth drawn anew by
// a sample-and-hold LFO at every hit and held for the note: each note of a
// line a new timbre.
Voice fmBass()
{
    auto p = silentPatch();
    p.vco1Level = 0.0f;
    p.vco1Freq = noteHz (48);
    p.vco2Level = 1.0f;
    p.vco2Freq = noteHz (36); // C2
    p.fmAmount = 0.45f;
    p.vcaDecay = 0.25f;
    p.lfoWave = kit::kLfoSampleHold;
    p.lfoDest = kit::kLfoFmAmount;
    p.lfoSync = true;
    p.lfoRetrig = true;
    p.lfoRate = 0.25f; // one value a bar, longer than any note
    p.lfoAmount = 0.2f;
    return { "FM Bass", p, { 0.5f, 0.5f, 0.85f }, 0.519f };
}

// A square hard-synced to a triangle core an octave up; the synced square's
// pitch envelope sweeps the harmonics, not the note.
Voice syncLead()
{
    auto p = silentPatch();
    p.vco1Wave = kit::kWaveTriangle;
    p.vco1Level = 0.2f;
    p.vco1Freq = noteHz (69); // A4 core: the note is A3
    p.vco2Wave = kit::kWaveSquare;
    p.vco2Level = 0.6f;
    p.vco2Freq = 800.0f;
    p.vco2PitchEg = 7.0f;
    p.vco2Decay = 0.3f;
    p.hardSync = true;
    p.vcfCutoff = 5000.0f;
    p.vcaDecay = 0.5f;
    return { "Sync Lead", p, { 0.5f, 0.5f, 0.85f }, 0.528f };
}

// A sine with its twelfth frequency-modulated onto it, a soft swell and a
// long ring; the overtone trembles with a triangle LFO on its level.
Voice chimeLead()
{
    auto p = silentPatch();
    p.vco1Level = 0.7f;
    p.vco1Freq = noteHz (76); // E5
    p.vco2Level = 0.3f;
    p.vco2Freq = 3.0f * noteHz (76);
    p.fmAmount = 0.35f;
    p.vcaEgAmount = 0.1f;
    p.vcaDecay = 0.6f;
    p.envelopeShape = -0.3f;
    p.lfoDest = kit::kLfoVco2Level;
    p.lfoRate = 5.0f;
    p.lfoAmount = 0.2f;
    return { "Chime Lead", p, { 0.5f, 0.5f, 0.8f }, 0.487f };
}

} // namespace

std::vector<Voice> tonalVoices()
{
    return {
        jazzyBase(), melodi(), transistor2(), what(), subBass(), organBass(), trap808Bass(), reeseBass(), funkBass(), grindBass(),
        acidBass(), acidLead(), popSynthStab(), dubBass(), dubChordStab(), wobbleBass(), organStab(), fmBass(), syncLead(), chimeLead(),
    };
}

} // namespace factory
