#pragma once

#include "SimdLanes.h"

namespace kit::lanes
{

// Lane versions of the voice channel's scalar curves. Each one performs the
// same float operations in the same order as its scalar counterpart, with
// every branch computed and the result selected per lane, so a lane gives
// exactly the value the scalar function gives for the same input.

template <typename V>
KIT_LANE_INLINE V copySign (V magnitude, V sign) noexcept
{
    using M = MaskOf<V>;
    const M signBit = M {} + static_cast<std::int32_t> (0x80000000u);
    return reinterpret_cast<V> ((reinterpret_cast<M> (magnitude) & ~signBit) | (reinterpret_cast<M> (sign) & signBit));
}

// std::clamp (v, low, high) lane by lane.
template <typename V>
KIT_LANE_INLINE V clamp (V v, V low, V high) noexcept
{
    return select (v < low, low, select (high < v, high, v));
}

// fastExp2 lane by lane.
template <typename V>
KIT_LANE_INLINE V exp2 (V x) noexcept
{
    using M = MaskOf<V>;
    const V top = broadcast<V> (126.0f);
    const V bottom = broadcast<V> (-126.0f);
    x = select (x > bottom, select (x < top, x, top), bottom);
    const V rounding = select (x >= broadcast<V> (0.0f), broadcast<V> (0.5f), broadcast<V> (-0.5f));
    const M whole = __builtin_convertvector (x + rounding, M);
    const V f = x - __builtin_convertvector (whole, V);
    const V f2 = f * f;
    const V f4 = f2 * f2;
    const V low = (1.0f + 0.693147180559945f * f) + f2 * (0.240226506959101f + 0.0555041086648216f * f);
    const V high = (0.00961812910762848f + 0.00133335581464284f * f) + f2 * (0.000154035303933816f + 0.0000152527338040598f * f);
    const V poly = low + f4 * high;
    const V scale = reinterpret_cast<V> ((whole + 127) << 23);
    return poly * scale;
}

// log2 (x) for positive, normal x, to within a couple of float ulps: the
// exponent bits give the whole part; the mantissa, folded into 0.71..1.41,
// gives the rest through the series 2 atanh (s), s = (m - 1) / (m + 1),
// whose terms past s^11 stay below 1e-10 there.
template <typename V>
KIT_LANE_INLINE V log2 (V x) noexcept
{
    using M = MaskOf<V>;
    const M bits = reinterpret_cast<M> (x);
    M exponent = ((bits >> 23) & 0xff) - 127;
    V m = reinterpret_cast<V> ((bits & 0x007fffff) | 0x3f800000);
    const M upper = m > broadcast<V> (1.41421356f);
    m = select (upper, m * 0.5f, m);
    exponent -= upper; // a true mask lane is -1
    const V s = (m - 1.0f) / (m + 1.0f);
    const V s2 = s * s;
    const V series = 1.0f + s2 * (0.333333333333f + s2 * (0.2f + s2 * (0.142857142857f + s2 * (0.111111111111f + s2 * 0.0909090909091f))));
    return __builtin_convertvector (exponent, V) + (2.0f * 1.44269504088896341f) * s * series;
}

// fastExp2 of two arguments (the two oscillators' pitches) that keeps the
// last arguments and results: pitches that hold still cost one comparison,
// and moving ones share one vector evaluation. The bits are compared, so
// each result is always exactly fastExp2 of its argument.
class Exp2PairMemo
{
public:
    struct Results
    {
        float first;
        float second;
    };

    Results operator() (float first, float second) noexcept
    {
        std::uint32_t firstBits, secondBits;
        std::memcpy (&firstBits, &first, sizeof (firstBits));
        std::memcpy (&secondBits, &second, sizeof (secondBits));
        if (firstBits != argumentBits[0] || secondBits != argumentBits[1])
        {
            argumentBits[0] = firstBits;
            argumentBits[1] = secondBits;
            const Float4 powers = exp2 (Float4 { first, second, 0.0f, 0.0f });
            results = { powers[0], powers[1] };
        }
        return results;
    }

private:
    std::uint32_t argumentBits[2] {}; // the bits of 0.0f, whose power is 1
    Results results { 1.0f, 1.0f };
};

// fastTanh lane by lane.
template <typename V>
KIT_LANE_INLINE V tanh (V x) noexcept
{
    const V a = absolute (x);
    const V one = broadcast<V> (1.0f);
    const MaskOf<V> small = a < broadcast<V> (0.25f);
    // Each branch is computed only where a lane takes it.
    V near = x;
    if (any (small))
    {
        const V x2 = x * x;
        near = x * (1.0f + x2 * (-0.333333333333333f + x2 * (0.133333333333333f + x2 * (-0.0539682539682540f + x2 * (0.0218694885361552f + x2 * (-0.00886323552990220f + x2 * 0.00359212803657248f))))));
        if (all (small))
            return near;
    }
    const V e = exp2 (2.885390081777927f * a);
    const V far = copySign (one - 2.0f / (e + one), x);
    return select (small, near, select (a >= broadcast<V> (9.0f), copySign (one, x), far));
}

// The ladder's saturator: v (v^2 + 27) / (9 v^2 + 27) within +-3, +-1 beyond.
template <typename V>
KIT_LANE_INLINE V saturate (V v) noexcept
{
    const V v2 = v * v;
    const V curve = v * (v2 + 27.0f) / (9.0f * v2 + 27.0f);
    return select (v > broadcast<V> (3.0f), broadcast<V> (1.0f), select (v < broadcast<V> (-3.0f), broadcast<V> (-1.0f), curve));
}

// The voice channel's drive: tanh (amount x) x normalisation above an amount
// of 1.01, a plain gain of amount below.
template <typename V>
KIT_LANE_INLINE V drive (V x, V amount, V normalisation) noexcept
{
    return select (amount <= broadcast<V> (1.01f), amount * x, tanh (amount * x) * normalisation);
}

} // namespace kit::lanes
