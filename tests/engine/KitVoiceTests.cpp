#include "StressChecks.h"
#include "VoiceRig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

namespace
{

float maxStep (const std::vector<float>& samples, size_t from, size_t to)
{
    float worst = 0.0f;
    for (size_t i = std::max<size_t> (from, 1); i < to; ++i)
        worst = std::max (worst, std::abs (samples[i] - samples[i - 1]));
    return worst;
}

} // namespace

TEST (KitVoice, AHitIsDeterministic)
{
    auto patch = busyPatch();
    patch.lfoWave = kit::kLfoSampleHold;
    patch.lfoDest = kit::kLfoCutoff;
    patch.lfoRate = 15.0f;
    VoiceRig first, second;
    first.hit (patch);
    second.hit (patch);
    EXPECT_EQ (first.render (24000), second.render (24000));
}

TEST (KitVoice, FallsSilentAndIdleAfterTheEnvelopes)
{
    auto patch = busyPatch();
    patch.vcaDecay = 0.05f;
    patch.noiseDecay = 0.05f;
    patch.clickVcfBypass = true;
    VoiceRig rig;
    rig.hit (patch);

    int sounding = 0;
    while (rig.voice.isSounding() && sounding < 96000)
    {
        rig.step();
        ++sounding;
    }
    ASSERT_LT (sounding, 96000);

    // The amplitude smoothing lets go within a few milliseconds; from then
    // on the channel gives exact zeros and the voice stays idle.
    rig.render (480);
    for (const float s : rig.render (24000))
        ASSERT_EQ (s, 0.0f);
    EXPECT_FALSE (rig.voice.isSounding());
}

TEST (KitVoice, VelocityZeroHitChangesNothingAudible)
{
    auto patch = busyPatch();
    patch.vco1Wave = kit::kWaveMetal;
    VoiceRig plain, poked;
    plain.hit (patch);
    poked.hit (patch);
    auto before = plain.render (3000);
    EXPECT_EQ (poked.render (3000), before);

    poked.voice.triggerSingle (60.0f, 0.0f, true);
    poked.voice.triggerSingle (60.0f, std::numeric_limits<float>::quiet_NaN(), true);
    EXPECT_EQ (poked.render (12000), plain.render (12000));
}

TEST (KitVoice, EveryHitRepeatsTheSameNoiseAndClick)
{
    auto patch = plainPatch();
    patch.vco1Level = 0.0f;
    patch.noiseLevel = 1.0f;
    patch.noiseColor = -0.4f;
    patch.noiseDecay = 0.05f;
    patch.clickLevel = 1.0f;
    patch.clickVcfBypass = true;
    patch.clickTune = 300.0f;
    patch.retrigPulses = 3;

    VoiceRig rig;
    const auto frames = [&rig] ()
    {
        std::vector<float> noise, click;
        for (int i = 0; i < 3000; ++i)
        {
            rig.advance();
            const auto frame = rig.voice.processFrame();
            noise.push_back (frame.main);
            click.push_back (frame.clickBypass);
        }
        return std::make_pair (noise, click);
    };

    rig.hit (patch);
    const auto first = frames();
    rig.hit (patch); // while still sounding
    EXPECT_EQ (frames(), first);
    while (rig.voice.isSounding())
        rig.voice.processFrame();
    rig.hit (patch); // from silence
    EXPECT_EQ (frames(), first);
}

TEST (KitVoice, RetriggerCrossFadesWithoutAJump)
{
    const auto patch = plainPatch();
    VoiceRig rig;
    rig.hit (patch);
    auto samples = rig.render (4817);
    const float steady = maxStep (samples, 3000, samples.size());

    rig.hit (patch);
    const auto after = rig.render (960);
    samples.insert (samples.end(), after.begin(), after.end());
    // A restart at phase 0 without the tail would jump by up to the full
    // amplitude; the 3 ms tail and the amplitude restart from 0 keep every
    // step within the waveform's own steepest slope.
    EXPECT_LT (maxStep (samples, 4817, samples.size()), 1.2f * steady);
}

