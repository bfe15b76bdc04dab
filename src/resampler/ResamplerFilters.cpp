// The resampler's filter kernels and their table.
#include "resampler/ResamplerFilters.h"

#include <cmath>
#include <cstring>
#include <numbers>

namespace resampler_kernels
{
// The threshold applies to πx, so the series serves |x| below about 0.0032, where its first
// dropped term, (πx)^6/5040, is under 2·10^−16. At x = 0 it gives 1, where the quotient would be
// 0/0.
double sinc(double x)
{
    const double px = std::numbers::pi * x;
    // Near 0 the quotient loses precision; the series is exact enough there.
    if (std::fabs(px) < 0.01)
        return 1.0 + px * px * (px * px / 120.0 - 1.0 / 6.0);
    return std::sin(px) / px;
}

// The three coefficients add up to 1, the value at u = 0. At u = ±1 about 0.0069 is left, so the
// window alone doesn't reach 0 at the support.
double blackman_window(double u)
{
    return 0.42659071 + 0.49656062 * std::cos(std::numbers::pi * u) +
           0.07684867 * std::cos(2.0 * std::numbers::pi * u);
}

// Each term is ((z/2)^k / k!) squared, built from a running power and factorial. For z = 2 the sum
// runs 1 + 1 + 1/4 + 1/36 and so on, about 2.28; z = 0 returns 1 after one term.
double bessel0(double z)
{
    const double half = z / 2.0;
    double sum = 1.0, power = 1.0, factorial = 1.0;
    for (int k = 1;; k++)
    {
        power *= half;
        factorial *= k;
        const double term = (power / factorial) * (power / factorial);
        sum += term;
        if (term < 1e-16 * sum)
            return sum;
    }
}
} // namespace resampler_kernels

