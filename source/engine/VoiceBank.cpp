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

static_assert (kBankVoices == LadderLanes::kLanes);
static_assert (kBankVoices == FrameLanes::kLanes);
static_assert (kBankVoices % 4 == 0);
static_assert (VoiceBank::kMaxPendingSamples <= OscHistory::kMaxRunFrames);

// One sample's values of the bank's voices that its channels do not take
// over (those go straight into the sample's BankSampleInputs), voice v in
// lane v. Every lane is written each sample (a voice that does not run gets
// finite values that are never read), so the arrays are left uninitialised
// rather than cleared as a whole.
struct SampleLanes
{
    alignas (32) float baseCutoff[kBankVoices];
    alignas (32) float baseResonance[kBankVoices];
    alignas (32) float vco1Level[kBankVoices];
    alignas (32) float vco2Level[kBankVoices];
    alignas (32) float preDriveControl[kBankVoices];
    alignas (32) float postDriveControl[kBankVoices];
    alignas (32) float filterEnvelope[kBankVoices];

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

// The voices' frames up to their oscillators: their own parts (pulses and
// LFO, noise and click) voice by voice, the envelopes, ramps and smoothing
// in lanes around them; the oscillators' inputs go to o.
template <typename V>
KIT_LANE_INLINE void renderFrames (std::array<KitVoice, kBankVoices>& voices, FrameLanes& frames, std::uint32_t mask, std::uint32_t& frameWork,
                                   SampleLanes& c, BankSampleInputs& p, OscillatorSample& o) noexcept
{
    const std::uint32_t moved = frames.movedChannelControls<V> (mask, c.vco1Level, c.vco2Level, c.preDriveControl, c.postDriveControl);
    lanes::forEachBit (moved, [&] (size_t v)
    { voices[v].setChannelControls (c.vco1Level[v], c.vco2Level[v], c.preDriveControl[v], c.postDriveControl[v]); });

    // Whether a voice sounds rests on its envelope's level from the frame
    // before; the white noise is drawn only for those that do.
    const std::uint32_t sounding = frames.soundingLanes (mask);
    auto& frame = c.frame;
    frames.noise.draw (sounding, frame.white);
    std::fill (std::begin (frame.click), std::end (frame.click), 0.0f);

    // The voices' own parts of the frame (click pulses, LFO, the values
    // they move) run voice by voice, for the voices that have any: between
    // hits most voices have none. A running click pulse draws its noise
    // after the frame's white noise.
    lanes::forEachBit (mask & (frameWork | moved), [&] (size_t v)
    {
        auto& voice = voices[v];
        voice.beginFrame();
        frames.gather (voice, static_cast<int> (v));
        if (voice.clickRunning())
            frame.click[v] = voice.renderClick (voice.clickDrawsNoise() ? frames.noise.next (v) : 0.0f);
        const std::uint32_t bit = 1u << v;
        frameWork = voice.needsFrameWork() ? frameWork | bit : frameWork & ~bit;
    });
    for (int l = 0; l < kBankVoices; l += lanes::widthOf<V>)
    {
        lanes::store (o.vco1Level + l, lanes::load<V> (frames.vco1Level + l));
        lanes::store (o.vco2Level + l, lanes::load<V> (frames.vco2Level + l));
    }
    frames.beginFrame<V> (mask, sounding, frame);
    frames.finishFrame<V> (mask, sounding, frame, { p.noiseIntoFilter, p.clickIntoFilter, p.amplitude, p.noiseBypass, p.clickBypass, c.filterEnvelope });
    lanes::forEachBit (mask, [&] (size_t v) { frames.publishLevel (voices[v], static_cast<int> (v)); });

    // The frame's pitches are only worked out where a voice sounds.
    const V zero = lanes::broadcast<V> (0.0f);
    const bool pitched = sounding != 0;
    std::uint32_t heard = 0;
    for (int l = 0; l < kBankVoices; l += lanes::widthOf<V>)
    {
        const V fm = pitched ? lanes::load<V> (frame.fm + l) : zero;
        lanes::store (o.f1 + l, pitched ? lanes::load<V> (frame.f1 + l) : zero);
        lanes::store (o.f2 + l, pitched ? lanes::load<V> (frame.f2 + l) : zero);
        lanes::store (o.frequency2 + l, pitched ? lanes::load<V> (frame.frequency2 + l) : zero);
        lanes::store (o.fm + l, fm);
        lanes::store (o.oscillators + l, zero);
        heard |= lanes::bitsOfMask ((fm != zero) | (lanes::load<V> (o.vco1Level + l) != zero), l);
    }
    o.running = mask;
    o.sounding = sounding;
    o.vco1Heard = heard & sounding;
    o.tails = 0;

    c.envelopeAmount = frames.filterEnvelopeAmount;
    c.cutoffOffset = frames.cutoffOffset;
    c.resonanceOffset = frames.resonanceOffset;
    c.noiseModulation = frames.noiseModulation;
    c.framePreDrive = frames.preDrive;
    c.postDrive = frames.postDrive;
    c.whiteNoise = frame.white;
}

// The 10 ms ramps of the running channels; the drives stay within 1..10.
template <typename V>
KIT_LANE_INLINE void advanceRamps (ChannelLanes& state, std::uint32_t mask, SampleLanes& c, BankSampleInputs& p) noexcept
{
    state.vco1Level.next<V> (mask, c.vco1Level);
    state.vco2Level.next<V> (mask, c.vco2Level);
    state.preDrive.next<V> (mask, c.preDriveControl);
    state.postDrive.next<V> (mask, c.postDriveControl);
    state.cutoff.next<V> (mask, c.baseCutoff);
    state.resonance.next<V> (mask, c.baseResonance);
    state.gain.next<V> (mask, p.gain);
    for (int o = 0; o < kBankVoices; o += lanes::widthOf<V>)
    {
        const V lowest = lanes::broadcast<V> (1.0f);
        const V highest = lanes::broadcast<V> (10.0f);
        lanes::store (c.preDriveControl + o, lanes::clamp (lanes::load<V> (c.preDriveControl + o), lowest, highest));
        lanes::store (c.postDriveControl + o, lanes::clamp (lanes::load<V> (c.postDriveControl + o), lowest, highest));
    }
}

// The pre-drive product of the running channels (the previous one is kept
// for the tail) and 1 / tanh of both drives where they bend the signal.
template <typename V>
KIT_LANE_INLINE void updateDrives (ChannelLanes& state, std::uint32_t mask, const BankSampleInputs& p, float* preNormalisation, float* postNormalisation) noexcept
{
    // 1 / tanh of each drive that bends the signal, kept with the drive it
    // was computed for: the library tanh runs only where a drive moved.
    const V bends = lanes::broadcast<V> (1.01f);
    const V zero = lanes::broadcast<V> (0.0f);
    std::uint32_t stale = 0;
    for (int o = 0; o < kBankVoices; o += lanes::widthOf<V>)
    {
        const lanes::MaskOf<V> running = lanes::maskOfBits<V> (mask, o);
        const V previous = lanes::load<V> (state.preDriveProduct + o);
        lanes::store (state.previousPreDriveProduct + o, lanes::select (running, previous, lanes::load<V> (state.previousPreDriveProduct + o)));
        const V product = lanes::select (running, lanes::load<V> (state.preTrim + o) * lanes::load<V> (p.preDrive + o), previous);
        lanes::store (state.preDriveProduct + o, product);
        const V post = lanes::load<V> (p.postDrive + o);
        stale |= lanes::bitsOfMask (running & (product > bends) & (product != lanes::load<V> (state.preDriveNormalisedFor + o)), o);
        stale |= lanes::bitsOfMask (running & (post > bends) & (post != lanes::load<V> (state.postDriveNormalisedFor + o)), o) << kBankVoices;
    }
    lanes::forEachBit (stale, [&] (size_t bit)
    {
        const size_t v = bit % kBankVoices;
        if (bit < kBankVoices)
            driveNormalisation (state.preDriveProduct[v], state.preDriveNormalisedFor[v], state.preDriveNormalisation[v]);
        else
            driveNormalisation (p.postDrive[v], state.postDriveNormalisedFor[v], state.postDriveNormalisation[v]);
    });
    for (int o = 0; o < kBankVoices; o += lanes::widthOf<V>)
    {
        lanes::store (preNormalisation + o, lanes::select (lanes::load<V> (state.preDriveProduct + o) > bends, lanes::load<V> (state.preDriveNormalisation + o), zero));
        lanes::store (postNormalisation + o, lanes::select (lanes::load<V> (p.postDrive + o) > bends, lanes::load<V> (state.postDriveNormalisation + o), zero));
    }
}

// The cutoff each voice's filter follows this sample: the ramp, moved by the
// LFO, the noise modulation and the filter envelope; and the resonance: the
// ramp, moved by the LFO.
template <typename V>
KIT_LANE_INLINE void computeCutoffs (const SampleLanes& c, BankSampleInputs& p) noexcept
{
    const V zero = lanes::broadcast<V> (0.0f);
    const V lowest = lanes::broadcast<V> (20.0f);
    const V highest = lanes::broadcast<V> (20000.0f);
    for (int o = 0; o < kBankVoices; o += lanes::widthOf<V>)
    {
        // The exponentials are left out where no lane takes them.
        V cutoff = lanes::load<V> (c.baseCutoff + o);
        const V offset = lanes::load<V> (c.cutoffOffset + o);
        const lanes::MaskOf<V> offsetLanes = offset != zero;
        if (lanes::any (offsetLanes))
            cutoff = lanes::select (offsetLanes, lanes::clamp (cutoff * lanes::exp2 (2.0f * offset), lowest, highest), cutoff);

        const V e = lanes::load<V> (c.envelopeAmount + o);
        const V amount = e * lanes::absolute (e);
        const V envelopeTerm = amount * lanes::load<V> (c.filterEnvelope + o) * lanes::select (amount >= zero, lanes::broadcast<V> (8500.0f), cutoff - 20.0f);
        const V modulation = lanes::load<V> (c.noiseModulation + o);
        const lanes::MaskOf<V> modulatedLanes = modulation > zero;
        const V noiseTerm = lanes::any (modulatedLanes)
                                     ? lanes::select (modulatedLanes, cutoff * lanes::exp2 (4.0f * modulation * lanes::load<V> (c.whiteNoise + o)), cutoff)
                                     : cutoff;
        lanes::store (p.cutoff + o, lanes::clamp (noiseTerm + envelopeTerm, lowest, highest));

        const V resonanceOffset = lanes::load<V> (c.resonanceOffset + o);
        const V resonance = lanes::load<V> (c.baseResonance + o);
        lanes::store (p.resonance + o, lanes::select (resonanceOffset != zero,
                                                      lanes::clamp (resonance + 0.5f * resonanceOffset, zero, lanes::broadcast<V> (1.0f)), resonance));
    }
}

// lanes::drive, without the tanh where every lane is a plain gain.
template <typename V>
KIT_LANE_INLINE V driveIfNeeded (V x, V amount, V normalisation) noexcept
{
    return lanes::any (amount > lanes::broadcast<V> (1.01f)) ? lanes::drive (x, amount, normalisation) : amount * x;
}

template <typename V>
KIT_LANE_INLINE void driveLanes (const float* input, const float* amount, const float* normalisation, float* output) noexcept
{
    for (int o = 0; o < kBankVoices; o += lanes::widthOf<V>)
        lanes::store (output + o, driveIfNeeded (lanes::load<V> (input + o), lanes::load<V> (amount + o), lanes::load<V> (normalisation + o)));
}

// The filters follow their cutoff and resonance where these moved; a
// resonance that drops out of self-oscillation, or a high-pass, ends the
// priming.
template <typename V>
KIT_LANE_INLINE void updateFilters (ChannelLanes& state, std::uint32_t mask, const BankSampleInputs& p) noexcept
{
    std::uint32_t cutoffChanged = 0, resonanceChanged = 0;
    for (int o = 0; o < kBankVoices; o += lanes::widthOf<V>)
    {
        const lanes::MaskOf<V> running = lanes::maskOfBits<V> (mask, o);
        const V cutoff = lanes::load<V> (p.cutoff + o);
        const V lastCutoff = lanes::load<V> (state.lastCutoff + o);
        const lanes::MaskOf<V> newCutoff = running & (cutoff != lastCutoff);
        lanes::store (state.lastCutoff + o, lanes::select (newCutoff, cutoff, lastCutoff));
        cutoffChanged |= lanes::bitsOfMask (newCutoff, o);

        const V resonance = lanes::load<V> (p.resonance + o);
        const V lastResonance = lanes::load<V> (state.lastResonance + o);
        const lanes::MaskOf<V> newResonance = running & (resonance != lastResonance);
        lanes::store (state.lastResonance + o, lanes::select (newResonance, resonance, lastResonance));
        resonanceChanged |= lanes::bitsOfMask (newResonance, o);
    }
    if (cutoffChanged != 0)
        state.filters.setCutoffs<V> (p.cutoff, cutoffChanged);
    if (resonanceChanged != 0)
        state.filters.setResonances<V> (p.resonance, resonanceChanged);

    for (int o = 0; o < kBankVoices; o += lanes::widthOf<V>)
    {
        const lanes::MaskOf<V> running = lanes::maskOfBits<V> (mask, o);
        const lanes::MaskOf<V> released = running & ((lanes::load<V> (p.resonance + o) <= lanes::broadcast<V> (0.9f)) | state.filters.highPassLanes<V> (o));
        lanes::storeMask (state.primed + o, lanes::loadMask<V> (state.primed + o) & ~released);
    }
}

// The volume glides toward its target and a running choke fade moves on;
// both scale the running channels' samples.
template <typename V>
KIT_LANE_INLINE void applyVolumeAndChoke (ChannelLanes& state, std::uint32_t mask, const float* sample, float* out) noexcept
{
    for (int o = 0; o < kBankVoices; o += lanes::widthOf<V>)
    {
        const lanes::MaskOf<V> running = lanes::maskOfBits<V> (mask, o);
        const V volume = lanes::load<V> (state.volume + o);
        const V glided = volume + (lanes::load<V> (state.volumeTarget + o) - volume) * lanes::load<V> (state.volumeCoefficient + o);
        const V nextVolume = lanes::select (running, glided, volume);
        lanes::store (state.volume + o, nextVolume);

        V level = lanes::load<V> (state.chokeLevel + o);
        const lanes::MaskOf<V> fading = running & lanes::loadMask<V> (state.choking + o);
        if (lanes::any (fading))
        {
            const V coefficient = lanes::load<V> (state.chokeCoefficient + o);
            const V target = lanes::load<V> (state.chokeTarget + o);
            const V nextTarget = target * coefficient;
            const V nextLevel = (level - nextTarget) * coefficient + nextTarget;
            const lanes::MaskOf<V> finished = fading & (nextLevel <= lanes::broadcast<V> (0.0001f));
            const V zero = lanes::broadcast<V> (0.0f);
            level = lanes::select (fading, lanes::select (finished, zero, nextLevel), level);
            lanes::store (state.chokeLevel + o, level);
            lanes::store (state.chokeTarget + o, lanes::select (fading, lanes::select (finished, zero, nextTarget), target));
            lanes::storeMask (state.choking + o, lanes::loadMask<V> (state.choking + o) & ~finished);
        }
        lanes::store (out + o, lanes::select (running, lanes::load<V> (sample + o) * level * nextVolume, lanes::broadcast<V> (0.0f)));
    }
}

} // namespace

