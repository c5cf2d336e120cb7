#include "VoiceBank.h"

#include "ChannelDrive.h"
#include "FastMath.h"
#include "LadderLanes.h"
#include "LaneMath.h"

#include <algorithm>
#include <cmath>

namespace kit
{
namespace
{

using lanes::Float4;

static_assert (kBankVoices == LadderLanes::kLanes);
static_assert (kBankVoices == FrameLanes::kLanes);
static_assert (kBankVoices % 4 == 0);

// One sample's values of the bank's channels, voice v in lane v. Every lane
// is written each sample (a voice that does not run gets finite values that
// are never read), so the arrays are left uninitialised rather than cleared
// as a whole.
struct SampleLanes
{
    alignas (16) float main[kBankVoices];
    alignas (16) float amplitude[kBankVoices];
    alignas (16) float noiseBypass[kBankVoices];
    alignas (16) float clickBypass[kBankVoices];
    alignas (16) float gain[kBankVoices];
    alignas (16) float baseCutoff[kBankVoices];
    alignas (16) float baseResonance[kBankVoices];
    alignas (16) float vco1Level[kBankVoices];
    alignas (16) float vco2Level[kBankVoices];
    alignas (16) float preDriveControl[kBankVoices];
    alignas (16) float postDriveControl[kBankVoices];
    alignas (16) float filterEnvelope[kBankVoices];
    alignas (16) float cutoff[kBankVoices];
    alignas (16) float resonance[kBankVoices];
    alignas (16) float preNormalisation[kBankVoices];
    alignas (16) float driven[kBankVoices];
    alignas (16) float filtered[kBankVoices];
    alignas (16) float tail[kBankVoices];
    alignas (16) float postNormalisation[kBankVoices];
    float tailGain[kBankVoices];
    float tailInput[kBankVoices];
    std::uint32_t tails;

