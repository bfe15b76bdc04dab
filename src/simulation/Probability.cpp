#include "simulation/Probability.h"

#include <cmath>

#include "simulation/Random.h"

float ChanceOfAny(int n, float p)
{
    return float(1.0 - std::pow(1.0 - double(p), n));
}

float RandomFraction()
{
    // The largest draws round up to 1 in a float; the fraction stays below 1.
    const float f = float(double(RandomInt()) * (1.0 / 2147483648.0));
    return f < 1.0f ? f : std::nextafter(1.0f, 0.0f);
}

BinomialDistribution::BinomialDistribution(unsigned n, float p, int size) : cumulative(size > 0 ? size : 0)
{
    const float q = 1.0f - p;
    double sum = 0.0;
    if (q <= 0.0f)
    {
        // Every trial succeeds: all the weight lies on k = n.
        for (int k = 0; k < Size(); k++)
            cumulative[k] = unsigned(k) >= n ? 1.0f : 0.0f;
        return;
    }
    // The coefficient in double: n^k stays far inside its range for any trigger count,
    // where an integer product would overflow.
    double term = std::pow(q, float(n));
    double coefficient = 1.0;
    const double ratio = double(p) / double(q);
    for (int k = 0; k < Size(); k++)
    {
        if (k > 0)
            coefficient = double(n) >= k ? coefficient * (double(n) - k + 1) / k : 0.0;
        sum += coefficient * term;
        cumulative[k] = float(sum);
        term *= ratio;
    }
}

int BinomialDistribution::Sample(float u) const
{
    for (int k = 0; k < Size(); k++)
        if (u < cumulative[k])
            return k;
    return Size();
}