VoiceBank::Channel VoiceBank::channel (size_t v) noexcept
{
    jassert (pendingCount == 0);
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
    jassert (pendingCount == 0);
    lanes.volumeTarget[v] = target;
    runtimes[v].volumeTarget = target;
}

template <typename V>
KIT_LANE_INLINE void VoiceBank::startLanes (std::uint32_t activeMask) noexcept
{
    for (size_t v = 0; objectsAhead != 0 && v < kBankVoices; ++v)
        if ((objectsAhead & (1u << v)) != 0)
        {
            lanes.load (filters[v], runtimes[v], static_cast<int> (v));
            frames.load (voices[v], static_cast<int> (v));
        }
    frameWork |= objectsAhead;
    objectsAhead = 0;

    jassert (pendingCount < kMaxPendingSamples);
    auto& o = pendingOscillators[static_cast<size_t> (pendingCount)];
    auto& p = pending[static_cast<size_t> (pendingCount++)];
    p.mask = activeMask;
    if (activeMask == 0)
    {
        o.running = o.sounding = o.vco1Heard = o.tails = 0;
        return;
    }
    lanesAhead |= activeMask;

    SampleLanes c;
    advanceRamps<V> (lanes, activeMask, c, p);
    renderFrames<V> (voices, frames, activeMask, frameWork, c, p, o);
    computeCutoffs<V> (c, p);

    // The drives live in the frame lanes, which may move before the
    // channels' second half runs: they are copied.
    for (int o = 0; o < kBankVoices; o += lanes::widthOf<V>)
    {
        lanes::store (p.preDrive + o, lanes::load<V> (c.framePreDrive + o));
        lanes::store (p.postDrive + o, lanes::load<V> (c.postDrive + o));
    }
}