    // The frame of the voices, and what the channel takes over from it
    // where the frame lanes hold it (lanes that do not run hold finite
    // values there, which are never read).
    FrameLanes::Frame frame;
    const float* envelopeAmount;
    const float* cutoffOffset;
    const float* resonanceOffset;
    const float* noiseModulation;
    const float* framePreDrive;
    const float* postDrive;
    const float* whiteNoise;
};

// The voices' frames: their own parts (pulses and LFO, oscillators, noise
// and click) voice by voice, the envelopes, ramps and smoothing in lanes
// around them.
KIT_LANE_INLINE void renderFrames (std::array<KitVoice, kBankVoices>& voices, FrameLanes& frames, std::uint32_t mask, SampleLanes& c) noexcept
{
    lanes::forEachBit (mask, [&] (size_t v)
    {
        voices[v].setChannelControls (c.vco1Level[v], c.vco2Level[v], c.preDriveControl[v], c.postDriveControl[v]);
        voices[v].beginFrame();
        frames.gather (voices[v], static_cast<int> (v));
    });

    const std::uint32_t sounding = frames.soundingLanes (mask);
    auto& frame = c.frame;
    std::fill (std::begin (frame.oscillators), std::end (frame.oscillators), 0.0f);
    std::fill (std::begin (frame.white), std::end (frame.white), 0.0f);
    std::fill (std::begin (frame.click), std::end (frame.click), 0.0f);
    frames.beginFrame (mask, sounding, frame);

    // Tail inputs and gains are read only for the voices flagged in tails.
    std::fill (std::begin (c.tail), std::end (c.tail), 0.0f);
    c.tails = KitVoice::renderGeneratorLanes (voices.data(), mask, sounding,
                                              { frame.f1, frame.f2, frame.frequency2, frame.fm, frame.oscillators, frame.white, frame.click,
                                                c.tailInput, c.tailGain });

    frames.finishFrame (mask, sounding, frame, { c.main, c.amplitude, c.noiseBypass, c.clickBypass, c.filterEnvelope });
    lanes::forEachBit (mask, [&] (size_t v) { frames.publishLevel (voices[v], static_cast<int> (v)); });

    c.envelopeAmount = frames.filterEnvelopeAmount;
    c.cutoffOffset = frames.cutoffOffset;
    c.resonanceOffset = frames.resonanceOffset;
    c.noiseModulation = frames.noiseModulation;
    c.framePreDrive = frames.preDrive;
    c.postDrive = frames.postDrive;
    c.whiteNoise = frame.white;
}

// The 10 ms ramps of the running channels; the drives stay within 1..10.
KIT_LANE_INLINE void advanceRamps (ChannelLanes& state, std::uint32_t mask, SampleLanes& c) noexcept
{
    state.vco1Level.next (mask, c.vco1Level);
    state.vco2Level.next (mask, c.vco2Level);
    state.preDrive.next (mask, c.preDriveControl);
    state.postDrive.next (mask, c.postDriveControl);
    state.cutoff.next (mask, c.baseCutoff);
    state.resonance.next (mask, c.baseResonance);
    state.gain.next (mask, c.gain);
    for (int o = 0; o < kBankVoices; o += 4)
    {
        const Float4 lowest = lanes::broadcast (1.0f);
        const Float4 highest = lanes::broadcast (10.0f);
        lanes::store (c.preDriveControl + o, lanes::clamp (lanes::load (c.preDriveControl + o), lowest, highest));
        lanes::store (c.postDriveControl + o, lanes::clamp (lanes::load (c.postDriveControl + o), lowest, highest));
    }
}

// The pre-drive product of the running channels (the previous one is kept
// for the tail) and 1 / tanh of both drives where they bend the signal.
KIT_LANE_INLINE void updateDrives (ChannelLanes& state, std::uint32_t mask, SampleLanes& c) noexcept
{
    // 1 / tanh of each drive that bends the signal, kept with the drive it
    // was computed for: the library tanh runs only where a drive moved.
    const Float4 bends = lanes::broadcast (1.01f);
    const Float4 zero = lanes::broadcast (0.0f);
    std::uint32_t stale = 0;
    for (int o = 0; o < kBankVoices; o += 4)
    {
        const lanes::Mask4 running = lanes::maskOfBits (mask, o);
        const Float4 previous = lanes::load (state.preDriveProduct + o);
        lanes::store (state.previousPreDriveProduct + o, lanes::select (running, previous, lanes::load (state.previousPreDriveProduct + o)));
        const Float4 product = lanes::select (running, lanes::load (state.preTrim + o) * lanes::load (c.framePreDrive + o), previous);
        lanes::store (state.preDriveProduct + o, product);
        const Float4 post = lanes::load (c.postDrive + o);
        stale |= lanes::bitsOfMask (running & (product > bends) & (product != lanes::load (state.preDriveNormalisedFor + o)), o);
        stale |= lanes::bitsOfMask (running & (post > bends) & (post != lanes::load (state.postDriveNormalisedFor + o)), o) << kBankVoices;
    }
    lanes::forEachBit (stale, [&] (size_t bit)
    {
        const size_t v = bit % kBankVoices;
        if (bit < kBankVoices)
            driveNormalisation (state.preDriveProduct[v], state.preDriveNormalisedFor[v], state.preDriveNormalisation[v]);
        else
            driveNormalisation (c.postDrive[v], state.postDriveNormalisedFor[v], state.postDriveNormalisation[v]);
    });
    for (int o = 0; o < kBankVoices; o += 4)
    {
        lanes::store (c.preNormalisation + o, lanes::select (lanes::load (state.preDriveProduct + o) > bends, lanes::load (state.preDriveNormalisation + o), zero));
        lanes::store (c.postNormalisation + o, lanes::select (lanes::load (c.postDrive + o) > bends, lanes::load (state.postDriveNormalisation + o), zero));
    }
}

// The cutoff each voice's filter follows this sample: the ramp, moved by the
// LFO, the noise modulation and the filter envelope.
KIT_LANE_INLINE void computeCutoffs (SampleLanes& c) noexcept
{
    const Float4 zero = lanes::broadcast (0.0f);
    const Float4 lowest = lanes::broadcast (20.0f);
    const Float4 highest = lanes::broadcast (20000.0f);
    for (int o = 0; o < kBankVoices; o += 4)
    {
        // The exponentials are left out where no lane takes them.
        Float4 cutoff = lanes::load (c.baseCutoff + o);
        const Float4 offset = lanes::load (c.cutoffOffset + o);
        const lanes::Mask4 offsetLanes = offset != zero;
        if (lanes::any (offsetLanes))
            cutoff = lanes::select (offsetLanes, lanes::clamp (cutoff * lanes::exp2 (2.0f * offset), lowest, highest), cutoff);

        const Float4 e = lanes::load (c.envelopeAmount + o);
        const Float4 amount = e * lanes::absolute (e);
        const Float4 envelopeTerm = amount * lanes::load (c.filterEnvelope + o) * lanes::select (amount >= zero, lanes::broadcast (8500.0f), cutoff - 20.0f);
        const Float4 modulation = lanes::load (c.noiseModulation + o);
        const lanes::Mask4 modulatedLanes = modulation > zero;
        const Float4 noiseTerm = lanes::any (modulatedLanes)
                                     ? lanes::select (modulatedLanes, cutoff * lanes::exp2 (4.0f * modulation * lanes::load (c.whiteNoise + o)), cutoff)
                                     : cutoff;
        lanes::store (c.cutoff + o, lanes::clamp (noiseTerm + envelopeTerm, lowest, highest));
    }
}

// lanes::drive, without the tanh where every lane is a plain gain.
KIT_LANE_INLINE Float4 driveIfNeeded (Float4 x, Float4 amount, Float4 normalisation) noexcept
{
    return lanes::any (amount > lanes::broadcast (1.01f)) ? lanes::drive (x, amount, normalisation) : amount * x;
}

KIT_LANE_INLINE void driveLanes (const float* input, const float* amount, const float* normalisation, float* output) noexcept
{
    for (int o = 0; o < kBankVoices; o += 4)
        lanes::store (output + o, driveIfNeeded (lanes::load (input + o), lanes::load (amount + o), lanes::load (normalisation + o)));
}

// The filters follow their cutoff and resonance where these moved; a
// resonance that drops out of self-oscillation, or a high-pass, ends the
// priming.
KIT_LANE_INLINE void updateFilters (ChannelLanes& state, std::uint32_t mask, SampleLanes& c) noexcept
{
    std::uint32_t cutoffChanged = 0, resonanceChanged = 0;
    for (int o = 0; o < kBankVoices; o += 4)
    {
        const lanes::Mask4 running = lanes::maskOfBits (mask, o);
        const Float4 cutoff = lanes::load (c.cutoff + o);
        const Float4 lastCutoff = lanes::load (state.lastCutoff + o);
        const lanes::Mask4 newCutoff = running & (cutoff != lastCutoff);
        lanes::store (state.lastCutoff + o, lanes::select (newCutoff, cutoff, lastCutoff));
        cutoffChanged |= lanes::bitsOfMask (newCutoff, o);

        const Float4 offset = lanes::load (c.resonanceOffset + o);
        Float4 resonance = lanes::load (c.baseResonance + o);
        resonance = lanes::select (offset != lanes::broadcast (0.0f),
                                   lanes::clamp (resonance + 0.5f * offset, lanes::broadcast (0.0f), lanes::broadcast (1.0f)), resonance);
        lanes::store (c.resonance + o, resonance);
        const Float4 lastResonance = lanes::load (state.lastResonance + o);
        const lanes::Mask4 newResonance = running & (resonance != lastResonance);
        lanes::store (state.lastResonance + o, lanes::select (newResonance, resonance, lastResonance));
        resonanceChanged |= lanes::bitsOfMask (newResonance, o);
    }
    if (cutoffChanged != 0)
        state.filters.setCutoffs (c.cutoff, cutoffChanged);
    if (resonanceChanged != 0)
        state.filters.setResonances (c.resonance, resonanceChanged);

    for (int o = 0; o < kBankVoices; o += 4)
    {
        const lanes::Mask4 running = lanes::maskOfBits (mask, o);
        const lanes::Mask4 released = running & ((lanes::load (c.resonance + o) <= lanes::broadcast (0.9f)) | state.filters.highPassLanes (o));
        lanes::storeMask (state.primed + o, lanes::loadMask (state.primed + o) & ~released);
    }
}

// The volume glides toward its target and a running choke fade moves on;
// both scale the running channels' samples.
KIT_LANE_INLINE void applyVolumeAndChoke (ChannelLanes& state, std::uint32_t mask, const float* sample, float* out) noexcept
{
    for (int o = 0; o < kBankVoices; o += 4)
    {
        const lanes::Mask4 running = lanes::maskOfBits (mask, o);
        const Float4 volume = lanes::load (state.volume + o);
        const Float4 glided = volume + (lanes::load (state.volumeTarget + o) - volume) * lanes::load (state.volumeCoefficient + o);
        const Float4 nextVolume = lanes::select (running, glided, volume);
        lanes::store (state.volume + o, nextVolume);

        Float4 level = lanes::load (state.chokeLevel + o);
        const lanes::Mask4 fading = running & lanes::loadMask (state.choking + o);
        if (lanes::any (fading))
        {
            const Float4 coefficient = lanes::load (state.chokeCoefficient + o);
            const Float4 target = lanes::load (state.chokeTarget + o);
            const Float4 nextTarget = target * coefficient;
            const Float4 nextLevel = (level - nextTarget) * coefficient + nextTarget;
            const lanes::Mask4 finished = fading & (nextLevel <= lanes::broadcast (0.0001f));
            const Float4 zero = lanes::broadcast (0.0f);
            level = lanes::select (fading, lanes::select (finished, zero, nextLevel), level);
            lanes::store (state.chokeLevel + o, level);
            lanes::store (state.chokeTarget + o, lanes::select (fading, lanes::select (finished, zero, nextTarget), target));
            lanes::storeMask (state.choking + o, lanes::loadMask (state.choking + o) & ~finished);
        }
        lanes::store (out + o, lanes::select (running, lanes::load (sample + o) * level * nextVolume, lanes::broadcast (0.0f)));
    }
}

} // namespace

VoiceBank::Channel VoiceBank::channel (size_t v) noexcept
{
    const std::uint32_t bit = 1u << v;
    if ((lanesAhead & bit) != 0)
    {
        lanes.store (filters[v], runtimes[v], static_cast<int> (v));
        frames.store (voices[v], static_cast<int> (v));
        lanesAhead &= ~bit;
    }
    objectsAhead |= bit;
    return { voices[v], filters[v], runtimes[v] };
}

void VoiceBank::setVolumeTarget (size_t v, float target) noexcept
{
    // Both copies, whichever of them the next hand-over keeps.
    lanes.volumeTarget[v] = target;
    runtimes[v].volumeTarget = target;
}

KIT_LANE_CLONES void VoiceBank::render (std::uint32_t activeMask, float* out) noexcept
{
    for (size_t v = 0; objectsAhead != 0 && v < kBankVoices; ++v)
        if ((objectsAhead & (1u << v)) != 0)
        {
            lanes.load (filters[v], runtimes[v], static_cast<int> (v));
            frames.load (voices[v], static_cast<int> (v));
        }
    objectsAhead = 0;

    if (activeMask == 0)
    {
        std::fill (out, out + kBankVoices, 0.0f);
        return;
    }
    lanesAhead |= activeMask;

    SampleLanes c;
    advanceRamps (lanes, activeMask, c);
    renderFrames (voices, frames, activeMask, c);

    computeCutoffs (c);
    updateFilters (lanes, activeMask, c);
    updateDrives (lanes, activeMask, c);
    driveLanes (c.main, lanes.preDriveProduct, c.preNormalisation, c.driven);

    // Noise keeps a nearly self-oscillating low-pass ringing; it comes from
    // each filter's own generator.
    lanes::forEachBit (activeMask & lanes.filters.noisyLanes(), [&] (size_t v)
    { c.driven[v] = filters[v].injectNoise (c.driven[v], lanes.filters.noiseAmount (static_cast<int> (v))); });
    lanes.filters.process (c.driven, activeMask, c.filtered);

    // The tail of a retriggered hit lasts 3 ms; it stays per voice.
    lanes::forEachBit (activeMask & c.tails, [&] (size_t v)
    {
        auto& runtime = runtimes[v];
        const float tailDriven = drive (c.tailInput[v], lanes.previousPreDriveProduct[v], runtime.tailDriveNormalisedFor, runtime.tailDriveNormalisation);
        c.tail[v] = runtime.tailFilter.process (tailDriven) * c.tailGain[v];
    });

    alignas (16) float sample[kBankVoices];
    for (int o = 0; o < kBankVoices; o += 4)
    {
        Float4 s = (lanes::load (c.filtered + o) + lanes::load (c.noiseBypass + o)) * lanes::load (c.amplitude + o)
                   + lanes::load (c.clickBypass + o) + lanes::load (c.tail + o);
        s *= lanes::load (c.gain + o);
        const Float4 post = lanes::load (c.postDrive + o);
        const lanes::Mask4 drivenLanes = post > lanes::broadcast (1.01f);
        if (lanes::any (drivenLanes))
            s = lanes::select (drivenLanes, lanes::drive (s, post, lanes::load (c.postNormalisation + o)), s);
        lanes::store (sample + o, s);
    }
    applyVolumeAndChoke (lanes, activeMask, sample, out);
}

} // namespace kit