TEST (KitVoice, ChannelStaysFiniteForAnyPatchAndMacros)
{
    VoiceRig rig;
    int position = 0;
    expectFiniteUnderStress ([&rig, &position] (float input)
    {
        if (position++ % 64 == 0)
        {
            kit::EnginePatch patch = busyPatch();
            // Every float field of the patch takes the stress value; the
            // sanitiser and the clamps must keep the voice playable.
            for (auto* field : { &patch.vco1Decay, &patch.vco2Decay, &patch.vcaDecay, &patch.vcfDecay, &patch.vco1Freq,
                                 &patch.vco2Freq, &patch.vco1Level, &patch.vco2Level, &patch.vco1PitchEg, &patch.vco2PitchEg,
                                 &patch.fmAmount, &patch.noiseLevel, &patch.noiseColor, &patch.noiseDecay, &patch.clickTune,
                                 &patch.clickDecay, &patch.clickLevel, &patch.vcfCutoff, &patch.vcfResonance, &patch.vcfEgAmount,
                                 &patch.velVcfDecaySens, &patch.vcfNoiseMod, &patch.vcaEgAmount, &patch.envelopeShape,
                                 &patch.preTrim, &patch.preDrive, &patch.postDrive, &patch.lfoRate, &patch.lfoAmount, &patch.gain })
                *field = input * 1000.0f;
            patch.lfoDest = (position / 64) % kit::kLfoDestCount;
            patch.vco1Wave = (position / 64) % 4;
            patch.hardSync = true;
            const float macros[3] = { input, input, input };
            kit::startHit (rig.voice, rig.filter, rig.runtime, patch, macros, position % 128 == 1, VoiceRig::kRate);
        }
        return rig.step();
    }, 600);
}

TEST (KitVoice, HighSquareAliasesNoMoreThanTheDecimatorAllows)
{
    auto patch = plainPatch();
    patch.vco1Wave = kit::kWaveSquare;
    patch.vco1Freq = 5000.0f;
    // The ladder's saturator would add harmonics of its own; the linear
    // high-pass at 20 Hz lets the oscillator through untouched.
    patch.vcfMode = true;
    patch.vcfCutoff = 20.0f;
    VoiceRig rig;
    rig.hit (patch);
    rig.render (4800);
    const auto samples = rig.render (4800);

    // 4800 samples hold exactly 500 periods, so every harmonic and every
    // alias of a 5 kHz square falls on a 10 Hz bin; a Hann window keeps the
    // slow amplitude decay from leaking. The decimator is a short, gentle
    // filter (-7 dB at 25 kHz), so the 5th and 7th harmonics fold back at
    // 23 and 13 kHz by design; the test holds the oscillator to that design.
    const auto binPower = [&samples] (int bin)
    {
        std::complex<double> sum;
        const auto n = static_cast<double> (samples.size());
        for (size_t i = 0; i < samples.size(); ++i)
        {
            const double window = 0.5 - 0.5 * std::cos (2.0 * M_PI * static_cast<double> (i) / n);
            sum += window * samples[i] * std::polar (1.0, -2.0 * M_PI * bin * static_cast<double> (i) / n);
        }
        return std::norm (sum);
    };

    // What the 31-tap decimator lets through of an ideal square's odd
    // harmonics (amplitude 1/k) at frequency f, relative to the fundamental.
    const auto decimatorGain = [] (double frequency)
    {
        std::complex<double> sum;
        for (size_t n = 0; n < KitVoice::kOscDecimatorCoeffs.size(); ++n)
            sum += static_cast<double> (KitVoice::kOscDecimatorCoeffs[n]) * std::polar (1.0, -2.0 * M_PI * frequency * static_cast<double> (n) / (8.0 * VoiceRig::kRate));
        return std::abs (sum);
    };

    const double fundamental = binPower (500);
    for (int bin = 100; bin < 2400; bin += 100)
    {
        if (bin % 500 == 0)
            continue;
        // Odd harmonics folding onto this bin at the output rate.
        double predicted = 0.0;
        for (int k = 3; k < 80; k += 2)
        {
            const double folded = std::fmod (5000.0 * k, VoiceRig::kRate);
            if (std::abs (std::min (folded, VoiceRig::kRate - folded) - bin * 10.0) < 1.0)
                predicted += std::pow (decimatorGain (5000.0 * k) / (k * decimatorGain (5000.0)), 2.0);
        }
        const double aliasDb = 10.0 * std::log10 (binPower (bin) / fundamental);
        SCOPED_TRACE (testing::Message() << bin * 10 << " Hz: " << aliasDb << " dB, decimator allows " << 10.0 * std::log10 (predicted) << " dB");
        // The oscillator adds no aliasing of its own: at most what the
        // decimator's response passes of the square's harmonics (the
        // PolyBLEP only lowers them), nothing above the float noise floor
        // where no harmonic folds, and wherever the prediction is far down
        // (all aliases below 10 kHz fold from 40 kHz and up) at least 60 dB
        // down.
        EXPECT_LT (aliasDb, std::max (10.0 * std::log10 (predicted) + 0.5, -120.0));
        if (bin < 1000)
            EXPECT_LT (aliasDb, -60.0);
    }
}