template <typename V>
KIT_LANE_INLINE void VoiceBank::finishLanes (float* out) noexcept
{
    KitVoice::renderOscillatorRun<V> (voices.data(), pendingOscillators.data(), pendingCount);
    for (int k = 0; k < pendingCount; ++k)
    {
        const auto& p = pending[static_cast<size_t> (k)];
        const auto& oscillators = pendingOscillators[static_cast<size_t> (k)];
        float* sampleOut = out + kBankVoices * k;
        const std::uint32_t activeMask = p.mask;
        if (activeMask == 0)
        {
            std::fill (sampleOut, sampleOut + kBankVoices, 0.0f);
            continue;
        }

        // Into the filter: the oscillators of the voices that sound, with
        // their noise and click.
        alignas (32) float main[kBankVoices];
        for (int o = 0; o < kBankVoices; o += lanes::widthOf<V>)
        {
            const V in = lanes::load<V> (oscillators.oscillators + o) + lanes::load<V> (p.noiseIntoFilter + o) + lanes::load<V> (p.clickIntoFilter + o);
            lanes::store (main + o, lanes::select (lanes::maskOfBits<V> (oscillators.sounding, o), in, lanes::broadcast<V> (0.0f)));
        }

        alignas (32) float preNormalisation[kBankVoices], postNormalisation[kBankVoices];
        alignas (32) float driven[kBankVoices], filtered[kBankVoices], tail[kBankVoices] {};
        updateFilters<V> (lanes, activeMask, p);
        updateDrives<V> (lanes, activeMask, p, preNormalisation, postNormalisation);
        driveLanes<V> (main, lanes.preDriveProduct, preNormalisation, driven);

        // Noise keeps a nearly self-oscillating low-pass ringing; it comes
        // from each filter's own generator.
        lanes::forEachBit (activeMask & lanes.filters.noisyLanes(), [&] (size_t v)
        { driven[v] = filters[v].injectNoise (driven[v], lanes.filters.noiseAmount (static_cast<int> (v))); });
        lanes.filters.process<V> (driven, activeMask, filtered);

        // The tail of a retriggered hit lasts 3 ms; it stays per voice.
        lanes::forEachBit (activeMask & oscillators.tails, [&] (size_t v)
        {
            auto& runtime = runtimes[v];
            const float tailDriven = drive (oscillators.tailInput[v], lanes.previousPreDriveProduct[v], runtime.tailDriveNormalisedFor,
                                            runtime.tailDriveNormalisation);
            tail[v] = runtime.tailFilter.process (tailDriven) * oscillators.tailGain[v];
        });

        alignas (32) float sample[kBankVoices];
        for (int o = 0; o < kBankVoices; o += lanes::widthOf<V>)
        {
            V s = (lanes::load<V> (filtered + o) + lanes::load<V> (p.noiseBypass + o)) * lanes::load<V> (p.amplitude + o)
                  + lanes::load<V> (p.clickBypass + o) + lanes::load<V> (tail + o);
            s *= lanes::load<V> (p.gain + o);
            const V post = lanes::load<V> (p.postDrive + o);
            const lanes::MaskOf<V> drivenLanes = post > lanes::broadcast<V> (1.01f);
            if (lanes::any (drivenLanes))
                s = lanes::select (drivenLanes, lanes::drive (s, post, lanes::load<V> (postNormalisation + o)), s);
            lanes::store (sample + o, s);
        }
        applyVolumeAndChoke<V> (lanes, activeMask, sample, sampleOut);
    }
    pendingCount = 0;
}

