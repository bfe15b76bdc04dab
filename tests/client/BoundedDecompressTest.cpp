// bzip2 decompression bounded by a limit, with a buffer that grows with the output.
#include <gtest/gtest.h>

#include "SaveTestSupport.h"
#include "client/BoundedDecompress.h"

using namespace savetest;

namespace
{
// A quarter megabyte of text that compresses to a few kilobytes: the buffer grows many times.
Bytes Payload()
{
    Bytes data;
    // Lines repeat after every 977, which is what makes the text compress so well. The size is
    // tested before a line is added, so the payload can pass 262144 bytes by part of a line.
    for (int i = 0; data.size() < (1u << 18); i++)
    {
        const std::string line = "line " + std::to_string(i % 977) + "\n";
        data.insert(data.end(), line.begin(), line.end());
    }
    return data;
}

DecompressResult DecompressInto(const Bytes &stream, size_t limit, std::vector<char> &out)
{
    return DecompressBounded(reinterpret_cast<const char *>(stream.data()), stream.size(), limit, out);
}

TEST(BoundedDecompressTest, OutputUpToTheLimitIsAccepted)
{
    const Bytes data = Payload();
    const Bytes stream = Compress(data);
    std::vector<char> out;
    // The limit is inclusive: output of exactly that many bytes passes, while a limit one byte
    // lower fails in the next test.
    ASSERT_EQ(DecompressInto(stream, data.size(), out), DecompressResult::Ok);
    EXPECT_TRUE(std::equal(out.begin(), out.end(), data.begin(), data.end()));
    // The same vector is used again: its earlier contents have to be replaced, not added to, for
    // the size to match.
    ASSERT_EQ(DecompressInto(stream, 209715199, out), DecompressResult::Ok);
    EXPECT_EQ(out.size(), data.size());
}

TEST(BoundedDecompressTest, OutputBeyondTheLimitFails)
{
    const Bytes data = Payload();
    std::vector<char> out;
    EXPECT_EQ(DecompressInto(Compress(data), data.size() - 1, out), DecompressResult::Failed);
    // Even a single byte is too much for a limit of 0.
    EXPECT_EQ(DecompressInto(Compress({'a'}), 0, out), DecompressResult::Failed);
}

TEST(BoundedDecompressTest, BrokenStreamsFail)
{
    const Bytes stream = Compress(Payload());
    std::vector<char> out;
    // A limit of 1u << 21 is 2097152 bytes, about eight times the payload, so these failures come
    // from the stream and not from the bound.
    EXPECT_EQ(DecompressInto(Bytes(stream.begin(), stream.end() - 1), 1u << 21, out),
              DecompressResult::Failed);
    EXPECT_EQ(DecompressInto(Bytes(stream.begin(), stream.begin() + 4), 1u << 21, out),
              DecompressResult::Failed);
    EXPECT_EQ(DecompressInto(Bytes(100, 0x42), 1u << 21, out), DecompressResult::Failed);
    EXPECT_EQ(DecompressInto({}, 1u << 21, out), DecompressResult::Failed);
    // Bytes after the end of the stream are ignored.
    Bytes trailing = Compress({'x', 'y'});
    trailing.insert(trailing.end(), {1, 2, 3});
    ASSERT_EQ(DecompressInto(trailing, 10, out), DecompressResult::Ok);
    EXPECT_EQ(out, (std::vector<char>{'x', 'y'}));
}
} // namespace
