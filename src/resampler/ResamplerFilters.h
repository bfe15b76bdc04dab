// The filter kernels of the resampler: sixteen named kernels with their supports, in a
// fixed order that names and indexes refer to.
#pragma once

using Resample_Real = float;

struct ResamplerFilter
{
    char name[32];
    Resample_Real (*func)(Resample_Real t); // 0 at and beyond the support
    Resample_Real support;
};

constexpr int RESAMPLER_FILTER_COUNT = 16;

// The table, indexed 0 .. RESAMPLER_FILTER_COUNT − 1; constant, shared by every resampler.
extern const ResamplerFilter g_resampler_filters[RESAMPLER_FILTER_COUNT];

// The entry of that name, or null.
const ResamplerFilter *FindResamplerFilter(const char *name);

// Shared pieces of the kernels, exposed for their tests.
namespace resampler_kernels
{
// sin(πx)/(πx), by its series near 0.
double sinc(double x);
// The exact Blackman window over u in [−1, 1].
double blackman_window(double u);
// The modified Bessel function of order zero, summed to 10^−16 of the total.
double bessel0(double z);
} // namespace resampler_kernels
