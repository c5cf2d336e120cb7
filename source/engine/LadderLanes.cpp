/*
 * Moves MoogLadderFilter state and coefficients into one lane each of LadderLanes' arrays, then
 * works groups of lanes in float vectors of width 4 or 8. load copies a filter's state and its
 * precomputed gains into a lane, and store copies them back. setCutoffs and setResonances rewrite
 * coefficients only for lanes in the mask, then rebuild the derived stage gains for all lanes.
 * process runs the ladder on every lane of a group but keeps results only for running low-pass
 * lanes, steps a state-variable high-pass for high-pass lanes, and clears any lane whose output is
 * not finite.
 */
#include "LadderLanes.h"

#include "LadderMath.h"
#include "LaneMath.h"

#include <cmath>

namespace kit
{

namespace
{

// std::min (a, b) lane by lane (b only when it is strictly smaller).
template <typename V>
KIT_LANE_INLINE V smaller (V a, V b) noexcept
{
    // When b is NaN, or a is NaN, the comparison is false and a is kept.
    return lanes::select (b < a, b, a);
}

// The lanes holding a finite value (exponent bits not all ones).
template <typename V>
KIT_LANE_INLINE lanes::MaskOf<V> finite (V v) noexcept
{
    using M = lanes::MaskOf<V>;
    // Adding to a zero mask puts the exponent-field constant in every lane; infinities and NaNs
    // have all these bits set, so they compare equal and come out not finite.
    const M exponent = M {} + 0x7f800000;
    return (reinterpret_cast<M> (v) & exponent) != exponent;
}

} // namespace

void LadderLanes::load (const MoogLadderFilter& filter, int lane) noexcept
{
    const auto l = static_cast<size_t> (lane);
    previousInput[l] = filter.previousInput;
    for (size_t s = 0; s < 4; ++s)
    {
        stageInputs[s][l] = filter.stageInputs[s];
        stages[s][l] = filter.stages[s];
    }
    svfLow[l] = filter.svfLow;
    svfBand[l] = filter.svfBand;
    // Stored as -1 or 0 so that loading these words gives an all-ones or all-zeros lane mask
    // directly.
    highPass[l] = filter.highPassMode ? -1 : 0;
    sampleRate[l] = filter.sampleRate;
    samplePeriod[l] = filter.samplePeriod;
    g[l] = filter.g;
    k[l] = filter.k;
    feedbackCompensation[l] = filter.feedbackCompensation;
    svfCoefficient[l] = filter.svfCoefficient;
    noiseInjection[l] = filter.noiseInjection;
    gA[l] = filter.gains.a;
    gA2[l] = filter.gains.a2;
    gA3[l] = filter.gains.a3;
    gA4[l] = filter.gains.a4;
    gB[l] = filter.gains.b;
    keep[l] = filter.gains.keep;
    loopGain[l] = filter.gains.loop;
    // The lane's highPass and noiseInjection have just been overwritten, so its bit in noisy is
    // rebuilt from them.
    updateNoisy (lane);
}

void LadderLanes::updateNoisy (int lane) noexcept
{
    // lane must be below 32 for this shift; kLanes is 8.
    const std::uint32_t bit = 1u << lane;
    // A high-pass lane never counts as noisy, whatever its noiseInjection.
    noisy = highPass[lane] == 0 && noiseInjection[lane] > 0.0f ? noisy | bit : noisy & ~bit;
}

void LadderLanes::store (MoogLadderFilter& filter, int lane) const noexcept
{
    const auto l = static_cast<size_t> (lane);
    filter.previousInput = previousInput[l];
    for (size_t s = 0; s < 4; ++s)
    {
        filter.stageInputs[s] = stageInputs[s][l];
        filter.stages[s] = stages[s][l];
    }
    filter.svfLow = svfLow[l];
    filter.svfBand = svfBand[l];
    filter.highPassMode = highPass[l] != 0;
    filter.sampleRate = sampleRate[l];
    filter.samplePeriod = samplePeriod[l];
    filter.g = g[l];
    filter.k = k[l];
    filter.feedbackCompensation = feedbackCompensation[l];
    filter.svfCoefficient = svfCoefficient[l];
    filter.noiseInjection = noiseInjection[l];
    // The derived gains are copied back rather than recomputed, so the filter resumes with exactly
    // the lane's coefficients.
    filter.gains = { gA[l], gA2[l], gA3[l], gA4[l], gB[l], keep[l], loopGain[l] };
}

void LadderLanes::clearLane (int lane) noexcept
{
    const auto l = static_cast<size_t> (lane);
    // Only state is zeroed; coefficients and mode stay, so the lane restarts from silence with its
    // settings.
    previousInput[l] = svfLow[l] = svfBand[l] = 0.0f;
    for (size_t s = 0; s < 4; ++s)
        stageInputs[s][l] = stages[s][l] = 0.0f;
}

template <typename V>
KIT_LANE_INLINE void LadderLanes::updateLadderGains() noexcept
{
    // kLanes is a multiple of both vector widths: two groups of 4 or one group of 8.
    for (int o = 0; o < kLanes; o += lanes::widthOf<V>)
    {
        // Every lane is recomputed, masked or not; unchanged g, k and compensation give back the
        // same gains.
        const auto gains = ladder::stageGains (lanes::load<V> (g + o), lanes::load<V> (k + o), lanes::load<V> (feedbackCompensation + o));
        lanes::store (gA + o, gains.a);
        lanes::store (gA2 + o, gains.a2);
        lanes::store (gA3 + o, gains.a3);
        lanes::store (gA4 + o, gains.a4);
        lanes::store (gB + o, gains.b);
        lanes::store (keep + o, gains.keep);
        lanes::store (loopGain + o, gains.loop);
    }
}

template <typename V>
KIT_LANE_INLINE void LadderLanes::setCutoffLanes (const float* hertz, std::uint32_t mask) noexcept
{
    using M = lanes::MaskOf<V>;
    for (int o = 0; o < kLanes; o += lanes::widthOf<V>)
    {
        // changed holds this group's lanes whose bit is set in mask; the rest write back the
        // values just loaded.
        const M changed = lanes::maskOfBits<V> (mask, o);
        const V rate = lanes::load<V> (sampleRate + o);
        const V period = lanes::load<V> (samplePeriod + o);
        const V requested = lanes::load<V> (hertz + o);
        // The ladder cutoff is held between 5 Hz and 0.425 of the rate; at 48000 Hz a request of
        // 30000 becomes 20400 and one of 2 becomes 5.
        const V cutoff = lanes::select (requested < lanes::broadcast<V> (5.0f), lanes::broadcast<V> (5.0f), smaller (requested, 0.425f * rate));
        // The state-variable coefficient uses a lower cap of 0.33 of the rate, 15840 Hz at 48000.
        const V sine = lanes::sinTurns (smaller (cutoff, 0.33f * rate) * (0.5f * period));
        const V svf = lanes::clamp (2.0f * sine, lanes::broadcast<V> (0.0f), lanes::broadcast<V> (0.8f));
        lanes::store (svfCoefficient + o, lanes::select (changed, svf, lanes::load<V> (svfCoefficient + o)));

        // The ladder runs four sub-steps per sample, hence a quarter of the period; 1000 Hz at
        // 48000 Hz gives w of about 0.0327.
        const V w = juce::MathConstants<float>::twoPi * cutoff * (0.25f * period);
        lanes::store (g + o, lanes::select (changed, ladder::stageCoefficient (w), lanes::load<V> (g + o)));
        lanes::store (feedbackCompensation + o, lanes::select (changed, ladder::feedbackCompensation (w), lanes::load<V> (feedbackCompensation + o)));
    }
    // The gains derive from g and feedbackCompensation, so they must be rebuilt after these
    // stores.
    updateLadderGains<V>();
}

template <typename V>
KIT_LANE_INLINE void LadderLanes::setResonanceLanes (const float* resonance, std::uint32_t mask) noexcept
{
    using M = lanes::MaskOf<V>;
    for (int o = 0; o < kLanes; o += lanes::widthOf<V>)
    {
        const M changed = lanes::maskOfBits<V> (mask, o);
        // Resonance outside 0..1 is clamped before it reaches the feedback curve.
        const V r = lanes::clamp (lanes::load<V> (resonance + o), lanes::broadcast<V> (0.0f), lanes::broadcast<V> (1.0f));
        const V loop = ladder::resonanceFeedback (r);
        // Noise starts above 0.9 and rises linearly to 1e-6 at 1; r = 0.95 gives 5e-7.
        const V noise = lanes::select (r > lanes::broadcast<V> (0.9f),
                                            lanes::minimum ((r - 0.9f) * 10.0f, lanes::broadcast<V> (1.0f)) * 1.0e-6f,
                                            lanes::broadcast<V> (0.0f));
        lanes::store (k + o, lanes::select (changed, loop, lanes::load<V> (k + o)));
        lanes::store (noiseInjection + o, lanes::select (changed, noise, lanes::load<V> (noiseInjection + o)));
    }
    // Runs after noiseInjection is stored so each masked lane's noisy bit sees its new amount.
    lanes::forEachBit (mask, [this] (size_t l) { updateNoisy (static_cast<int> (l)); });
    // k has changed, so the loop gain k × compensation is rebuilt.
    updateLadderGains<V>();
}

template <typename V>
KIT_LANE_INLINE void LadderLanes::processLanes (const float* input, std::uint32_t mask, float* output) noexcept
{
    using M = lanes::MaskOf<V>;
    // One bit per lane whose output was not finite; their state is cleared after every group is
    // done.
    std::uint32_t broken = 0;
    // One group of lanes at a time: the ladder's state and coefficients
    // already fill the vector registers.
    for (int o = 0; o < kLanes; o += lanes::widthOf<V>)
    {
        const V x = lanes::load<V> (input + o);
        const V previous = lanes::load<V> (previousInput + o);
        V in[4], s[4];
        for (int st = 0; st < 4; ++st)
        {
            in[st] = lanes::load<V> (stageInputs[st] + o);
            s[st] = lanes::load<V> (stages[st] + o);
        }
        const ladder::StageGains<V> gains { lanes::load<V> (gA + o), lanes::load<V> (gA2 + o), lanes::load<V> (gA3 + o), lanes::load<V> (gA4 + o),
                                                 lanes::load<V> (gB + o), lanes::load<V> (keep + o), lanes::load<V> (loopGain + o) };
        const V feedback = gains.loop * MoogLadderFilter::kInputCompensation * x;
        // Every lane of the group is run, high-pass and unmasked ones too; in and s change only in
        // registers, and the stores below decide which lanes keep them.
        const V sum = ladder::runSubSteps (x, previous, feedback, gains, in, s);

        const M running = lanes::maskOfBits<V> (mask, o);
        const M highPassLanes = this->highPassLanes<V> (o);
        const M lowPass = running & ~highPassLanes;
        const V lowPassOut = 0.25f * sum;

        // The common group: running low-passes only keep all they computed.
        if (lanes::all (lowPass))
        {
            for (int st = 0; st < 4; ++st)
            {
                lanes::store (stageInputs[st] + o, in[st]);
                lanes::store (stages[st] + o, s[st]);
            }
            lanes::store (previousInput + o, x);
            // All lanes here are running low-passes, so the new state is stored without selects.
            const M good = finite (lowPassOut);
            // A lane that gives a non-finite sum outputs 0 and is marked for clearing.
            broken |= lanes::bitsOfMask (~good, o);
            lanes::store (output + o, lanes::select (good, lowPassOut, lanes::broadcast<V> (0.0f)));
            continue;
        }

        const M highPassRunning = running & highPassLanes;
        for (int st = 0; st < 4; ++st)
        {
            // Only running low-pass lanes take the new ladder state; high-pass and stopped lanes
            // write back what they held.
            lanes::store (stageInputs[st] + o, lanes::select (lowPass, in[st], lanes::load<V> (stageInputs[st] + o)));
            lanes::store (stages[st] + o, lanes::select (lowPass, s[st], lanes::load<V> (stages[st] + o)));
        }
        // previous is the value loaded above, so lanes outside lowPass keep their old
        // previousInput.
        lanes::store (previousInput + o, lanes::select (lowPass, x, previous));

        // The high-pass: a state-variable filter with damping from the
        // resonance.
        const V damping = lanes::clamp (1.0f - 0.24f * lanes::load<V> (k + o), lanes::broadcast<V> (0.02f), lanes::broadcast<V> (1.0f));
        const V coefficient = lanes::load<V> (svfCoefficient + o);
        const V low = lanes::load<V> (svfLow + o);
        const V band = lanes::load<V> (svfBand + o);
        // high uses the previous low and band; band moves first and low then uses the new band.
        const V high = x - low - damping * band;
        const V nextBand = band + coefficient * high;
        const V nextLow = low + coefficient * nextBand;
        // Only running high-pass lanes advance their filter state.
        lanes::store (svfBand + o, lanes::select (highPassRunning, nextBand, band));
        lanes::store (svfLow + o, lanes::select (highPassRunning, nextLow, low));

        // High-pass lanes are judged by their new band, low-pass lanes by the ladder output.
        const M good = (highPassLanes & finite (nextBand)) | (~highPassLanes & finite (lowPassOut));
        // Only running lanes can be marked broken.
        broken |= lanes::bitsOfMask (running & ~good, o);
        const V result = lanes::select (highPassLanes, high, lowPassOut);
        lanes::store (output + o, lanes::select (running & good, result, lanes::broadcast<V> (0.0f)));
    }

    // Skips the scan when no lane broke.
    for (int l = 0; l < kLanes && broken != 0; ++l)
        if ((broken & (1u << l)) != 0)
        {
            // A broken high-pass lane clears only its state-variable state; a low-pass lane clears
            // its ladder state.
            if (highPass[l] != 0)
                svfLow[l] = svfBand[l] = 0.0f;
            else
                clearLane (l);
        }
}

// Each specialization forwards to the inline template, giving it the lane-clone attribute; the
// Float8 versions exist only when KIT_WIDE_LANES is set.
template <>
KIT_LANE_CLONES void LadderLanes::setCutoffs<lanes::Float4> (const float* hertz, std::uint32_t mask) noexcept
{
    setCutoffLanes<lanes::Float4> (hertz, mask);
}

template <>
KIT_LANE_CLONES void LadderLanes::setResonances<lanes::Float4> (const float* resonance, std::uint32_t mask) noexcept
{
    setResonanceLanes<lanes::Float4> (resonance, mask);
}

template <>
KIT_LANE_CLONES void LadderLanes::process<lanes::Float4> (const float* input, std::uint32_t mask, float* output) noexcept
{
    processLanes<lanes::Float4> (input, mask, output);
}

#if KIT_WIDE_LANES
template <>
KIT_LANE_WIDE void LadderLanes::setCutoffs<lanes::Float8> (const float* hertz, std::uint32_t mask) noexcept
{
    setCutoffLanes<lanes::Float8> (hertz, mask);
}

template <>
KIT_LANE_WIDE void LadderLanes::setResonances<lanes::Float8> (const float* resonance, std::uint32_t mask) noexcept
{
    setResonanceLanes<lanes::Float8> (resonance, mask);
}

template <>
KIT_LANE_WIDE void LadderLanes::process<lanes::Float8> (const float* input, std::uint32_t mask, float* output) noexcept
{
    processLanes<lanes::Float8> (input, mask, output);
}
#endif

} // namespace kit
