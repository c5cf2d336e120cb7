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
static_assert (kBankVoices % 4 == 0);

// One sample of the bank's channels, voice v in lane v. Every lane is
// written each sample (a voice that does not run gets zeros, which every lane
// computation turns into finite values that are never read), so the arrays
// are left uninitialised rather than cleared as a whole.
struct ChannelLanes
{
    alignas (16) float main[kBankVoices];
    alignas (16) float amplitude[kBankVoices];
    alignas (16) float noiseBypass[kBankVoices];
    alignas (16) float clickBypass[kBankVoices];
    alignas (16) float gain[kBankVoices];
    alignas (16) float baseCutoff[kBankVoices];
    alignas (16) float cutoffOffset[kBankVoices];
    alignas (16) float envelopeAmount[kBankVoices];
    alignas (16) float filterEnvelope[kBankVoices];
    alignas (16) float noiseModulation[kBankVoices];
    alignas (16) float whiteNoise[kBankVoices];
    alignas (16) float cutoff[kBankVoices];
    alignas (16) float preDrive[kBankVoices];
    alignas (16) float preNormalisation[kBankVoices];
    alignas (16) float driven[kBankVoices];
    alignas (16) float filtered[kBankVoices];
    alignas (16) float tail[kBankVoices];
    alignas (16) float postDrive[kBankVoices];
    alignas (16) float postNormalisation[kBankVoices];
    alignas (16) float sample[kBankVoices];
    float resonanceOffset[kBankVoices];
    float baseResonance[kBankVoices];
    float tailGain[kBankVoices];
    float tailInput[kBankVoices];

    // The inputs of a voice that does not run this sample (written out one
    // by one: a loop over the arrays costs several times the stores).
    void clearLane (size_t v) noexcept
    {
        main[v] = amplitude[v] = noiseBypass[v] = clickBypass[v] = gain[v] = 0.0f;
        baseCutoff[v] = cutoffOffset[v] = envelopeAmount[v] = filterEnvelope[v] = noiseModulation[v] = whiteNoise[v] = 0.0f;
        preDrive[v] = preNormalisation[v] = filtered[v] = tail[v] = postDrive[v] = postNormalisation[v] = 0.0f;
        resonanceOffset[v] = baseResonance[v] = tailGain[v] = tailInput[v] = 0.0f;
    }
};

// The voice's generators and the channel's ramps: everything up to the
// frame, per voice (the oscillators already use vector lanes inside).
void renderFrame (KitVoice& voice, VoiceRuntime& runtime, ChannelLanes& c, size_t v) noexcept
{
    const float vco1Level = runtime.vco1Level.getNextValue();
    const float vco2Level = runtime.vco2Level.getNextValue();
    const float preDrive = std::clamp (runtime.preDrive.getNextValue(), 1.0f, 10.0f);
    const float postDrive = std::clamp (runtime.postDrive.getNextValue(), 1.0f, 10.0f);
    voice.setChannelControls (vco1Level, vco2Level, preDrive, postDrive);
    c.baseCutoff[v] = runtime.cutoff.getNextValue();
    c.baseResonance[v] = runtime.resonance.getNextValue();
    c.gain[v] = runtime.gain.getNextValue();

    const VoiceFrame frame = voice.processFrame();
    c.main[v] = frame.main;
    c.amplitude[v] = frame.amplitude;
    c.noiseBypass[v] = frame.noiseBypass;
    c.clickBypass[v] = frame.clickBypass;
    c.cutoffOffset[v] = frame.lfoCutoffOffset;
    c.resonanceOffset[v] = frame.lfoResonanceOffset;
    c.envelopeAmount[v] = frame.filterEnvelopeAmount;
    c.filterEnvelope[v] = frame.filterEnvelope;
    c.noiseModulation[v] = frame.noiseModulation;
    c.whiteNoise[v] = frame.whiteNoise;
    c.tailGain[v] = frame.tailGain;
    c.tailInput[v] = frame.tail;

    runtime.previousPreDriveProduct = runtime.preDriveProduct;
    runtime.preDriveProduct = runtime.preTrim * frame.preDrive;
    c.preDrive[v] = runtime.preDriveProduct;
    c.preNormalisation[v] = runtime.preDriveProduct > 1.01f
                                ? driveNormalisation (runtime.preDriveProduct, runtime.preDriveNormalisedFor, runtime.preDriveNormalisation)
                                : 0.0f;
    c.postDrive[v] = frame.postDrive;
    c.postNormalisation[v] = frame.postDrive > 1.01f
                                 ? driveNormalisation (frame.postDrive, runtime.postDriveNormalisedFor, runtime.postDriveNormalisation)
                                 : 0.0f;
    c.tail[v] = 0.0f;
}

