#pragma once

#include "ChannelLanes.h"
#include "FrameLanes.h"
#include "KitVoice.h"
#include "MoogLadderFilter.h"
#include "VoiceRuntime.h"

#include <array>
#include <cstdint>

namespace kit
{

inline constexpr int kBankVoices = kChannelLanes;

// What one sample's channels take from its voices in a VoiceBank, voice v
// in lane v.
struct BankSampleInputs
{
    alignas (32) float noiseIntoFilter[kBankVoices];
    alignas (32) float clickIntoFilter[kBankVoices];
    alignas (32) float amplitude[kBankVoices];
    alignas (32) float noiseBypass[kBankVoices];
    alignas (32) float clickBypass[kBankVoices];
    alignas (32) float gain[kBankVoices];
    alignas (32) float cutoff[kBankVoices];
    alignas (32) float resonance[kBankVoices];
    alignas (32) float preDrive[kBankVoices];
    alignas (32) float postDrive[kBankVoices];
    std::uint32_t mask;
};

static_assert (kBankVoices == OscillatorSample::kLanes);

// The eight voices with their filters and channel state, rendered together:
// the voices' envelopes, noise and click one output sample at a time, their
// oscillators and channels over a run of samples (startSample,
// finishSamples). The per-sample state of the voices'
// envelopes and ramps and of their channels lives in vector lanes while the
// bank renders; the voice, filter and runtime objects are brought up to date
// when work between runs asks for them through channel(), and taken back
// into the lanes before the next sample.
class VoiceBank
{
public:
    struct Channel
    {
        KitVoice& voice;
        MoogLadderFilter& filter;
        VoiceRuntime& runtime;
    };

    // A voice with its filter and runtime, current, for hits, host
    // automation, chokes and resets.
    Channel channel (size_t v) noexcept;

    // The voice for what the lanes never hold (its LFO, tempo and sounding
    // test: the lanes hand the amplitude level back every sample), and the
    // runtime's fields that never move into the lanes (the hit's
    // bookkeeping, pan gains, hold counter, tail filter). Both cost no
    // hand-over; anything else goes through channel().
    KitVoice& voice (size_t v) noexcept { return voices[v]; }
    const KitVoice& voice (size_t v) const noexcept { return voices[v]; }
    VoiceRuntime& hitRecord (size_t v) noexcept { return runtimes[v]; }
    const VoiceRuntime& hitRecord (size_t v) const noexcept { return runtimes[v]; }

    // The volume a voice's channel glides to, set where it is current: host
    // automation sets it on every block, which must not cost a hand-over.
    void setVolumeTarget (size_t v, float target) noexcept;

    // Runs the channel of every voice whose bit is set in activeMask for one
    // sample; out[v] receives voice v's sample, 0 for voices that are not
    // active. Each voice gets the same float operations as
    // renderVoiceChannel gives it alone: the oscillators, noise, click and
    // LFO run voice by voice, the envelopes, ramps and everything after the
    // generators for all voices at once in vector lanes.
    void render (std::uint32_t activeMask, float* out) noexcept;

    // render in two halves, for a run of samples: startSample runs the
    // voices' envelopes, noise and click of one sample, and finishSamples
    // their oscillators and channels (filters, drives, volume and choke) for
    // every sample started since, into out[s * kBankVoices + v]; it returns
    // how many. The oscillators then run voice by voice over the run, and
    // the channels over several samples in a row, where the processor
    // overlaps one sample's work with the next. At most
    // kMaxPendingSamples may be started before they are finished, and they
    // must be finished before channel() or setVolumeTarget.
    static constexpr int kMaxPendingSamples = 16;
    void startSample (std::uint32_t activeMask) noexcept;
    int finishSamples (float* out) noexcept;

    // The lane work runs eight voices to an instruction where the processor
    // has 256-bit vectors, four elsewhere; both give the same bits. Asking
    // for eight where they are missing keeps four.
    void useWideLanes (bool wide) noexcept;
    bool usesWideLanes() const noexcept { return wideLanes; }

private:
    // The halves for vectors of V (lanes::Float4, or lanes::Float8 where
    // the processor has 256-bit vectors).
    template <typename V>
    void start (std::uint32_t activeMask) noexcept;
    template <typename V>
    void finish (float* out) noexcept;
    template <typename V>
    void startLanes (std::uint32_t activeMask) noexcept;
    template <typename V>
    void finishLanes (float* out) noexcept;

    std::array<KitVoice, kBankVoices> voices;
    std::array<MoogLadderFilter, kBankVoices> filters;
    std::array<VoiceRuntime, kBankVoices> runtimes;
    ChannelLanes lanes;
    FrameLanes frames;
    // Voices whose objects are newer than their lanes, and the reverse.
    std::uint32_t objectsAhead = (1u << kBankVoices) - 1;
    std::uint32_t lanesAhead = 0;
    // Voices that need their own part of a frame (KitVoice::needsFrameWork),
    // and every voice just taken into the lanes.
    std::uint32_t frameWork = (1u << kBankVoices) - 1;
    bool wideLanes = lanes::wideLanesAvailable();
    std::array<BankSampleInputs, kMaxPendingSamples> pending;
    std::array<OscillatorSample, kMaxPendingSamples> pendingOscillators;
    int pendingCount = 0;
};

template <>
void VoiceBank::start<lanes::Float4> (std::uint32_t activeMask) noexcept;
template <>
void VoiceBank::finish<lanes::Float4> (float* out) noexcept;
#if KIT_WIDE_LANES
template <>
void VoiceBank::start<lanes::Float8> (std::uint32_t activeMask) noexcept;
template <>
void VoiceBank::finish<lanes::Float8> (float* out) noexcept;
#endif

} // namespace kit
