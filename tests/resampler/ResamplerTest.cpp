// The one-channel resampler: its filter table, contributor lists, boundary mapping, pass
// order and the feeding of lines in and out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "resampler/Resampler.h"

namespace
{
using Samples = std::vector<Resampler::Sample>;

// Feeds every source line of a src_x × src_y image and collects every destination line
// as soon as it is ready.
std::vector<Samples> Resampled(Resampler &resampler, const std::vector<Samples> &source, int dst_x)
{
    // Output is drained after every source line, so finished lines do not pile up in the
    // resampler, and each is copied before the next call. A produced line carries no length, so
    // dst_x must equal the resampler's destination width. The check inside is EXPECT_TRUE because
    // ASSERT macros need a function returning void.
    std::vector<Samples> out;
    for (const Samples &line : source)
    {
        EXPECT_TRUE(resampler.put_line(line.data()));
        while (const Resampler::Sample *produced = resampler.NextOutputLine())
            out.emplace_back(produced, produced + dst_x);
    }
    return out;
}

// A repeatable pattern of values from 0 to 1 in steps of 1/16, which floats hold exactly, so an
// unchanged copy can be compared with ==. For example x = 1, y = 1 gives 20 % 17 = 3, so 3/16 =
// 0.1875.
std::vector<Samples> Ramp(int w, int h)
{
    std::vector<Samples> image(h, Samples(w));
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            image[y][x] = float((x * 7 + y * 13) % 17) / 16.0f;
    return image;
}

// The weights of one list added up per source index.
std::map<int, double> Folded(const Resampler::Contrib_List &list)
{
    std::map<int, double> weights;
    for (int i = 0; i < list.n; i++)
        weights[list.p[i].pixel] += list.p[i].weight;
    return weights;
}

// The order matters as well as the names, since callers reach a filter by its index. An index
// outside 0 to 15, on either side, gives a null name.
TEST(ResamplerTest, FilterTableHoldsSixteenKernelsInOrder)
{
    const char *names[] = {"box",       "tent",     "bell",     "b-spline",  "mitchell",   "lanczos3",
                           "blackman",  "lanczos4", "lanczos6", "lanczos12", "kaiser",     "gaussian",
                           "catmullrom", "quadratic_interp", "quadratic_approx", "quadratic_mix"};
    ASSERT_EQ(Resampler::GetFilterCount(), 16);
    for (int i = 0; i < 16; i++)
        EXPECT_STREQ(Resampler::GetFilterName(i), names[i]) << i;
    EXPECT_EQ(Resampler::GetFilterName(16), nullptr);
    EXPECT_EQ(Resampler::GetFilterName(-1), nullptr);
}

struct KernelValue
{
    const char *filter;
    float t;
    double expected;
};

TEST(ResamplerTest, KernelsFollowTheirFormulas)
{
    const double pi = 3.14159265358979323846;
    // Divides by zero at x = 0, so the cases at t = 0 give their expected value directly instead
    // of calling it.
    auto sinc = [&](double x) { return std::sin(pi * x) / (pi * x); };
    // Each kernel is sampled inside its support and, for many, at the edge where it must reach
    // zero. Some negative t values check symmetry: lanczos4 at −2.5 must equal the formula at 2.5.
    // Peaks need not be 1, as with gaussian's √(2/π) ≈ 0.798, because the contributor lists are
    // normalised afterwards.
    const KernelValue cases[] = {
        {"box", -0.5f, 1.0}, // half-open on t itself
        {"box", 0.5f, 0.0},
        {"box", 0.25f, 1.0},
        {"tent", -0.25f, 0.75},
        {"tent", 1.0f, 0.0},
        {"bell", 0.25f, 0.75 - 0.0625},
        {"bell", 1.0f, 0.5 * 0.25},
        {"bell", 1.5f, 0.0},
        {"b-spline", 0.0f, 2.0 / 3.0},
        {"b-spline", 1.5f, 0.125 / 6.0},
        {"mitchell", 0.0f, (6.0 - 2.0 / 3.0) / 6.0},
        {"mitchell", 2.0f, 0.0},
        {"catmullrom", 0.0f, 1.0},
        {"catmullrom", 1.0f, 0.0},
        {"catmullrom", 1.5f, (-3.0 * 3.375 + 15.0 * 2.25 - 24.0 * 1.5 + 12.0) / 6.0},
        {"lanczos3", 0.0f, 1.0},
        {"lanczos3", 1.5f, sinc(1.5) * sinc(0.5)},
        {"lanczos3", 3.0f, 0.0},
        {"lanczos4", -2.5f, sinc(2.5) * sinc(2.5 / 4)},
        {"lanczos12", 11.99f, 0.0}, // below the cut of the windowed kernels
        {"blackman", 1.0e-4f, 1.0},
        {"blackman", 0.5f, sinc(0.5) * (0.42659071 + 0.49656062 * std::cos(pi / 6) + 0.07684867 * std::cos(pi / 3))},
        {"gaussian", 0.0f, std::sqrt(2.0 / pi)},
        {"gaussian", 1.25f, 0.0},
        {"kaiser", 0.0f, 1.0},
        {"kaiser", 3.0f, 0.0},
        {"quadratic_interp", 0.0f, 1.0},
        {"quadratic_interp", 1.0f, 1.0 - 2.5 + 1.5},
        {"quadratic_approx", 0.5f, -0.25 + 0.75},
        {"quadratic_mix", 1.0f, 0.8 - 2.1 + 1.35},
        {"quadratic_mix", 1.5f, 0.0},
    };
    for (const KernelValue &c : cases)
    {
        const ResamplerFilter *filter = FindResamplerFilter(c.filter);
        ASSERT_NE(filter, nullptr) << c.filter;
        EXPECT_NEAR(filter->func(c.t), c.expected, 1e-6) << c.filter << " at " << c.t;
    }
}

TEST(ResamplerTest, SharedKernelPiecesMatchTheirDefinitions)
{
    using namespace resampler_kernels;
    // The plain quotient is 0/0 here, so the kernel needs its own answer at zero; the next case
    // checks that values close to zero still agree with the quotient.
    EXPECT_DOUBLE_EQ(sinc(0.0), 1.0);
    EXPECT_NEAR(sinc(0.003), std::sin(3.14159265358979 * 0.003) / (3.14159265358979 * 0.003), 1e-12);
    EXPECT_NEAR(sinc(1.0), 0.0, 1e-12);
    EXPECT_NEAR(blackman_window(0.0), 1.0, 1e-7);
    // At the window's end the two cosines are cos π = −1 and cos 2π = 1, so the middle term is
    // subtracted and about 0.0069 remains rather than zero.
    EXPECT_NEAR(blackman_window(1.0), 0.42659071 - 0.49656062 + 0.07684867, 1e-9);
    EXPECT_DOUBLE_EQ(bessel0(0.0), 1.0);
    EXPECT_NEAR(bessel0(1.0), 1.2660658777520082, 1e-12);
    EXPECT_NEAR(bessel0(4.1225876), 12.567476596990241, 1e-9);
}

TEST(ResamplerTest, BoundaryOpsMapIndicesOutsideTheImage)
{
    struct Case
    {
        Resampler::Boundary_Op op;
        int j, expected;
    };
    const int S = 5;
    // Reflect is not symmetric. Below zero it mirrors around pixel 0 without repeating it, so −1
    // gives 1; past the end it repeats the last pixel, so 5 gives 4 and 6 gives 3. Whatever still
    // falls outside is clamped: −5 would be 5 and becomes 4, 12 would be −3 and becomes 0. Wrap
    // keeps negative indices in range too, with −7 giving 3.
    const Case cases[] = {
        {Resampler::BOUNDARY_CLAMP, -3, 0},  {Resampler::BOUNDARY_CLAMP, 7, 4},  {Resampler::BOUNDARY_CLAMP, 2, 2},
        {Resampler::BOUNDARY_REFLECT, -1, 1}, {Resampler::BOUNDARY_REFLECT, -4, 4}, {Resampler::BOUNDARY_REFLECT, -5, 4},
        {Resampler::BOUNDARY_REFLECT, 5, 4},  {Resampler::BOUNDARY_REFLECT, 6, 3},  {Resampler::BOUNDARY_REFLECT, 12, 0},
        {Resampler::BOUNDARY_WRAP, -1, 4},    {Resampler::BOUNDARY_WRAP, -5, 0},    {Resampler::BOUNDARY_WRAP, -7, 3},
        {Resampler::BOUNDARY_WRAP, 5, 0},     {Resampler::BOUNDARY_WRAP, 8, 3},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Resampler::reflect(c.j, S, c.op), c.expected) << "op " << c.op << " j " << c.j;
}

TEST(ResamplerTest, TentShrinkOfFourToOneFoldsTheEdgesOntoTheImage)
{
    // Shrinking by 4 stretches the tent to a reach of 4 source pixels on each side of the centre.
    // With equal low and high limits the samples are not clamped.
    Resampler resampler(4, 1, 1, 1, Resampler::BOUNDARY_CLAMP, 0.0f, 0.0f, "tent");
    ASSERT_EQ(resampler.status(), Resampler::STATUS_OKAY);
    Resampler::Contrib_List *x = nullptr, *y = nullptr;
    resampler.GetContribLists(x, y);
    ASSERT_NE(x, nullptr);
    // The centre is 1.5: j = −2 .. 5 contribute, −2 .. 0 landing on 0 and 4, 5 on 3.
    EXPECT_EQ(x[0].n, 8);
    EXPECT_EQ(x[0].p[0].pixel, 0);
    EXPECT_EQ(x[0].p[7].pixel, 3);
    const std::map<int, double> weights = Folded(x[0]);
    ASSERT_EQ(weights.size(), 4u);
    // Pixel 0 collects j = −2, −1 and 0, whose tent values are 0.125, 0.375 and 0.625. All eight
    // values add up to 4, so the normalised weight is 1.125 / 4 = 0.28125.
    EXPECT_NEAR(weights.at(0), 0.28125, 1e-7);
    EXPECT_NEAR(weights.at(1), 0.21875, 1e-7);
    EXPECT_NEAR(weights.at(2), 0.21875, 1e-7);
    EXPECT_NEAR(weights.at(3), 0.28125, 1e-7);

    const Resampler::Sample line[4] = {1.0f, 0.0f, 0.0f, 1.0f};
    ASSERT_TRUE(resampler.put_line(line));
    const Resampler::Sample *out = resampler.NextOutputLine();
    ASSERT_NE(out, nullptr);
    // Only the two outer pixels are 1, so the result is 2 · 0.28125.
    EXPECT_NEAR(out[0], 0.5625f, 1e-6);
}

TEST(ResamplerTest, BoxAtTheSameSizeCopiesTheSamples)
{
    const int w = 7, h = 5;
    Resampler resampler(w, h, w, h, Resampler::BOUNDARY_CLAMP, 0.0f, 0.0f, "box");
    Resampler::Contrib_List *x = nullptr, *y = nullptr;
    resampler.GetContribLists(x, y);
    for (int i = 0; i < w; i++)
    {
        ASSERT_EQ(x[i].n, 1) << i;
        EXPECT_EQ(x[i].p[0].pixel, i);
        EXPECT_EQ(x[i].p[0].weight, 1.0f);
    }
    // One contributor of weight exactly 1 per pixel means no rounding at all, which is why the
    // images are compared without a tolerance.
    const std::vector<Samples> source = Ramp(w, h);
    EXPECT_EQ(Resampled(resampler, source, w), source);
}

TEST(ResamplerTest, EveryListOfEveryFilterSumsToOne)
{
    // The sizes cover strong shrinking and enlarging, an unchanged size, and images so small that
    // a wide kernel reaches far past both edges. A list whose weights did not add up to one would
    // brighten or darken the picture at that pixel.
    const int sizes[][2] = {{1617, 200}, {200, 1617}, {5, 3}, {3, 5}, {64, 64}, {1, 9}, {9, 1}};
    for (int f = 0; f < Resampler::GetFilterCount(); f++)
        for (const auto &size : sizes)
            for (auto op : {Resampler::BOUNDARY_WRAP, Resampler::BOUNDARY_REFLECT, Resampler::BOUNDARY_CLAMP})
            {
                const char *name = Resampler::GetFilterName(f);
                Resampler resampler(size[0], 2, size[1], 2, op, 0.0f, 0.0f, name, nullptr, nullptr, 1.0f, 1.0f);
                ASSERT_EQ(resampler.status(), Resampler::STATUS_OKAY) << name << " " << size[0] << "→" << size[1];
                Resampler::Contrib_List *x = nullptr, *y = nullptr;
                resampler.GetContribLists(x, y);
                for (int i = 0; i < size[1]; i++)
                {
                    float total = 0;
                    for (int k = 0; k < x[i].n; k++)
                    {
                        EXPECT_LT(x[i].p[k].pixel, size[0]);
                        // Contributors whose weight is zero are left out of the list, so n counts
                        // only those that matter.
                        EXPECT_NE(x[i].p[k].weight, 0.0f);
                        total += x[i].p[k].weight;
                    }
                    EXPECT_NEAR(total, 1.0f, 1e-5f) << name << " " << size[0] << "→" << size[1] << " list " << i;
                }
            }
}

TEST(ResamplerTest, UnknownFilterNameProducesNothing)
{
    // The constructor reports the bad name only through status(); the object can still be called,
    // but it takes no lines and yields none, and Reset does not revive it.
    Resampler resampler(4, 4, 2, 2, Resampler::BOUNDARY_CLAMP, 0.0f, 1.0f, "no-such-filter");
    EXPECT_EQ(resampler.status(), Resampler::STATUS_BAD_FILTER_NAME);
    const Resampler::Sample line[4] = {};
    for (int y = 0; y < 4; y++)
    {
        EXPECT_FALSE(resampler.put_line(line));
        EXPECT_EQ(resampler.NextOutputLine(), nullptr);
    }
    resampler.Reset();
    EXPECT_EQ(resampler.NextOutputLine(), nullptr);
}

TEST(ResamplerTest, FullScanBufferRefusesTheNextLine)
{
    // A box shrink of 60,000 rows to one needs every row at once, more than the slots.
    Resampler resampler(1, 60000, 1, 1, Resampler::BOUNDARY_CLAMP, 0.0f, 0.0f, "box");
    // Construction succeeds, since 60,000 still fits a 16-bit index. The failure shows only while
    // feeding: each line is kept until the single output row has all its sources, and the first
    // line without a free slot is refused and changes the status.
    ASSERT_EQ(resampler.status(), Resampler::STATUS_OKAY);
    const Resampler::Sample line[1] = {0.5f};
    for (int y = 0; y < Resampler::MAX_SCAN_BUF_SIZE; y++)
        ASSERT_TRUE(resampler.put_line(line)) << y;
    EXPECT_FALSE(resampler.put_line(line));
    EXPECT_EQ(resampler.status(), Resampler::STATUS_SCAN_BUFFER_FULL);
    EXPECT_EQ(resampler.NextOutputLine(), nullptr);
}

TEST(ResamplerTest, SourcesBeyondSixteenBitIndexesAreNotBuilt)
{
    Resampler resampler(70000, 1, 10, 1, Resampler::BOUNDARY_CLAMP, 0.0f, 1.0f, "tent");
    EXPECT_EQ(resampler.status(), Resampler::STATUS_OUT_OF_MEMORY);
    // The line has the full source width, so put_line receives valid input and its refusal comes
    // from the failed construction alone.
    const std::vector<Resampler::Sample> line(70000, 0.0f);
    EXPECT_FALSE(resampler.put_line(line.data()));
    EXPECT_EQ(resampler.NextOutputLine(), nullptr);
}

TEST(ResamplerTest, NoFilterNameMeansLanczos4)
{
    // Omitting the remaining arguments must select the same lists as naming lanczos4 with
    // clamping. Both sides do the same arithmetic, so the weights are compared exactly.
    Resampler unnamed(40, 3, 13, 3);
    Resampler named(40, 3, 13, 3, Resampler::BOUNDARY_CLAMP, 0.0f, 0.0f, "lanczos4");
    Resampler::Contrib_List *a = nullptr, *b = nullptr, *unused = nullptr;
    unnamed.GetContribLists(a, unused);
    named.GetContribLists(b, unused);
    for (int i = 0; i < 13; i++)
    {
        ASSERT_EQ(a[i].n, b[i].n);
        for (int k = 0; k < a[i].n; k++)
        {
            EXPECT_EQ(a[i].p[k].pixel, b[i].p[k].pixel);
            EXPECT_EQ(a[i].p[k].weight, b[i].p[k].weight);
        }
    }
}

TEST(ResamplerTest, PassOrderRunsTheHorizontalPassOnTheSmallerSide)
{
    // When shrinking, running x first cuts lines from 1617 to 200 samples before the vertical
    // pass. When enlarging, delaying x lets the vertical pass work on lines of 100 samples instead
    // of 400.
    Resampler shrink(1617, 940, 200, 116, Resampler::BOUNDARY_CLAMP, 0.0f, 1.0f, "lanczos12", nullptr, nullptr,
                     0.75f, 0.75f);
    EXPECT_FALSE(shrink.DelaysXPass());
    Resampler enlarge(100, 100, 400, 400, Resampler::BOUNDARY_CLAMP, 0.0f, 1.0f, "lanczos4");
    EXPECT_TRUE(enlarge.DelaysXPass());
    // Same results whichever order: a delayed-x enlargement of a flat image stays flat.
    std::vector<Samples> flat(100, Samples(100, 0.25f));
    const std::vector<Samples> out = Resampled(enlarge, flat, 400);
    ASSERT_EQ(out.size(), 400u);
    // Both passes use weights that add up to one only within rounding, hence the small tolerance.
    // ASSERT stops at the first bad sample instead of reporting up to 160,000.
    for (const Samples &line : out)
        for (float v : line)
            ASSERT_NEAR(v, 0.25f, 1e-5f);
}

TEST(ResamplerTest, LinesComeOutAsSoonAsTheirSourcesArrive)
{
    // Box 4 → 2 vertically: destination row 0 needs source rows 0 and 1 only.
    Resampler resampler(3, 4, 3, 2, Resampler::BOUNDARY_CLAMP, 0.0f, 0.0f, "box");
    const std::vector<Samples> source = Ramp(3, 4);
    ASSERT_TRUE(resampler.put_line(source[0].data()));
    EXPECT_EQ(resampler.NextOutputLine(), nullptr);
    ASSERT_TRUE(resampler.put_line(source[1].data()));
    const Resampler::Sample *row0 = resampler.NextOutputLine();
    ASSERT_NE(row0, nullptr);
    // Each source row weighs one half: 7/16 and 3/16 average to 5/16. The line is read before the
    // next call into the resampler.
    EXPECT_NEAR(row0[1], (source[0][1] + source[1][1]) / 2, 1e-6f);
    EXPECT_EQ(resampler.NextOutputLine(), nullptr);
    ASSERT_TRUE(resampler.put_line(source[2].data()));
    ASSERT_TRUE(resampler.put_line(source[3].data()));
    ASSERT_NE(resampler.NextOutputLine(), nullptr);
    // Both destination rows have been handed out, so there is nothing left although no error
    // occurred.
    EXPECT_EQ(resampler.NextOutputLine(), nullptr);
    EXPECT_FALSE(resampler.put_line(source[0].data())); // every source row is in
}

TEST(ResamplerTest, SamplesAreClampedToTheRangeOnlyWhenItIsOpen)
{
    // Lanczos overshoots next to a hard edge.
    std::vector<Samples> edge(1, Samples(16, 0.0f));
    for (int x = 8; x < 16; x++)
        edge[0][x] = 1.0f;
    // Runs the same edge with the given limits and returns the smallest and largest sample. Equal
    // limits switch clamping off; 0 and 1 switch it on, and then the overshoot lands exactly on
    // the limits, so those can be compared with ==. at(0) throws if no line came out.
    auto extremes = [&](float lo, float hi)
    {
        Resampler resampler(16, 1, 40, 1, Resampler::BOUNDARY_CLAMP, lo, hi, "lanczos4");
        const Samples out = Resampled(resampler, edge, 40).at(0);
        return std::make_pair(*std::min_element(out.begin(), out.end()), *std::max_element(out.begin(), out.end()));
    };
    const auto [openLow, openHigh] = extremes(0.0f, 0.0f);
    EXPECT_LT(openLow, 0.0f);
    EXPECT_GT(openHigh, 1.0f);
    const auto [low, high] = extremes(0.0f, 1.0f);
    EXPECT_EQ(low, 0.0f);
    EXPECT_EQ(high, 1.0f);
}

TEST(ResamplerTest, ResetProducesTheSameLinesAgain)
{
    const std::vector<Samples> source = Ramp(31, 23);
    for (const char *filter : {"lanczos12", "mitchell"})
        for (auto [dx, dy] : {std::pair{12, 9}, std::pair{50, 40}})
        {
            Resampler resampler(31, 23, dx, dy, Resampler::BOUNDARY_REFLECT, 0.0f, 1.0f, filter);
            const std::vector<Samples> first = Resampled(resampler, source, dx);
            ASSERT_EQ(int(first.size()), dy) << filter;
            EXPECT_EQ(resampler.NextOutputLine(), nullptr);
            // Without this the second run would fail at its first line, because a resampler
            // refuses further input once every source row is in.
            resampler.Reset();
            EXPECT_EQ(Resampled(resampler, source, dx), first) << filter;
        }
}

TEST(ResamplerTest, SharedListsGiveTheSameResult)
{
    const std::vector<Samples> source = Ramp(40, 30);
    Resampler owner(40, 30, 17, 11, Resampler::BOUNDARY_CLAMP, 0.0f, 1.0f, "lanczos6");
    Resampler::Contrib_List *x = nullptr, *y = nullptr;
    owner.GetContribLists(x, y);
    {
        // Lists hold source indices and weights for one particular resize, so the sharer must have
        // the same sizes, filter and boundary rule as the owner. It must also be gone before the
        // owner is.
        Resampler sharer(40, 30, 17, 11, Resampler::BOUNDARY_CLAMP, 0.0f, 1.0f, "lanczos6", x, y);
        Resampler::Contrib_List *sx = nullptr, *sy = nullptr;
        sharer.GetContribLists(sx, sy);
        EXPECT_EQ(sx, x);
        EXPECT_EQ(sy, y);
        EXPECT_EQ(Resampled(sharer, source, 17), Resampled(owner, source, 17));
    } // the sharer leaves the lists to their owner
    // The owner has used up its source rows above. Running it again after the sharer is destroyed
    // shows that its lists are still intact.
    owner.Reset();
    EXPECT_EQ(Resampled(owner, source, 17).size(), 11u);
}

TEST(ResamplerTest, SourceOffsetShiftsTheCentres)
{
    // Tent at the same size with offset 0.5: each sample is the mean of two neighbours.
    Resampler resampler(4, 1, 4, 1, Resampler::BOUNDARY_CLAMP, 0.0f, 0.0f, "tent", nullptr, nullptr, 1.0f, 1.0f,
                        0.5f, 0.0f);
    const std::vector<Samples> source = {{0.0f, 1.0f, 0.0f, 1.0f}};
    const Samples out = Resampled(resampler, source, 4).at(0);
    // With the offset, output 0 is centred at 0.5 and takes half of pixel 0 and half of pixel 1.
    // Output 3 is centred at 3.5, where the missing pixel 4 is clamped to pixel 3, so both halves
    // are 1.
    EXPECT_NEAR(out[0], 0.5f, 1e-6f);
    EXPECT_NEAR(out[2], 0.5f, 1e-6f);
    EXPECT_NEAR(out[3], 1.0f, 1e-6f); // clamped past the right edge
}
} // namespace
