#include "OscillatorShapes.h"

#include "PhaseLanes.h"
#include "SimdLanes.h"

#include <bit>

namespace kit
{
namespace
{

constexpr double kTriangleScale = 0.8105694;
constexpr double kUpperHarmonicScale = 0.72;
constexpr int kMaxTriangleHarmonics = 16;

// Signed weight of odd harmonic k = 2j + 1: +1/k^2 for k = 1, 5, 9, ...,
// -1/k^2 for k = 3, 7, 11, ...; 11 and above softened by 0.72.
constexpr double harmonicWeight (int j)
{
    const int k = 2 * j + 1;
    const double sign = (j % 2 == 0) ? 1.0 : -1.0;
    const double soften = k >= 11 ? kUpperHarmonicScale : 1.0;
    return sign * soften / (static_cast<double> (k) * k);
}

// The harmonics are summed in two independent chains, k = 1, 5, 9, ... and
// k = 3, 7, 11, ..., so two dependency chains of eight steps replace one of
// sixteen.
constexpr std::array<float, kMaxTriangleHarmonics / 2> makeChainWeights (int first)
{
    std::array<float, kMaxTriangleHarmonics / 2> weights {};
    for (int m = 0; m < kMaxTriangleHarmonics / 2; ++m)
        weights[static_cast<size_t> (m)] = static_cast<float> (kTriangleScale * harmonicWeight (2 * m + first));
    return weights;
}

constexpr auto kWeightsFrom1 = makeChainWeights (0); // k = 4m + 1
constexpr auto kWeightsFrom3 = makeChainWeights (1); // k = 4m + 3

// Scalar and four-lane versions share one template; these give both types
// the same spelling for constants and per-lane choices.
template <typename T> T splat (float x) noexcept;
template <> float splat<float> (float x) noexcept { return x; }
template <> lanes::Float4 splat<lanes::Float4> (float x) noexcept { return lanes::broadcast (x); }

float choose (bool mask, float a, float b) noexcept { return mask ? a : b; }
lanes::Float4 choose (lanes::Mask4 mask, lanes::Float4 a, lanes::Float4 b) noexcept { return lanes::select (mask, a, b); }

// Below about 6 kHz (at 48 kHz) every sub-sample plays the full set of
// sixteen harmonics, so the triangle is then one fixed waveform. It is
// tabulated once, value and slope per point, both from the exact harmonic
// sum in double precision; cubic Hermite interpolation between the points
// errs by at most h^4 max|f^(4)| / 384, about 1e-8 here for 1024 points,
// well under float resolution. Each segment keeps its Hermite cubic as the
// coefficients of its powers of the fraction, worked out in double, so a
// lookup is three multiply-adds.
class FullTriangleTable
{
public:
    static constexpr int kPoints = 1024;

    FullTriangleTable()
    {
        std::array<double, kPoints + 1> values {}, slopes {};
        for (int i = 0; i <= kPoints; ++i)
        {
            const double theta = 2.0 * 3.14159265358979323846 * i / kPoints;
            double value = 0.0, slope = 0.0;
            for (int j = 0; j < kMaxTriangleHarmonics; ++j)
            {
                const int k = 2 * j + 1;
                value += harmonicWeight (j) * std::sin (k * theta);
                slope += harmonicWeight (j) * 2.0 * 3.14159265358979323846 * k * std::cos (k * theta);
            }
            values[static_cast<size_t> (i)] = kTriangleScale * value;
            slopes[static_cast<size_t> (i)] = kTriangleScale * slope / kPoints;
        }
        for (size_t i = 0; i < kPoints; ++i)
        {
            const double v0 = values[i], s0 = slopes[i], v1 = values[i + 1], s1 = slopes[i + 1];
            segments[i] = { static_cast<float> (v0), static_cast<float> (s0), static_cast<float> (3.0 * (v1 - v0) - 2.0 * s0 - s1),
                            static_cast<float> (2.0 * (v0 - v1) + s0 + s1) };
        }
    }

