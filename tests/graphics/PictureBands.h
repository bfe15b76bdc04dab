// The band counts a picture test draws in: one, as a machine with one processor draws,
// and four, so that both ways of drawing are checked on every machine whatever its
// processor count. A suite takes the count as its parameter and sets it on its
// renderers' forcedBands.
#pragma once

#include <gtest/gtest.h>

#include <string>

inline std::string BandCountName(const testing::TestParamInfo<int> &info)
{
    return info.param == 1 ? "OneBand" : "Bands" + std::to_string(info.param);
}

#define INSTANTIATE_PICTURE_BANDS(suite)                                                                     \
    INSTANTIATE_TEST_SUITE_P(Bands, suite, testing::Values(1, 4), BandCountName)
