// The save renderer: picture sizes, the placeholder for bad bytes, the collapsed state of the save,
// repeatability, the decoration filter and renders from two threads at once.
// Test labels: threads
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <thread>
#include <vector>

#include "client/SaveTestSupport.h"
#include "graphics/ImageBuffer.h"
#include "graphics/SaveRenderer.h"
#include "simulation/WallType.h"
#include "simulation/elements/ElementList.h"
#include "simulation/elements/ElementTypes.h"

using namespace savetest;

namespace
{
using Picture = std::unique_ptr<ImageBuffer>;

// Does no bounds check; x and y must lie inside the image.
Pixel At(const ImageBuffer &image, int x, int y)
{
    return image.Buffer[y * image.Width + x];
}

// The sizes are compared first, so the pixel comparison never runs past the end of a smaller
// second buffer.
bool SamePicture(const ImageBuffer &a, const ImageBuffer &b)
{
    return a.Width == b.Width && a.Height == b.Height &&
           std::equal(a.Buffer, a.Buffer + a.Width * a.Height, b.Buffer);
}

Pixel ColourOf(int type)
{
    // Built on the first call and kept, as the list is the same for every test.
    static const std::vector<Element> elements = BuildElementList();
    // Drops the bits above the 24 of the colour, which the expected pixels do not have.
    return Pixel(elements[type].Colour & 0xFFFFFF);
}

// Render hands over a raw pointer that the caller must free; the Picture takes it. Fire is off by
// default, so tests that compare colours get the plain particle pixels.
Picture Render(GameSave &save, bool decorations = true, bool fire = false)
{
    return Picture(SaveRenderer::Instance().Render(&save, decorations, fire));
}

// A small save with walls, particles in its corners and one outside the first cell row.
std::unique_ptr<GameSave> SmallScene(int w, int h)
{
    // w and h are in cells, particle positions in pixels. For 10 × 5 cells the stone sits at (39,
    // 19), the last pixel of the picture. The wall fills the bottom left cell.
    auto save = std::make_unique<GameSave>(w, h);
    AddParticle(*save, MakeParticle(PT_DUST, 0, 0));
    AddParticle(*save, MakeParticle(PT_STNE, float(w * 4 - 1), float(h * 4 - 1)));
    AddParticle(*save, MakeParticle(PT_WATR, 9, 6));
    save->blockMap[h - 1][0] = WL_WALL;
    save->palette = {
        {"DEFAULT_PT_DUST", PT_DUST}, {"DEFAULT_PT_STNE", PT_STNE}, {"DEFAULT_PT_WATR", PT_WATR}};
    return save;
}

TEST(SaveRendererTest, PictureCoversTheSavesAreaFromTheTopLeft)
{
    GameSave whole(XCELLS, YCELLS);
    // The last pixel of the full area, to show that the picture is not cut short at either edge.
    AddParticle(whole, MakeParticle(PT_STNE, 1599, 899));
    Picture picture = Render(whole);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width, 1600);
    EXPECT_EQ(picture->Height, 900);
    EXPECT_EQ(At(*picture, 1599, 899), ColourOf(PT_STNE));

    const auto small = SmallScene(10, 5);
    picture = Render(*small);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width, 40);
    EXPECT_EQ(picture->Height, 20);
    EXPECT_EQ(At(*picture, 0, 0), ColourOf(PT_DUST));
    EXPECT_EQ(At(*picture, 39, 19), ColourOf(PT_STNE));
    // Pixel (20, 2) is in cell (5, 0), which holds neither a particle nor a wall.
    EXPECT_EQ(At(*picture, 20, 2), Pixel(0));
}

TEST(SaveRendererTest, BytesThatDoNotParseGiveThePlaceholder)
{
    const std::vector<char> bytes(40, 'z');
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Picture picture(SaveRenderer::Instance().RenderData(bytes.data(), int(bytes.size()), true, true));
    testing::internal::GetCapturedStderr();
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->Width, 64);
    ASSERT_EQ(picture->Height, 64);
    // Draws the placeholder independently: an opaque white x at the centre of a black square.
    ImageBuffer expected(64, 64);
    expected.BlendCharacter(32, 32, 'x', 255, 255, 255, 255);
    EXPECT_TRUE(SamePicture(*picture, expected));
    const int lit =
        int(std::count_if(picture->Buffer, picture->Buffer + 64 * 64, [](Pixel p) { return p != 0; }));
    // If the glyph were blank, both pictures would be black and still match, so some lit pixels
    // are required.
    EXPECT_GT(lit, 3);
    // The glyph grows right and down from (32, 32), so the other three quarters must be black.
    for (int y = 0; y < 64; y++)
        for (int x = 0; x < 64; x++)
            EXPECT_TRUE(!At(*picture, x, y) || (x >= 32 && y >= 32)) << x << "," << y;
}

TEST(SaveRendererTest, RenderDataOfGoodBytesRendersThem)
{
    auto save = SmallScene(10, 5);
    const Bytes file = Serialise(*save);
    Picture fromData(SaveRenderer::Instance().RenderData(reinterpret_cast<const char *>(file.data()),
                                                         int(file.size()), true, false));
    // Uses the same settings as above, decorations on and fire off, otherwise the two pictures
    // could differ for that reason alone.
    Picture direct = Render(*save);
    ASSERT_TRUE(fromData && direct);
    EXPECT_TRUE(SamePicture(*fromData, *direct));
}

