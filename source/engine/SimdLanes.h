#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

// The hot lane routines are built twice: for the x86-64 baseline, and for
// processors with SSE4.2 (x86-64-v2: every x86 processor of the last
// fifteen years or so), where a lane selection is one blend instead of three
// bit operations. The loader picks the copy the processor can run. Both
// copies perform the same float operations in the same order, so they
// render the same bits. Elsewhere (other compilers, processors or object
// formats) there is one copy, and so in sanitizer builds: the loader runs
// the choosing code before a sanitizer's runtime is up.
#if defined(__x86_64__) && defined(__ELF__) && defined(__GNUC__) && ! defined(__clang__) \
    && ! defined(__SANITIZE_ADDRESS__) && ! defined(__SANITIZE_THREAD__)
    #define KIT_LANE_CLONES [[gnu::target_clones ("arch=x86-64-v2", "default")]]
#else
    #define KIT_LANE_CLONES
#endif

// On processors with AVX2 (x86-64-v3), the routines that work across the
// bank's eight voices run them as one 8-lane vector instead of two 4-lane
// ones (lanes::Float8). That copy is chosen at run time by the bank
// (wideLanesAvailable below) rather than by the loader, so it stays in
// sanitizer builds. The float operations per lane are the same in every
// copy; only the number of lanes an instruction covers changes.
#if defined(__x86_64__) && defined(__GNUC__) && ! defined(__clang__)
    #define KIT_WIDE_LANES 1
    // The instruction sets rather than "arch=x86-64-v3": a function built
    // for another architecture level may not take in the ordinary inline
    // helpers, only added instruction sets allow that.
    #define KIT_LANE_WIDE [[gnu::target ("avx2,bmi,bmi2,lzcnt,popcnt")]]
#else
    #define KIT_WIDE_LANES 0
#endif

// The helpers of those routines are inlined into each copy (the compiler
// would otherwise call one shared copy built for the baseline).
#if defined(__GNUC__)
    #define KIT_LANE_INLINE [[gnu::always_inline]] inline
#else
    #define KIT_LANE_INLINE inline
#endif

