// The probability helpers: chance of any success, the random fraction and the binomial
// table.
#include <gtest/gtest.h>

#include <cmath>

#include "simulation/Probability.h"
#include "simulation/Random.h"

namespace
{
// Going from 48 trials at 1/48 to a million at 0.01, the result nears 1 but is not a plain sum: 1
// - (47/48)^48 is about 0.636.
TEST(ProbabilityTest, ChanceOfAnyGrowsWithTheTrials)
{
    EXPECT_NEAR(ChanceOfAny(48, 1.0f / 48), 0.636, 0.001);
    EXPECT_NEAR(ChanceOfAny(1, 0.25f), 0.25, 1e-6);
    EXPECT_FLOAT_EQ(ChanceOfAny(0, 0.5f), 0.0f);
    EXPECT_NEAR(ChanceOfAny(1000000, 0.01f), 1.0, 1e-6);
}

TEST(ProbabilityTest, RandomFractionStaysBelowOne)
{
    // The fixed seed makes the mean repeatable. For uniform draws the mean of 100000 strays by
    // about 0.001, so the 0.01 tolerance is wide.
    SimulationRandom().Seed(5);
    double sum = 0;
    for (int k = 0; k < 100000; k++)
    {
        const float f = RandomFraction();
        ASSERT_GE(f, 0.0f);
        ASSERT_LT(f, 1.0f);
        sum += f;
    }
    EXPECT_NEAR(sum / 100000, 0.5, 0.01);
}

TEST(ProbabilityTest, SingleTrialTable)
{
    // The cumulative entries are 0.99, 1, 1, 1. A draw of 0.98 lies under the first and gives 0,
    // while a draw equal to 0.99 already counts as one success.
    const BinomialDistribution table(1, 0.01f, 4);
    ASSERT_EQ(table.Size(), 4);
    EXPECT_EQ(table.Sample(0.0f), 0);
    EXPECT_EQ(table.Sample(0.98f), 0);
    EXPECT_EQ(table.Sample(0.99f), 1);
    EXPECT_EQ(table.Sample(0.999f), 1);
    EXPECT_FLOAT_EQ(table.Entry(3), 1.0f);
}

TEST(ProbabilityTest, TableHoldsTheCumulativeBinomialChances)
{
    const BinomialDistribution table(10, 0.5f, 5);
    // Running sums of the coefficients 1, 10, 45, 120, 210 over 2^10.
    const double expected[] = {1.0 / 1024, 11.0 / 1024, 56.0 / 1024, 176.0 / 1024, 386.0 / 1024};
    for (int k = 0; k < 5; k++)
        EXPECT_NEAR(table.Entry(k), expected[k], 1e-6) << k;
    // The last entry is about 0.377, so a draw of 0.9 passes all five and the sample is the table
    // size.
    EXPECT_EQ(table.Sample(0.9f), 5) << "beyond the table";
    EXPECT_EQ(BinomialDistribution(10, 0.5f, 0).Sample(0.5f), 0) << "an empty table";
}

TEST(ProbabilityTest, LargeTrialCountsStayFinite)
{
    for (unsigned n : {1000u, 100000u, 4000000000u})
    {
        const BinomialDistribution table(n, 1.0f / 280, 4);
        for (int k = 0; k < 4; k++)
        {
            EXPECT_TRUE(std::isfinite(table.Entry(k))) << n << " " << k;
            EXPECT_GE(table.Entry(k), 0.0f);
            EXPECT_LE(table.Entry(k), 1.0f);
        }
        // For n = 1000 the mean is about 3.6, so a draw of 0.5 may fall inside the table. From
        // 100000 on the mean is at least 357, the four entries are practically zero and the sample
        // is capped at 4.
        if (n > 1000)
        {
            EXPECT_EQ(table.Sample(0.5f), 4) << n;
        }
    }
    // Near the mean the exact coefficient matters: B(2000, 0.001) has P(X <= 3) of 0.857.
    EXPECT_NEAR(BinomialDistribution(2000, 0.001f, 4).Entry(3), 0.857, 0.002);
}

TEST(ProbabilityTest, CertainTrialsPutAllWeightOnN)
{
    // Here 1 - p is zero, so the entries must come out as 0, 0, 1, 1.
    const BinomialDistribution table(2, 1.0f, 4);
    EXPECT_EQ(table.Sample(0.5f), 2);
}
} // namespace