// The cutoff each voice's filter follows this sample: the ramp, moved by the
// LFO, the noise modulation and the filter envelope.
void computeCutoffs (ChannelLanes& c) noexcept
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
Float4 driveIfNeeded (Float4 x, Float4 amount, Float4 normalisation) noexcept
{
    return lanes::any (amount > lanes::broadcast (1.01f)) ? lanes::drive (x, amount, normalisation) : amount * x;
}

void driveLanes (const float* input, const float* amount, const float* normalisation, float* output) noexcept
{
    for (int o = 0; o < kBankVoices; o += 4)
        lanes::store (output + o, driveIfNeeded (lanes::load (input + o), lanes::load (amount + o), lanes::load (normalisation + o)));
}

} // namespace

void renderVoiceChannels (VoiceBank& bank, std::uint32_t activeMask, float* out) noexcept
{
    if (activeMask == 0)
    {
        std::fill (out, out + kBankVoices, 0.0f);
        return;
    }

    ChannelLanes c;
    const auto active = [activeMask] (size_t v) { return (activeMask & (1u << v)) != 0; };

    for (size_t v = 0; v < kBankVoices; ++v)
    {
        if (active (v))
            renderFrame (bank.voices[v], bank.runtimes[v], c, v);
        else
            c.clearLane (v);
    }

    computeCutoffs (c);
    MoogLadderFilter* filters[kBankVoices];
    std::uint32_t cutoffChanged = 0;
    for (size_t v = 0; v < kBankVoices; ++v)
    {
        filters[v] = &bank.filters[v];
        auto& runtime = bank.runtimes[v];
        if (active (v) && c.cutoff[v] != runtime.lastCutoff)
        {
            runtime.lastCutoff = c.cutoff[v];
            cutoffChanged |= 1u << v;
        }
    }
    if (cutoffChanged != 0)
        LadderLanes::setCutoffs (filters, c.cutoff, cutoffChanged);

    for (size_t v = 0; v < kBankVoices; ++v)
    {
        if (! active (v))
            continue;
        auto& runtime = bank.runtimes[v];
        float resonance = c.baseResonance[v];
        if (c.resonanceOffset[v] != 0.0f)
            resonance = std::clamp (resonance + 0.5f * c.resonanceOffset[v], 0.0f, 1.0f);
        if (resonance != runtime.lastResonance)
        {
            runtime.lastResonance = resonance;
            bank.filters[v].setResonance (resonance);
        }
        if (runtime.primed && (resonance <= 0.9f || bank.filters[v].isHighPass()))
            runtime.primed = false;
    }

    driveLanes (c.main, c.preDrive, c.preNormalisation, c.driven);

    LadderLanes ladders;
    std::uint32_t inLanes = 0;
    for (size_t v = 0; v < kBankVoices; ++v)
    {
        if (! active (v))
            continue;
        if (bank.filters[v].isHighPass())
        {
            c.filtered[v] = bank.filters[v].process (c.driven[v]);
        }
        else
        {
            ladders.load (bank.filters[v], static_cast<int> (v), c.driven[v]);
            inLanes |= 1u << v;
        }
    }
    if (inLanes != 0)
    {
        ladders.process();
        for (size_t v = 0; v < kBankVoices; ++v)
            if ((inLanes & (1u << v)) != 0)
                c.filtered[v] = ladders.store (bank.filters[v], static_cast<int> (v));
    }

    // The tail of a retriggered hit lasts 3 ms; it stays per voice.
    for (size_t v = 0; v < kBankVoices; ++v)
    {
        if (! active (v) || ! (c.tailGain[v] > 0.0f))
            continue;
        auto& runtime = bank.runtimes[v];
        const float tailDriven = drive (c.tailInput[v], runtime.previousPreDriveProduct, runtime.tailDriveNormalisedFor, runtime.tailDriveNormalisation);
        c.tail[v] = runtime.tailFilter.process (tailDriven) * c.tailGain[v];
    }

    for (int o = 0; o < kBankVoices; o += 4)
    {
        Float4 s = (lanes::load (c.filtered + o) + lanes::load (c.noiseBypass + o)) * lanes::load (c.amplitude + o)
                   + lanes::load (c.clickBypass + o) + lanes::load (c.tail + o);
        s *= lanes::load (c.gain + o);
        const Float4 post = lanes::load (c.postDrive + o);
        const lanes::Mask4 drivenLanes = post > lanes::broadcast (1.01f);
        if (lanes::any (drivenLanes))
            s = lanes::select (drivenLanes, lanes::drive (s, post, lanes::load (c.postNormalisation + o)), s);
        lanes::store (c.sample + o, s);
    }

    for (size_t v = 0; v < kBankVoices; ++v)
    {
        if (! active (v))
        {
            out[v] = 0.0f;
            continue;
        }
        out[v] = applyVolumeAndChoke (bank.runtimes[v], c.sample[v]);
    }
}

} // namespace kit