namespace
{
using namespace resampler_kernels;

// Results this small are noise of the windowed kernels' tails.
constexpr double WindowedCut = 0.0000125;

// An exact 0 matters to make_clist, which drops such samples from its lists.
Resample_Real Clean(double v)
{
    return std::fabs(v) < WindowedCut ? 0.0f : Resample_Real(v);
}

// Expects x ≥ 0, so callers pass the absolute value. B = 0, C = 0.5 gives 1 at 0 and 0 at 1, which
// leaves samples unchanged at the same size; B = C = 1/3 gives 8/9 and 1/18, a slight blur.
double Cubic(double x, double B, double C)
{
    if (x < 1.0)
        return ((12.0 - 9.0 * B - 6.0 * C) * x * x * x + (-18.0 + 12.0 * B + 6.0 * C) * x * x + (6.0 - 2.0 * B)) /
               6.0;
    if (x < 2.0)
        return ((-B - 6.0 * C) * x * x * x + (6.0 * B + 30.0 * C) * x * x + (-12.0 * B - 48.0 * C) * x +
                (8.0 * B + 24.0 * C)) /
               6.0;
    return 0.0;
}

// For any R both pieces give 0.5 at x = 0.5, and the second ends in 0 at 1.5. R sets the peak, (R
// + 1)/2: 1 for R = 1 and 0.75 for R = 0.5.
double Quadratic(double x, double R)
{
    if (x <= 0.5)
        return -2.0 * R * x * x + 0.5 * (R + 1.0);
    if (x < 1.5)
        return R * x * x + (-2.0 * R - 0.5) * x + 0.75 * (R + 1.0);
    return 0.0;
}

template <int Lobes>
Resample_Real Lanczos(Resample_Real t)
{
    const double x = std::fabs(double(t));
    if (x >= Lobes)
        return 0.0f;
    return Clean(sinc(x) * sinc(x / Lobes));
}

Resample_Real Box(Resample_Real t)
{
    // Half open, so a sample exactly between two kernels one unit apart counts for one of them,
    // not both.
    return (t >= -0.5f && t < 0.5f) ? 1.0f : 0.0f;
}

Resample_Real Tent(Resample_Real t)
{
    const double x = std::fabs(double(t));
    return x < 1.0 ? Resample_Real(1.0 - x) : 0.0f;
}

Resample_Real Bell(Resample_Real t)
{
    const double x = std::fabs(double(t));
    if (x < 0.5)
        return Resample_Real(0.75 - x * x);
    if (x < 1.5)
        return Resample_Real(0.5 * (x - 1.5) * (x - 1.5));
    return 0.0f;
}

Resample_Real BSpline(Resample_Real t)
{
    const double x = std::fabs(double(t));
    if (x < 1.0)
        return Resample_Real(0.5 * x * x * x - x * x + 2.0 / 3.0);
    if (x < 2.0)
        return Resample_Real((2.0 - x) * (2.0 - x) * (2.0 - x) / 6.0);
    return 0.0f;
}

Resample_Real Mitchell(Resample_Real t)
{
    return Resample_Real(Cubic(std::fabs(double(t)), 1.0 / 3.0, 1.0 / 3.0));
}

Resample_Real CatmullRom(Resample_Real t)
{
    return Resample_Real(Cubic(std::fabs(double(t)), 0.0, 0.5));
}

Resample_Real Blackman(Resample_Real t)
{
    const double x = std::fabs(double(t));
    if (x >= 3.0)
        return 0.0f;
    return Clean(sinc(x) * blackman_window(x / 3.0));
}

Resample_Real Kaiser(Resample_Real t)
{
    constexpr double Support = 3.0;
    constexpr double Alpha = 2.0 * 2.0612938;
    const double x = std::fabs(double(t));
    if (x >= Support)
        return 0.0f;
    const double ratio = x / Support;
    // Dividing by bessel0(Alpha) makes the centre 1; the support test above keeps the square
    // root's argument positive.
    return Clean(sinc(x) * bessel0(Alpha * std::sqrt(1.0 - ratio * ratio)) / bessel0(Alpha));
}

Resample_Real Gaussian(Resample_Real t)
{
    constexpr double Support = 1.25;
    const double x = std::fabs(double(t));
    if (x >= Support)
        return 0.0f;
    return Clean(std::exp(-2.0 * x * x) * std::sqrt(2.0 / std::numbers::pi) * blackman_window(x / Support));
}

template <int Tenths>
Resample_Real QuadraticR(Resample_Real t)
{
    return Resample_Real(Quadratic(std::fabs(double(t)), Tenths / 10.0));
}
} // namespace

// Each support must reach the point where its kernel becomes 0, because make_clist derives its
// sample range from it: too small a value would cut the kernel off.
const ResamplerFilter g_resampler_filters[RESAMPLER_FILTER_COUNT] = {
    {"box", Box, 0.5f},
    {"tent", Tent, 1.0f},
    {"bell", Bell, 1.5f},
    {"b-spline", BSpline, 2.0f},
    {"mitchell", Mitchell, 2.0f},
    {"lanczos3", Lanczos<3>, 3.0f},
    {"blackman", Blackman, 3.0f},
    {"lanczos4", Lanczos<4>, 4.0f},
    {"lanczos6", Lanczos<6>, 6.0f},
    {"lanczos12", Lanczos<12>, 12.0f},
    {"kaiser", Kaiser, 3.0f},
    {"gaussian", Gaussian, 1.25f},
    {"catmullrom", CatmullRom, 2.0f},
    {"quadratic_interp", QuadraticR<10>, 1.5f},
    {"quadratic_approx", QuadraticR<5>, 1.5f},
    {"quadratic_mix", QuadraticR<8>, 1.5f},
};

const ResamplerFilter *FindResamplerFilter(const char *name)
{
    if (!name)
        return nullptr;
    for (const ResamplerFilter &filter : g_resampler_filters)
        if (std::strcmp(filter.name, name) == 0)
            return &filter;
    return nullptr;
}