TEST(SaveRendererTest, CollapsedStateOfTheSaveIsKept)
{
    const Bytes file = Serialise(*SmallScene(10, 5));
    testing::internal::CaptureStdout();
    GameSave collapsed(file);
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(collapsed.Collapsed());
    // The save has to be expanded to be drawn, so Render must collapse it again afterwards for the
    // check below to hold.
    Picture picture = Render(collapsed);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width, 40);
    EXPECT_TRUE(collapsed.Collapsed());

    // The opposite case: a save built in memory starts expanded, and Render must not collapse it.
    auto expanded = SmallScene(10, 5);
    ASSERT_TRUE(Render(*expanded));
    EXPECT_FALSE(expanded->Collapsed());
}

TEST(SaveRendererTest, SaveThatDoesNotLoadGivesNull)
{
    const Bytes file = Serialise(*SmallScene(10, 5));
    testing::internal::CaptureStdout();
    GameSave save(file);
    testing::internal::GetCapturedStdout();
    // Cut only after the constructor has read the whole file, so the failure comes from the
    // expansion inside Render and not from loading.
    save.sourceData.resize(20); // expanding it again fails
    testing::internal::CaptureStdout();
    EXPECT_EQ(SaveRenderer::Instance().Render(&save, true, true), nullptr);
    testing::internal::GetCapturedStdout();
    // A failed expansion must leave the save collapsed too, not half loaded.
    EXPECT_TRUE(save.Collapsed());
    EXPECT_EQ(SaveRenderer::Instance().Render(nullptr, true, true), nullptr);
}

TEST(SaveRendererTest, SameSaveTwiceGivesTheSamePictureWithoutFire)
{
    auto save = SmallScene(20, 10);
    // The step of 3 makes x alternate between even and odd, so gas and lava take turns from x 10
    // to 67.
    for (int x = 10; x < 70; x += 3)
        AddParticle(*save, MakeParticle(x % 2 ? PT_LAVA : PT_GAS, float(x), 20, 1200));
    Picture first = Render(*save);
    // Another save between the two leaves nothing behind.
    GameSave other(30, 30);
    AddParticle(other, MakeParticle(PT_FIRE, 15, 15, 900));
    // Drawn with fire and at another size, so glow or pixels kept from this render would show up
    // in the second picture.
    ASSERT_TRUE(Render(other, true, true));
    Picture second = Render(*save);
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(SamePicture(*first, *second));
}

TEST(SaveRendererTest, WithoutDecorationsOnlyOpaqueBlackDecorationShows)
{
    GameSave save(4, 1);
    Particle black = MakeParticle(PT_DUST, 1, 1), red = MakeParticle(PT_DUST, 3, 1);
    black.dcolour = 0xFF000000;
    red.dcolour = 0xFFFF0000;
    AddParticle(save, black);
    AddParticle(save, red);
    Picture plain = Render(save, false);
    Picture decorated = Render(save, true);
    ASSERT_TRUE(plain && decorated);
    // Opaque black still hides the particle with decorations off, while the red one falls back to
    // the colour of its element.
    EXPECT_EQ(At(*plain, 1, 1), Pixel(0));
    EXPECT_EQ(At(*plain, 3, 1), ColourOf(PT_DUST));
    EXPECT_EQ(At(*decorated, 1, 1), Pixel(0));
    EXPECT_EQ(At(*decorated, 3, 1), Pixel(0xFF0000));
}

TEST(SaveRendererTest, TwoThreadsGetThePicturesOfOneAfterTheOther)
{
    // The pictures are 120 × 80 and 48 × 48, so a mix-up between the threads would already show in
    // the size.
    auto first = SmallScene(30, 20);
    auto second = SmallScene(12, 12);
    for (int x = 0; x < 48; x++)
        AddParticle(*second, MakeParticle(PT_SAND, float(x), 30));
    // The references are rendered before the second thread exists, so they cannot be affected by
    // it.
    const Picture expectedFirst = Render(*first);
    const Picture expectedSecond = Render(*second);

    // Each thread renders its own copy, as the request broker does.
    constexpr int rounds = 3;
    std::vector<Picture> firstPictures(rounds), secondPictures(rounds);
    // Render takes the save by non-const reference and may expand and collapse it, so the threads
    // must not share one.
    GameSave firstCopy(*first), secondCopy(*second);
    // The worker writes only firstPictures and this thread only secondPictures. Both vectors
    // already have their full size, so no element moves while the threads run.
    std::thread worker(
        [&]
        {
            for (int n = 0; n < rounds; n++)
                firstPictures[n] = Render(firstCopy);
        });
    for (int n = 0; n < rounds; n++)
        secondPictures[n] = Render(secondCopy);
    // Must come before the pictures are read. It also precedes the assertions, since an ASSERT
    // that returned early with the thread still joinable would end the program.
    worker.join();
    for (int n = 0; n < rounds; n++)
    {
        ASSERT_TRUE(firstPictures[n] && secondPictures[n]);
        EXPECT_TRUE(SamePicture(*firstPictures[n], *expectedFirst)) << n;
        EXPECT_TRUE(SamePicture(*secondPictures[n], *expectedSecond)) << n;
    }
}
} // namespace
