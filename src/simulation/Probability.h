// Small probability helpers of the element rules, drawing from the simulation stream.
#pragma once

#include <vector>

// 1 - (1 - p)^n: the chance that at least one of n trials of chance p succeeds.
float ChanceOfAny(int n, float p);

// One draw of the simulation stream as a fraction in [0, 1).
float RandomFraction();

// The binomial distribution B(n, p) as a table of its first size cumulative chances:
// entry k is P(X <= k).
class BinomialDistribution
{
public:
    BinomialDistribution(unsigned n, float p, int size);

    // The smallest k whose entry exceeds u; size when none does (0 for an empty table).
    int Sample(float u) const;

    int Size() const { return int(cumulative.size()); }
    float Entry(int k) const { return cumulative[k]; }

private:
    std::vector<float> cumulative;
};