namespace kit::lanes
{

// Four float lanes as a compiler vector type (GCC and Clang): the operators
// map to SSE or NEON instructions without tying the code to one instruction
// set. Four wide because that is what every target has natively (wider
// generic vectors are split, and their comparisons fall back to scalar code
// where no wide unit exists). Selections are done with bit masks because
// vector conditionals differ between compilers.
using Float4 = float __attribute__ ((vector_size (16)));
using Mask4 = std::int32_t __attribute__ ((vector_size (16)));
// Eight lanes, for the routines across the bank's voices on processors with
// 256-bit vectors; only used in code built for them (KIT_LANE_WIDE).
using Float8 = float __attribute__ ((vector_size (32)));
using Mask8 = std::int32_t __attribute__ ((vector_size (32)));

// Vectors that may sit at any float's address and alias any float: loads
// and stores through them are single unaligned vector moves.
using UnalignedFloat4 = float __attribute__ ((vector_size (16), aligned (4), may_alias));
using UnalignedFloat8 = float __attribute__ ((vector_size (32), aligned (4), may_alias));

// The routines written for either width take the vector type V and step
// through the lanes widthOf<V> at a time.
template <typename V>
struct LaneTraits;
template <>
struct LaneTraits<Float4>
{
    using Mask = Mask4;
    static constexpr int width = 4;
};
template <>
struct LaneTraits<Float8>
{
    using Mask = Mask8;
    static constexpr int width = 8;
};
template <typename V>
using MaskOf = typename LaneTraits<V>::Mask;
template <typename V>
inline constexpr int widthOf = LaneTraits<V>::width;

template <typename V = Float4>
KIT_LANE_INLINE V broadcast (float x) noexcept
{
    if constexpr (widthOf<V> == 4)
    {
        return Float4 { x, x, x, x };
    }
    else
    {
        // Spelled as a shuffle: the compiler builds an eight-element
        // initialiser insert by insert, even where it has vbroadcastss.
        const Float8 first { x };
        return __builtin_shufflevector (first, first, 0, 0, 0, 0, 0, 0, 0, 0);
    }
}

template <typename V = Float4>
KIT_LANE_INLINE V load (const float* source) noexcept
{
    if constexpr (widthOf<V> == 4)
        return *reinterpret_cast<const UnalignedFloat4*> (source);
    else
        return *reinterpret_cast<const UnalignedFloat8*> (source);
}

// Four floats that were just stored one at a time, read one at a time:
// single loads take the values straight from the pending stores, where one
// vector load over them would wait until the stores have retired.
template <typename V = Float4>
KIT_LANE_INLINE V loadSingles (const float* source) noexcept
{
#if defined(__SSE__)
    V v;
    for (int l = 0; l < widthOf<V>; ++l)
    {
        float x;
        std::memcpy (&x, source + l, sizeof (x));
        // An empty statement the compiler must treat as changing x, so it
        // cannot merge the four loads back into one vector load.
        asm ("" : "+x"(x));
        v[l] = x;
    }
    return v;
#else
    return load<V> (source);
#endif
}

KIT_LANE_INLINE void store (float* destination, Float4 v) noexcept
{
    *reinterpret_cast<UnalignedFloat4*> (destination) = v;
}

KIT_LANE_INLINE void store (float* destination, Float8 v) noexcept
{
    *reinterpret_cast<UnalignedFloat8*> (destination) = v;
}

template <typename V = Float4>
KIT_LANE_INLINE MaskOf<V> loadMask (const std::int32_t* source) noexcept
{
    MaskOf<V> v;
    std::memcpy (&v, source, sizeof (v));
    return v;
}

template <typename M>
KIT_LANE_INLINE void storeMask (std::int32_t* destination, M v) noexcept
{
    std::memcpy (destination, &v, sizeof (v));
}

// A mask with lane l set when bit offset + l of bits is set (bitsOfMask
// below goes back).
template <typename V = Float4>
KIT_LANE_INLINE MaskOf<V> maskOfBits (std::uint32_t bits, int offset) noexcept
{
    const auto b = static_cast<std::int32_t> (bits >> offset);
    if constexpr (widthOf<V> == 4)
        return (Mask4 { b, b, b, b } & Mask4 { 1, 2, 4, 8 }) != 0;
    else
    {
        const Mask8 first { b };
        return (__builtin_shufflevector (first, first, 0, 0, 0, 0, 0, 0, 0, 0) & Mask8 { 1, 2, 4, 8, 16, 32, 64, 128 }) != 0;
    }
}

// mask ? a : b, lane by lane (mask lanes are all ones or all zeros).
template <typename V>
KIT_LANE_INLINE V select (MaskOf<V> mask, V a, V b) noexcept
{
    using M = MaskOf<V>;
    return reinterpret_cast<V> ((reinterpret_cast<M> (a) & mask) | (reinterpret_cast<M> (b) & ~mask));
}

// One bit per lane of a mask (lane 0 in bit 0): a single instruction where
// the target has one, which makes the tests below cheap enough to guard
// even small pieces of lane work.
inline std::uint32_t laneBits (Mask4 mask) noexcept
{
#if defined(__SSE__)
    return static_cast<std::uint32_t> (__builtin_ia32_movmskps (reinterpret_cast<Float4> (mask)));
#else
    const Mask4 weighted = mask & Mask4 { 1, 2, 4, 8 };
    return static_cast<std::uint32_t> (weighted[0] | weighted[1] | weighted[2] | weighted[3]);
#endif
}

#if KIT_WIDE_LANES
// The same for eight lanes, only ever inlined into code built for 256-bit
// vectors. The instruction is written out: the compiler offers it only to
// functions built for AVX, and the width-generic routines that call this
// are compiled for the baseline before they are inlined into such a copy.
KIT_LANE_INLINE std::uint32_t laneBits (Mask8 mask) noexcept
{
    std::uint32_t bits;
    asm ("vmovmskps %1, %0" : "=r"(bits) : "x"(mask));
    return bits;
}
#endif

// True when any lane of the mask is set.
template <typename M>
KIT_LANE_INLINE bool any (M mask) noexcept
{
    return laneBits (mask) != 0;
}

// True when every lane of the mask is set.
template <typename M>
KIT_LANE_INLINE bool all (M mask) noexcept
{
    return laneBits (mask) == (1u << (sizeof (M) / sizeof (std::int32_t))) - 1u;
}

// Bit offset + l set for each set lane l.
template <typename M>
KIT_LANE_INLINE std::uint32_t bitsOfMask (M mask, int offset) noexcept
{
    return laneBits (mask) << offset;
}

// Calls f (l) for each set bit l of bits, lowest first.
template <typename Function>
inline void forEachBit (std::uint32_t bits, Function&& f) noexcept
{
    while (bits != 0)
    {
        const auto l = static_cast<size_t> (std::countr_zero (bits));
        bits &= bits - 1;
        f (l);
    }
}

template <typename V>
KIT_LANE_INLINE V absolute (V v) noexcept
{
    using M = MaskOf<V>;
    return reinterpret_cast<V> (reinterpret_cast<M> (v) & (M {} + 0x7fffffff));
}

template <typename V>
KIT_LANE_INLINE V minimum (V a, V b) noexcept
{
    return select (a < b, a, b);
}

// True where 256-bit lanes can run (the KIT_LANE_WIDE routines).
inline bool wideLanesAvailable() noexcept
{
#if KIT_WIDE_LANES
    __builtin_cpu_init();
    return __builtin_cpu_supports ("x86-64-v3");
#else
    return false;
#endif
}

// sinTurns lane by lane, with the same arithmetic as the scalar version.
template <typename V>
KIT_LANE_INLINE V sinTurns (V turns) noexcept
{
    const V one = broadcast<V> (1.0f);
    const V half = broadcast<V> (0.5f);
    const V quarter = broadcast<V> (0.25f);
    V r = select (turns > half, turns - one, turns);
    r = select (r > quarter, half - r, r);
    r = select (r < -quarter, -half - r, r);
    const V r2 = r * r;
    return r * (6.283185307179586f + r2 * (-41.341702240399755f + r2 * (81.60524927607504f + r2 * (-76.70585975306136f + r2 * (42.058693944897634f + r2 * (-15.094642576822984f + r2 * 3.8199525848482803f))))));
}

// cosTurns for four lanes, with the same arithmetic as the scalar version.
inline Float4 cosTurns (Float4 turns) noexcept
{
    const Float4 one = broadcast (1.0f);
    const Float4 half = broadcast (0.5f);
    Float4 r = absolute (select (turns > half, turns - one, turns));
    const Mask4 far = r > broadcast (0.25f);
    r = select (far, half - r, r);
    const Float4 r2 = r * r;
    const Float4 c = one + r2 * (-19.739208802178716f + r2 * (64.93939402266828f + r2 * (-85.45681720669371f + r2 * (60.24464137187664f + r2 * (-26.426256783374388f + r2 * (7.903536371318465f + r2 * -1.7143907110886711f))))));
    return select (far, -c, c);
}

// Swaps rows and columns of the 4 x 4 matrix whose rows are a, b, c and d.
inline void transpose (Float4& a, Float4& b, Float4& c, Float4& d) noexcept
{
    const Float4 ab01 = __builtin_shufflevector (a, b, 0, 4, 1, 5);
    const Float4 cd01 = __builtin_shufflevector (c, d, 0, 4, 1, 5);
    const Float4 ab23 = __builtin_shufflevector (a, b, 2, 6, 3, 7);
    const Float4 cd23 = __builtin_shufflevector (c, d, 2, 6, 3, 7);
    a = __builtin_shufflevector (ab01, cd01, 0, 1, 4, 5);
    b = __builtin_shufflevector (ab01, cd01, 2, 3, 6, 7);
    c = __builtin_shufflevector (ab23, cd23, 0, 1, 4, 5);
    d = __builtin_shufflevector (ab23, cd23, 2, 3, 6, 7);
}

template <typename V>
KIT_LANE_INLINE V truncate (V v) noexcept
{
    return __builtin_convertvector (__builtin_convertvector (v, MaskOf<V>), V);
}

// The PolyBLEP correction of polyBlep() lane by lane, given 1 / dt (every
// caller reuses one reciprocal for several corrections).
template <typename V>
KIT_LANE_INLINE V polyBlep (V t, V dt, V inverseDt) noexcept
{
    const V one = broadcast<V> (1.0f);
    const V rising = t * inverseDt;
    const V falling = (t - one) * inverseDt;
    const V head = 2.0f * rising - rising * rising - one;
    const V tail = falling * falling + 2.0f * falling + one;
    return select (t < dt, head, select (t > one - dt, tail, broadcast<V> (0.0f)));
}

// polyBlepSquareWithWidth lane by lane.
template <typename V>
KIT_LANE_INLINE V polyBlepSquare (V phase, V dt, V inverseDt) noexcept
{
    const V one = broadcast<V> (1.0f);
    const V half = broadcast<V> (0.5f);
    const V naive = select (phase < half, one, -one);
    const V shifted = select (phase + half >= one, phase - half, phase + half);
    return naive + polyBlep (phase, dt, inverseDt) - polyBlep (shifted, dt, inverseDt);
}

} // namespace kit::lanes