void VoiceBank::startSample (std::uint32_t activeMask) noexcept
{
#if KIT_WIDE_LANES
    if (wideLanes)
        return start<lanes::Float8> (activeMask);
#endif
    start<lanes::Float4> (activeMask);
}

int VoiceBank::finishSamples (float* out) noexcept
{
    const int count = pendingCount;
#if KIT_WIDE_LANES
    if (wideLanes)
        finish<lanes::Float8> (out);
    else
#endif
        finish<lanes::Float4> (out);
    return count;
}

void VoiceBank::render (std::uint32_t activeMask, float* out) noexcept
{
    startSample (activeMask);
    finishSamples (out);
}

template <>
KIT_LANE_CLONES void VoiceBank::start<lanes::Float4> (std::uint32_t activeMask) noexcept
{
    startLanes<lanes::Float4> (activeMask);
}

template <>
KIT_LANE_CLONES void VoiceBank::finish<lanes::Float4> (float* out) noexcept
{
    finishLanes<lanes::Float4> (out);
}

#if KIT_WIDE_LANES
template <>
KIT_LANE_WIDE void VoiceBank::start<lanes::Float8> (std::uint32_t activeMask) noexcept
{
    startLanes<lanes::Float8> (activeMask);
}

template <>
KIT_LANE_WIDE void VoiceBank::finish<lanes::Float8> (float* out) noexcept
{
    finishLanes<lanes::Float8> (out);
}
#endif

void VoiceBank::useWideLanes (bool wide) noexcept
{
    wideLanes = wide && lanes::wideLanesAvailable();
}

} // namespace kit