    // The cubic of segment i, 0 <= i < kPoints, in the fraction t:
    // c0 + t (c1 + t (c2 + t c3)). The four sit side by side so one vector
    // load fetches a whole segment.
    struct alignas (16) Segment
    {
        float c0;
        float c1;
        float c2;
        float c3;
    };
    const Segment& operator[] (int i) const noexcept { return segments[static_cast<size_t> (i)]; }

private:
    std::array<Segment, kPoints> segments {};
};

// Built before main runs, so the audio thread never pays for it.
const FullTriangleTable kFullTriangle;

template <typename T>
T segmentCubic (T t, T c0, T c1, T c2, T c3) noexcept
{
    return c0 + t * (c1 + t * (c2 + t * c3));
}

// Table position of a phase in 0..1: point index and fraction.
inline int tablePoint (float phase, float& fraction) noexcept
{
    const float position = phase * static_cast<float> (FullTriangleTable::kPoints);
    const int index = std::min (static_cast<int> (position), FullTriangleTable::kPoints - 1);
    fraction = position - static_cast<float> (index);
    return index;
}

// Sum over the harmonics of w_k sin (k theta), theta = 2 pi phase. Each
// harmonic is reached by rotating the previous one of its chain by
// e^(4 i theta). A rotation by a unit complex number lets rounding errors
// grow only linearly with the step count; a three-term Chebyshev recurrence
// grows them quadratically where |cos 4 theta| is near 1, which is at the
// triangle's peaks. count1 and count3 are each lane's number of terms in the
// two chains; terms is the largest count1 of all lanes.
template <typename T>
T triangleRotation (T sine, T cosine, T count1, T count3, int terms) noexcept
{
    const T cos2 = cosine * cosine - sine * sine;
    const T sin2 = splat<T> (2.0f) * sine * cosine;
    const T cos4 = cos2 * cos2 - sin2 * sin2;
    const T sin4 = splat<T> (2.0f) * sin2 * cos2;

    T real1 = cosine;
    T imag1 = sine;
    T real3 = cosine * cos2 - sine * sin2;
    T imag3 = cosine * sin2 + sine * cos2;
    const T zero = splat<T> (0.0f);
    T sum1 = zero;
    T sum3 = zero;

    for (int m = 0; m < terms; ++m)
    {
        const T index = splat<T> (static_cast<float> (m));
        sum1 = sum1 + choose (index < count1, splat<T> (kWeightsFrom1[static_cast<size_t> (m)]), zero) * imag1;
        sum3 = sum3 + choose (index < count3, splat<T> (kWeightsFrom3[static_cast<size_t> (m)]), zero) * imag3;
        const T nextReal1 = real1 * cos4 - imag1 * sin4;
        imag1 = real1 * sin4 + imag1 * cos4;
        real1 = nextReal1;
        const T nextReal3 = real3 * cos4 - imag3 * sin4;
        imag3 = real3 * sin4 + imag3 * cos4;
        real3 = nextReal3;
    }

    return sum1 + sum3;
}

// triangleHarmonicCount for four lanes, as whole numbers in float lanes.
KIT_LANE_INLINE lanes::Float4 harmonicCounts (lanes::Float4 increments) noexcept
{
    const auto magnitude = lanes::absolute (increments);
    const auto limit = lanes::broadcast (0.5f) / lanes::select (magnitude > lanes::broadcast (1.0e-9f), magnitude, lanes::broadcast (1.0e-9f));
    const auto highest = lanes::truncate (lanes::minimum (limit, lanes::broadcast (31.0f)));
    const auto counts = lanes::truncate ((highest + lanes::broadcast (1.0f)) * lanes::broadcast (0.5f));
    return lanes::select (limit < lanes::broadcast (1.0f), lanes::broadcast (0.0f), counts);
}

// The largest |increment| that still plays all sixteen harmonics. The
// harmonic count only falls as the increment grows, so every smaller
// increment qualifies too; comparing with it decides the common case without
// the division and the roundings of harmonicCounts.
float largestFullIncrement() noexcept
{
    float m = 0.5f / 31.0f;
    while (triangleHarmonicCount (m) < kMaxTriangleHarmonics)
        m = std::nextafter (m, 0.0f);
    while (triangleHarmonicCount (std::nextafter (m, 1.0f)) == kMaxTriangleHarmonics)
        m = std::nextafter (m, 1.0f);
    return m;
}

const float kLargestFullIncrement = largestFullIncrement();

// Stores a frame computed as two groups of four lanes: for a caller working
// eight lanes at a time as one vector, as it will load it (a vector load over
// two smaller stores would wait for them to retire).
template <typename V>
KIT_LANE_INLINE void storeFrame (float* out, lanes::Float4 low, lanes::Float4 high) noexcept
{
    if constexpr (lanes::widthOf<V> == 4)
    {
        lanes::store (out, low);
        lanes::store (out + 4, high);
    }
    else
    {
        lanes::store (out, __builtin_shufflevector (low, high, 0, 1, 2, 3, 4, 5, 6, 7));
    }
}

// The triangle works in groups of four lanes (its table lookups gather one
// segment per lane); V only decides how the frame is stored.
template <typename V>
KIT_LANE_INLINE void triangleLanes (const float* phases, const float* increments, float* out) noexcept
{
    const auto full = lanes::broadcast (kLargestFullIncrement);
    const lanes::Mask4 fullLanes = (lanes::absolute (lanes::load (increments)) <= full) & (lanes::absolute (lanes::load (increments + 4)) <= full);
    const bool allHarmonics = lanes::all (fullLanes);

    if (allHarmonics)
    {
        // tablePoint for four lanes; each lane's segment is one vector load,
        // and a transpose turns the four segments into the four inputs.
        const lanes::Mask4 lastIndex { FullTriangleTable::kPoints - 1, FullTriangleTable::kPoints - 1,
                                       FullTriangleTable::kPoints - 1, FullTriangleTable::kPoints - 1 };
        lanes::Float4 result[2];
        for (int l = 0; l < kSubSamples; l += 4)
        {
            const auto position = lanes::load (phases + l) * static_cast<float> (FullTriangleTable::kPoints);
            const auto truncated = __builtin_convertvector (position, lanes::Mask4);
            const lanes::Mask4 beyond = truncated > lastIndex;
            const auto index = (truncated & ~beyond) | (lastIndex & beyond);
            const auto fraction = position - __builtin_convertvector (index, lanes::Float4);
            auto c0 = lanes::load (&kFullTriangle[index[0]].c0);
            auto c1 = lanes::load (&kFullTriangle[index[1]].c0);
            auto c2 = lanes::load (&kFullTriangle[index[2]].c0);
            auto c3 = lanes::load (&kFullTriangle[index[3]].c0);
            lanes::transpose (c0, c1, c2, c3);
            result[l / 4] = segmentCubic (fraction, c0, c1, c2, c3);
        }
        storeFrame<V> (out, result[0], result[1]);
        return;
    }

    const auto countsLow = harmonicCounts (lanes::load (increments));
    const auto countsHigh = harmonicCounts (lanes::load (increments + 4));
    const auto most = lanes::select (countsLow > countsHigh, countsLow, countsHigh);
    const int terms = (static_cast<int> (std::max (std::max (most[0], most[1]), std::max (most[2], most[3]))) + 1) / 2;
    const auto half = lanes::broadcast (0.5f);
    const auto one = lanes::broadcast (1.0f);
    lanes::Float4 result[2];
    for (int l = 0; l < kSubSamples; l += 4)
    {
        const auto counts = l == 0 ? countsLow : countsHigh;
        const auto phase = lanes::load (phases + l);
        result[l / 4] = triangleRotation (lanes::sinTurns (phase), lanes::cosTurns (phase), lanes::truncate ((counts + one) * half),
                                          lanes::truncate (counts * half), terms);
    }
    storeFrame<V> (out, result[0], result[1]);
}

} // namespace

float triangleDirect (float phase, float increment) noexcept
{
    const int harmonics = triangleHarmonicCount (increment);
    const double theta = 2.0 * 3.14159265358979323846 * static_cast<double> (phase);
    double sum = 0.0;

    for (int j = 0; j < harmonics; ++j)
        sum += harmonicWeight (j) * std::sin ((2 * j + 1) * theta);

    return static_cast<float> (sum * kTriangleScale);
}

float triangleFast (float phase, float increment) noexcept
{
    const int harmonics = triangleHarmonicCount (increment);
    if (harmonics == kMaxTriangleHarmonics)
    {
        float fraction = 0.0f;
        const int index = tablePoint (phase, fraction);
        const auto& segment = kFullTriangle[index];
        return segmentCubic (fraction, segment.c0, segment.c1, segment.c2, segment.c3);
    }
    return triangleRotation (sinTurns (phase), cosTurns (phase), static_cast<float> ((harmonics + 1) / 2),
                             static_cast<float> (harmonics / 2), (harmonics + 1) / 2);
}

float oscillatorSample (int wave, float phase, float increment) noexcept
{
    switch (wave)
    {
        case 0:
            return polyBlepSquare (phase, increment);
        case 1:
#if KIT_LITERAL_TRIANGLE
            return triangleDirect (phase, increment);
#else
            return triangleFast (phase, increment);
#endif
        default:
            return sinTurns (phase);
    }
}

namespace
{

template <typename V>
KIT_LANE_INLINE void shapeLanes (int wave, const float* phases, const float* increments, float* out, int frames) noexcept
{
    const int subSamples = kSubSamples * frames;
    switch (wave)
    {
        case 0:
            for (int l = 0; l < subSamples; l += lanes::widthOf<V>)
            {
                const auto dt = lanes::minimum (lanes::absolute (lanes::load<V> (increments + l)), lanes::broadcast<V> (0.5f));
                lanes::store (out + l, lanes::polyBlepSquare (lanes::load<V> (phases + l), dt, lanes::broadcast<V> (1.0f) / dt));
            }
            break;
        case 1:
#if KIT_LITERAL_TRIANGLE
            for (int l = 0; l < subSamples; ++l)
                out[l] = triangleDirect (phases[l], increments[l]);
#else
            for (int l = 0; l < subSamples; l += kSubSamples)
                triangleLanes<V> (phases + l, increments + l, out + l);
#endif
            break;
        default:
            for (int l = 0; l < subSamples; l += lanes::widthOf<V>)
                lanes::store (out + l, lanes::sinTurns (lanes::load<V> (phases + l)));
            break;
    }
}

} // namespace

template <>
KIT_LANE_CLONES void oscillatorLanes<lanes::Float4> (int wave, const float* phases, const float* increments, float* out, int frames) noexcept
{
    shapeLanes<lanes::Float4> (wave, phases, increments, out, frames);
}

#if KIT_WIDE_LANES
template <>
KIT_LANE_WIDE void oscillatorLanes<lanes::Float8> (int wave, const float* phases, const float* increments, float* out, int frames) noexcept
{
    shapeLanes<lanes::Float8> (wave, phases, increments, out, frames);
}
#endif

float metalSample (std::array<float, 6>& phases, float increment) noexcept
{
    float sum = 0.0f;
    for (size_t k = 0; k < phases.size(); ++k)
    {
        const float inc = kMetalPartialRatios[k] * increment;
        phases[k] += inc;
        if (phases[k] >= 1.0f)
            phases[k] -= 1.0f;
        const float dt = std::clamp (inc, 0.0f, 0.5f);
        sum += polyBlepSquareWithWidth (phases[k], dt, 1.0f / dt);
    }
    return sum * (1.0f / 3.0f);
}

namespace
{

// The six partial ratios in lanes 0..5 of eight, the last two silent.
alignas (32) constexpr float kPaddedMetalRatios[8] = { kMetalPartialRatios[0], kMetalPartialRatios[1], kMetalPartialRatios[2],
                                                       kMetalPartialRatios[3], kMetalPartialRatios[4], kMetalPartialRatios[5],
                                                       0.0f, 0.0f };

// The partials of one frame in lanes 0..5 of kGroups vectors of V (the last
// two lanes silent): each partial's step and PolyBLEP width, its phase at
// the start of the frame and where it ends up before wrapping. Like
// advancePhases, every partial ends the frame at its start plus eight whole
// steps, wrapped into 0..1; rendering and the silent advance share this.
template <typename V>
struct MetalFrame
{
    static constexpr int kGroups = 8 / lanes::widthOf<V>;
    V steps[kGroups];
    V widths[kGroups];
    V start[kGroups];
    V end[kGroups];
};

template <typename V>
KIT_LANE_INLINE MetalFrame<V> metalFrame (const std::array<float, 6>& phases, float increment) noexcept
{
    // The vectors are built in registers rather than through a scratch
    // array: storing lanes one by one and reloading them as a vector would
    // stall on store forwarding.
    const lanes::Float4 low = lanes::load (phases.data());
    const lanes::Float4 high { phases[4], phases[5], 0.0f, 0.0f };
    const V rate = lanes::broadcast<V> (increment);
    const V zero = lanes::broadcast<V> (0.0f);
    const V half = lanes::broadcast<V> (0.5f);
    MetalFrame<V> frame;
    if constexpr (lanes::widthOf<V> == 4)
    {
        frame.start[0] = low;
        frame.start[1] = high;
    }
    else
    {
        frame.start[0] = __builtin_shufflevector (low, high, 0, 1, 2, 3, 4, 5, 6, 7);
    }
    for (int g = 0; g < MetalFrame<V>::kGroups; ++g)
    {
        frame.steps[g] = lanes::load<V> (kPaddedMetalRatios + lanes::widthOf<V> * g) * rate;
        frame.widths[g] = lanes::minimum (lanes::select (frame.steps[g] > zero, frame.steps[g], zero), half);
        frame.end[g] = frame.start[g] + static_cast<float> (kSubSamples) * frame.steps[g];
    }
    return frame;
}

// The number of set bits of every six-bit pattern, as floats.
constexpr std::array<float, 64> kSixBitCounts = []
{
    std::array<float, 64> counts {};
    for (unsigned bits = 0; bits < 64; ++bits)
        counts[bits] = static_cast<float> (std::popcount (bits));
    return counts;
}();

// A frame whose partials all stayed clear of their edges ended inside
// 0..1, where the wrap changes nothing; the caller that knows it skips it.
template <typename V>
KIT_LANE_INLINE void storeMetalPhases (std::array<float, 6>& phases, const MetalFrame<V>& frame, bool wrap) noexcept
{
    lanes::Float4 low, high;
    if constexpr (lanes::widthOf<V> == 4)
    {
        low = wrap ? lanes::wrapTurns (frame.end[0]) : frame.end[0];
        high = wrap ? lanes::wrapTurns (frame.end[1]) : frame.end[1];
    }
    else
    {
        const V end = wrap ? lanes::wrapTurns (frame.end[0]) : frame.end[0];
        low = __builtin_shufflevector (end, end, 0, 1, 2, 3);
        high = __builtin_shufflevector (end, end, 4, 5, 6, 7);
    }
    lanes::store (phases.data(), low);
    phases[4] = high[0];
    phases[5] = high[1];
}

template <typename V>
KIT_LANE_INLINE void metalFrameLanes (std::array<float, 6>& phases, float increment, float* out) noexcept
{
    constexpr int width = lanes::widthOf<V>;
    const MetalFrame<V> frame = metalFrame<V> (phases, increment);
    const V zero = lanes::broadcast<V> (0.0f);
    const V one = lanes::broadcast<V> (1.0f);
    const V half = lanes::broadcast<V> (0.5f);

    // A partial whose stretch over the frame (eight steps, plus a margin for
    // rounding) stays more than its width away from 0, 0.5 and 1 has
    // corrections of exactly 0 and holds its sign: most partials in most
    // frames. Only the others are worked out sub-sample by sub-sample.
    const V margin = lanes::broadcast<V> (1.0e-6f);
    std::uint32_t clear = 0, firstHalf = 0;
    for (int g = 0; g < MetalFrame<V>::kGroups; ++g)
    {
        const V low = frame.start[g] - frame.widths[g] - margin;
        const V high = frame.end[g] + frame.widths[g] + margin;
        clear |= lanes::bitsOfMask ((low > zero) & ((low > half) | (high < half)) & (high < one), width * g);
        firstHalf |= lanes::bitsOfMask (frame.start[g] < half, width * g);
    }
    // The clear partials' squares: +1 in the first half of the cycle, -1 in
    // the second, summed by counting.
    clear &= 0x3fu;
    const float constant = kSixBitCounts[clear & firstHalf] - kSixBitCounts[clear & ~firstHalf];

    SubSampleFrame<V> sum;
    for (auto& part : sum.parts)
        part = lanes::broadcast<V> (constant);
    lanes::forEachBit (~clear & 0x3fu, [&] (size_t bit)
    {
        const size_t g = bit / width, k = bit % width;
        float phase = frame.start[g][k];
        const float step = frame.steps[g][k];
        const auto partialWidth = lanes::broadcast<V> (frame.widths[g][k]);
        const auto inverseWidth = lanes::broadcast<V> (1.0f / frame.widths[g][k]);
        const auto phases = advancePhases<V> (phase, step);
        for (int p = 0; p < SubSampleFrame<V>::kParts; ++p)
            sum.parts[p] = sum.parts[p] + lanes::polyBlepSquare (phases.parts[p], partialWidth, inverseWidth);
    });
    // Whole vectors: the caller reads the frame as vectors, and a vector
    // load of values stored one by one waits for the stores to retire.
    for (int p = 0; p < SubSampleFrame<V>::kParts; ++p)
        lanes::store (out + width * p, sum.parts[p] * (1.0f / 3.0f));
    storeMetalPhases (phases, frame, clear != 0x3fu);
}

} // namespace

template <>
KIT_LANE_CLONES void metalLanes<lanes::Float4> (std::array<float, 6>& phases, float increment, float* out) noexcept
{
    metalFrameLanes<lanes::Float4> (phases, increment, out);
}

#if KIT_WIDE_LANES
template <>
KIT_LANE_WIDE void metalLanes<lanes::Float8> (std::array<float, 6>& phases, float increment, float* out) noexcept
{
    metalFrameLanes<lanes::Float8> (phases, increment, out);
}
#endif


KIT_LANE_CLONES void advanceMetalPhases (std::array<float, 6>& phases, float increment) noexcept
{
    storeMetalPhases (phases, metalFrame<lanes::Float4> (phases, increment), true);
}

} // namespace kit
