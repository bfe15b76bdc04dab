// Air displays, the gravity field, fire spreading and fading, the pulse flash, gravity
// zones and lensing at exact pixels of a cleared frame.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <vector>

#include "RendererFieldsScene.h"
#include "common/Numeric.h"
#include "simulation/elements/ElementTypes.h"

namespace
{
// Cell (100, 50): pixels 400..403 × 200..203.
constexpr int CX = 100, CY = 50, X0 = CX * CELL, Y0 = CY * CELL;

// Writes values straight into the simulation's grids or the renderer's fire planes, runs a drawing
// pass and compares pixels or cells with exact expected values. AirOfCell and SetAir serve the air
// display tests, while FireRow reads back what a fade has left. Modes, grids, fire cells and
// canvas keep their contents from one step of a test to the next, so the steps clear or overwrite
// whatever would blur the following check. The base fixture saves the simulation's grids before
// each test and puts them back afterwards.
class RendererEffectsTest : public RendererFieldsScene
{
protected:
    // The colour of the cell's pixels after an air display, checking that all 16 agree.
    Pixel AirOfCell(unsigned display)
    {
        ren->SetDisplayModes({display});
        // A filled frame shows up a pass that skips the cell: zero pressure has to come out as 0,
        // not as the 0x123456 left from the fill.
        FillFrame(0x123456);
        ren->DrawAir();
        const Pixel colour = At(X0, Y0);
        for (int j = 0; j < CELL; j++)
            for (int i = 0; i < CELL; i++)
                EXPECT_EQ(At(X0 + i, Y0 + j), colour) << i << ", " << j;
        return colour;
    }

    void SetAir(float pressure, float vx, float vy)
    {
        sim->pressure[CY][CX] = pressure;
        sim->velocityX[CY][CX] = vx;
        sim->velocityY[CY][CX] = vy;
    }

    // The fire planes' red values of cells x0..x0 + 3 in a row.
    std::vector<int> FireRow(int cy, int x0) const
    {
        return {ren->fireRed[cy][x0], ren->fireRed[cy][x0 + 1], ren->fireRed[cy][x0 + 2],
                ren->fireRed[cy][x0 + 3]};
    }
};

TEST_F(RendererEffectsTest, PressureDisplayIsRedAboveAndBlueBelowZero)
{
    // Eight units of pressure fill a channel, so 4 / 8 · 255 = 127.5 is cut to 127. Values past
    // the range, like -100 below, are held at 255.
    SetAir(4.0f, 0, 0);
    EXPECT_EQ(AirOfCell(DISPLAY_AIRP), PixRGB(127, 0, 0));
    SetAir(-8.0f, 0, 0);
    EXPECT_EQ(AirOfCell(DISPLAY_AIRP), PixRGB(0, 0, 255));
    SetAir(-100.0f, 0, 0);
    EXPECT_EQ(AirOfCell(DISPLAY_AIRP), PixRGB(0, 0, 255));
    SetAir(0.0f, 5.0f, 5.0f);
    EXPECT_EQ(AirOfCell(DISPLAY_AIRP), 0u) << "velocity does not show";
    EXPECT_EQ(At(X0 + 4, Y0), 0u) << "every cell is drawn";

    // While an element is highlighted the air is dimmed to about a tenth: full red, 255, becomes
    // 25.
    ren->highlightElement = PT_WATR;
    SetAir(8.0f, 0, 0);
    EXPECT_EQ(AirOfCell(DISPLAY_AIRP), PixRGB(25, 0, 0));
}

TEST_F(RendererEffectsTest, VelocityAndAlternativeVelocityDisplays)
{
    // Each channel has its own source here: red is |vx|, 4 / 8 · 255 = 127; green is pressure, 2 /
    // 8 · 255 = 63; blue is |vy|, 255. The direction of the velocity is lost.
    SetAir(2.0f, -4.0f, 8.0f);
    EXPECT_EQ(AirOfCell(DISPLAY_AIRV), PixRGB(127, 63, 255));

    // Red and blue both take |vx| over 24 plus |vy| over 20, and green swaps the two ranges.
    // Pressure over 16 adds its 63 to blue when negative and to red when positive, so the next
    // case only exchanges the outer channels.
    SetAir(-4.0f, 6.0f, -5.0f);
    EXPECT_EQ(AirOfCell(DISPLAY_AIRC), PixRGB(126, 129, 189)) << "63 + 63, 76 + 53, 63 + 63 + 63";
    SetAir(4.0f, 6.0f, -5.0f);
    EXPECT_EQ(AirOfCell(DISPLAY_AIRC), PixRGB(189, 129, 126));
    SetAir(16.0f, 24.0f, 20.0f);
    EXPECT_EQ(AirOfCell(DISPLAY_AIRC), PixRGB(255, 255, 255)) << "sums held at 255";
}

TEST_F(RendererEffectsTest, HeatDisplayNeedsAmbientHeat)
{
    // The pixel is the table entry at seven tenths with the fraction cut: 43 · 0.7 = 30.1 gives 30
    // and 255 · 0.7 = 178.5 gives 178.
    sim->ambientHeat[CY][CX] = 0.0f; // entry 0, (43, 0, 255)
    sim->aheatEnable = 1;
    EXPECT_EQ(AirOfCell(DISPLAY_AIRH), PixRGB(30, 0, 178));
    sim->ambientHeat[CY][CX] = 9999.0f; // the last entry, (255, 0, 212)
    EXPECT_EQ(AirOfCell(DISPLAY_AIRH), PixRGB(178, 0, 148));

    sim->aheatEnable = 0;
    canvas->Clear();
    SetAir(4.0f, 0, 0);
    // With ambient heat off, the heat bit stops the whole pass, even though pressure wins over
    // heat when both can be drawn.
    ren->SetDisplayModes({DISPLAY_AIRP, DISPLAY_AIRH});
    ren->DrawAir();
    EXPECT_EQ(LitPixels(), 0) << "nothing at all, not even the pressure";
    ren->SetDisplayModes({DISPLAY_AIRH});
    ren->DrawAir();
    EXPECT_EQ(LitPixels(), 0);
}

TEST_F(RendererEffectsTest, FirstAirBitPresentChoosesTheLook)
{
    // These values give each look its own colour, so the result tells which one was chosen:
    // pressure (127, 0, 0), velocity (255, 127, 0), alternative velocity (148, 102, 85).
    SetAir(4.0f, 8.0f, 0.0f);
    sim->aheatEnable = 1;
    EXPECT_EQ(AirOfCell(DISPLAY_AIRC | DISPLAY_AIRV | DISPLAY_AIRP | DISPLAY_AIRH), PixRGB(127, 0, 0));
    EXPECT_EQ(AirOfCell(DISPLAY_AIRC | DISPLAY_AIRV), PixRGB(255, 127, 0));
    ren->SetDisplayModes({DISPLAY_PERS});
    FillFrame(0x123456);
    ren->DrawAir();
    EXPECT_EQ(At(X0, Y0), 0x123456u) << "no air bit, no air";
}

// Every cell of a field of awkward values (range ends, signed zeros, infinities, NaN,
// values just beside the ends) against the displays' table, worked out cell by cell.
TEST_F(RendererEffectsTest, AirDisplaysMatchTheirTableOnEveryCell)
{
    const float values[] = {0.0f,   -0.0f,   4.0f,     -4.0f,     8.0f,   -8.0f, 7.99f,  8.01f,
                            16.0f,  -16.0f,  20.0f,    24.0f,     -24.0f, 23.9f, 1e-30f, -1e-30f,
                            300.0f, -300.0f, INFINITY, -INFINITY, NAN,    0.031f};
    const int n = int(std::size(values));
    for (int cy = 0; cy < YCELLS; cy++)
        for (int cx = 0; cx < XCELLS; cx++)
        {
            // The steps 7 and 5 share no factor with the 22 values, so vx meets every value within
            // 22 cells of a row and vy within 22 rows, in changing combinations with the pressure.
            sim->pressure[cy][cx] = values[(cx + cy) % n];
            sim->velocityX[cy][cx] = values[(cx * 7 + cy) % n];
            sim->velocityY[cy][cx] = values[(cx + cy * 5) % n];
        }
    // The expected colours use ScaleToByte too, so this test pins which quantity reaches which
    // channel and over what range. The rounding itself is pinned by the literal numbers in the
    // tests above.
    auto S = [](float v, float high) { return ScaleToByte(v, 0.0f, high); };
    for (const unsigned display : {DISPLAY_AIRP, DISPLAY_AIRV, DISPLAY_AIRC})
    {
        ren->SetDisplayModes({display});
        ren->DrawAir();
        for (int cy = 0; cy < YCELLS; cy++)
            for (int cx = 0; cx < XCELLS; cx++)
            {
                const float p = sim->pressure[cy][cx];
                const float vx = std::fabs(sim->velocityX[cy][cx]), vy = std::fabs(sim->velocityY[cy][cx]);
                Pixel expected;
                // NaN is not greater than 0, so it takes the same branch as zero and negative
                // pressure: no red, and the blue channel gets the scaled value.
                if (display == DISPLAY_AIRP)
                    expected = PixRGB(p > 0 ? S(p, 8) : 0, 0, p > 0 ? 0 : S(-p, 8));
                else if (display == DISPLAY_AIRV)
                    expected = PixRGB(S(vx, 8), S(p, 8), S(vy, 8));
                else
                    expected = PixRGB(std::min(255, S(vx, 24) + S(vy, 20) + (p > 0 ? S(p, 16) : 0)),
                                      std::min(255, S(vx, 20) + S(vy, 24)),
                                      std::min(255, S(vx, 24) + S(vy, 20) + (p > 0 ? 0 : S(-p, 16))));
                // One pixel stands for the cell, since AirOfCell already compares all 16. ASSERT
                // ends the test at the first wrong cell instead of reporting up to 90000 per
                // display.
                ASSERT_EQ(At(cx * CELL + 3, cy * CELL + 2), expected)
                    << "display " << display << " cell " << cx << ", " << cy << ": p " << p << " vx " << vx
                    << " vy " << vy;
            }
    }
}

TEST_F(RendererEffectsTest, GravityFieldDotsTrailAgainstTheField)
{
    // The gravity arrays are flat, so a cell is found at row · XCELLS + column. Alpha is 20 per
    // unit of field, and white at alpha 40 over black gives (255 · 40) >> 8 = 39, which is 0x27.
    sim->gravityX[CY * XCELLS + CX] = 2.0f; // alpha 40
    ren->DrawGravityField();
    EXPECT_EQ(LitPixels(), 0) << "only while enabled";

    ren->gravityFieldEnabled = true;
    ren->DrawGravityField();
    // The four dots lie half the field apart, 2 / 2 = 1 pixel, and run left from the cell's corner
    // because the field is positive.
    for (int x = 396; x <= 399; x++)
        EXPECT_EQ(At(x, Y0), 0x272727u) << x;
    EXPECT_EQ(LitPixels(), 4);

    canvas->Clear();
    sim->gravityX[CY * XCELLS + CX] = 0.0f;
    sim->gravityY[CY * XCELLS + CX] = -4.0f; // alpha 80, dots below the corner
    ren->DrawGravityField();
    for (int y : {202, 204, 206, 208})
        EXPECT_EQ(At(X0, y), 0x4F4F4Fu) << y;
    EXPECT_EQ(LitPixels(), 4);

    canvas->Clear();
    sim->gravityY[CY * XCELLS + CX] = 0.001f;
    sim->gravityX[CY * XCELLS + CX] = -0.001f;
    ren->DrawGravityField();
    EXPECT_EQ(LitPixels(), 0) << "a field this weak shows nothing";

    sim->gravityY[CY * XCELLS + CX] = 0.0f;
    // Half of 100 puts the dots 50 pixels apart, at 350, 300, 250 and 200.
    sim->gravityX[CY * XCELLS + CX] = 100.0f; // saturates; dots off the frame are skipped
    // All four dots of this corner cell have negative x, so the total below stays at 4.
    sim->gravityX[0] = 4.0f;
    ren->DrawGravityField();
    EXPECT_EQ(At(350, Y0), 0xFFFFFFu);
    EXPECT_EQ(At(200, Y0), 0xFFFFFFu);
    EXPECT_EQ(LitPixels(), 4);
}

TEST_F(RendererEffectsTest, LoneFireCellsFade)
{
    // A cell fades to (8 · own value + its eight neighbours) >> 4, less 4, or to 0 when the
    // shifted sum is below 5. For 10 that is 80 >> 4 = 5, leaving 1. The 20 rows between the cells
    // keep their spreads apart.
    ren->fireRed[CY][CX] = 9;
    ren->fireRed[CY + 20][CX] = 10;
    ren->RenderFire();
    EXPECT_EQ(ren->fireRed[CY][CX], 0) << "(8 · 9) >> 4 = 4, below 5";
    EXPECT_EQ(ren->fireRed[CY + 20][CX], 1);
    EXPECT_EQ(ren->fireRed[CY + 20][CX + 1], 0);
    EXPECT_EQ(ren->fireRed[CY + 21][CX], 0);
    // The kernel's peak, 193, at rows and columns 5 and 6 of the 12 × 12 spread.
    EXPECT_EQ(At(X0 + 1, Y0 + 81), PixRGB(7, 0, 0)) << "(10 · 193) >> 8";
    // The spread begins 4 pixels left of and above the cell, so column 11 falls on X0 - 4 + 11 =
    // X0 + 7. Drawing uses the value from before the fade, 10 and not 1.
    EXPECT_EQ(At(X0 + 7, Y0 + 80), 0u) << "column 11 of the kernel is 0";
    EXPECT_EQ(At(X0 - 4, Y0 + 76), 0u);
    EXPECT_EQ(At(X0 - 3, Y0 + 76), 0u) << "row 0 column 1 adds 10 at alpha 1: nothing";
}

TEST_F(RendererEffectsTest, FireFadesInPlaceRowByRow)
{
    // Neighbours above and to the left already hold their new values when a cell fades.
    ren->fireRed[CY][CX] = ren->fireRed[CY][CX + 1] = 100;
    ren->RenderFire();
    EXPECT_EQ(FireRow(CY - 1, CX - 1), (std::vector<int>{2, 8, 9, 2}));
    // The left cell sums 800 + 19 from the new row above + 2 from the new left cell + 100 from the
    // old right one = 921; 921 >> 4 = 57, less 4 is 53. The right cell then sees that 53 instead
    // of 100 and ends at 50, so changing the scan order changes these numbers.
    EXPECT_EQ(FireRow(CY, CX - 1), (std::vector<int>{2, 53, 50, 0}));
    EXPECT_EQ(FireRow(CY + 1, CX - 1), (std::vector<int>{0, 2, 2, 0}));
    EXPECT_EQ(ren->fireRed[CY + 2][CX], 0);
    EXPECT_EQ(ren->fireGreen[CY][CX], 0);

    // Edge cells count only their neighbours inside the grid.
    ren->ClearAccumulation();
    ren->fireBlue[0][0] = 100;
    // The last cell is reached after its three neighbours have each become 2, yet (800 + 6) >> 4
    // is still 50, so both corners end at 46.
    ren->fireBlue[YCELLS - 1][XCELLS - 1] = 100;
    ren->RenderFire();
    EXPECT_EQ(ren->fireBlue[0][0], 46);
    EXPECT_EQ(ren->fireBlue[YCELLS - 1][XCELLS - 1], 46);
}

TEST_F(RendererEffectsTest, FireKernelOfZeroStillFadesButDrawsNothing)
{
    ren->PrepareFireKernel(0.0f);
    ren->fireGreen[CY][CX] = 200;
    ren->RenderFire();
    EXPECT_EQ(LitPixels(), 0);
    EXPECT_EQ(ren->fireGreen[CY][CX], 98) << "(1600 + 8 + 9 + 9 + 9) >> 4, less 4";

    // With a working kernel back in place, the missing fire bit is the only reason left for an
    // empty frame.
    ren->PrepareFireKernel(1.0f);
    ren->SetRenderModes({RENDER_BASC}); // empties the fire cells
    ren->fireGreen[CY][CX] = 96;
    ren->RenderFire();
    EXPECT_EQ(LitPixels(), 0) << "no fire bit: neither drawn";
    EXPECT_EQ(ren->fireGreen[CY][CX], 96) << "nor faded";

    // Under the highlight the kernel is halved.
    ren->SetRenderModes({RENDER_FIRE});
    ren->highlightElement = PT_WATR;
    ren->ClearAccumulation();
    ren->fireGreen[CY][CX] = 100;
    ren->RenderFire();
    EXPECT_EQ(At(X0 + 1, Y0 + 1), PixRGB(0, 37, 0)) << "(100 · 96) >> 8";
}

TEST_F(RendererEffectsTest, PulseFlashBlendsTheSimulationArea)
{
    sim->empFlash = 40;
    ren->DrawEmpFlash();
    const Pixel flash = PixelBlend(0, 100, 160, 255, 92);
    EXPECT_EQ(flash, 0x23395Bu);
    EXPECT_EQ(At(0, 0), flash);
    EXPECT_EQ(At(XRES - 1, YRES - 1), flash);
    EXPECT_EQ(At(XRES, 0), 0u);
    EXPECT_EQ(At(0, YRES), 0u);

    canvas->Clear();
    sim->empFlash = 1000; // held at 40
    ren->DrawEmpFlash();
    EXPECT_EQ(At(700, 300), flash);

    canvas->Clear();
    // A quarter of the count gives a quarter of the red and alpha, 25 and 23 against 100 and 92,
    // but green only drops from 160 to 115.
    sim->empFlash = 10;
    ren->DrawEmpFlash();
    EXPECT_EQ(At(700, 300), PixelBlend(0, 25, 115, 255, 23));

    canvas->Clear();
    ren->SetRenderModes({RENDER_FIRE});
    ren->DrawEmpFlash();
    EXPECT_EQ(LitPixels(), 0) << "only with an effect bit";
    // The effect bit is back, so here the zero counter alone keeps the frame empty.
    ren->SetRenderModes({RENDER_BASC});
    sim->empFlash = 0;
    ren->DrawEmpFlash();
    EXPECT_EQ(LitPixels(), 0);
}

TEST_F(RendererEffectsTest, GravityZonesShowTheMask)
{
    // The whole mask is zeroed first, because the count of 16 lit pixels holds only if no other
    // cell belongs to a zone.
    std::fill(&sim->newtonianGravity->gravityMask[0][0], &sim->newtonianGravity->gravityMask[0][0] + CELLS,
              0u);
    sim->newtonianGravity->gravityMask[CY][CX] = ~0u;
    ren->DrawGravityZones();
    EXPECT_EQ(LitPixels(), 0) << "only while enabled";

    ren->gravityZonesEnabled = true;
    ren->DrawGravityZones();
    for (int j = 0; j < CELL; j++)
        for (int i = 0; i < CELL; i++)
            EXPECT_EQ(At(X0 + i, Y0 + j), i == j ? 0x775D00u : 0x0F0F0Fu) << i << ", " << j;
    EXPECT_EQ(LitPixels(), 16);
}

TEST_F(RendererEffectsTest, LensingAddsTheDisplacedSource)
{
    std::vector<Pixel> source(WINDOWW * WINDOWH, 0);
    // The unsigned product wraps, which is well defined, and gives neighbouring pixels unlike
    // colours, so a sample taken from the wrong place stands out.
    for (int k = 0; k < WINDOWW * WINDOWH; k++)
        source[k] = Pixel(k * 2654435761u) & 0xFFFFFF;
    FillFrame(0x405060);
    ren->RenderGravityLensing(source.data());
    for (int y : {0, 1, 450, YRES - 1})
        for (int x : {0, 3, 801, XRES - 1})
        {
            const Pixel s = source[y * WINDOWW + x];
            EXPECT_EQ(At(x, y), PixRGB(std::min(255, PixR(s) + 0x40), std::min(255, PixG(s) + 0x50),
                                       std::min(255, PixB(s) + 0x60)))
                << x << ", " << y;
        }
    EXPECT_EQ(At(XRES, 0), 0x405060u) << "outside the area the target stays";

    // A field of (4, 0): red from 3 pixels left, green too, blue from 4.
    FillGrid(sim->gravityX, 4.0f);
    std::fill(source.begin(), source.end(), 0);
    // Red and green come from column 97, 0x10 and 0x20, and blue from column 96, 0x60, which
    // together make 0x102060.
    source[50 * WINDOWW + 97] = 0x102030;
    source[50 * WINDOWW + 96] = 0x405060;
    canvas->Clear();
    ren->RenderGravityLensing(source.data());
    EXPECT_EQ(At(100, 50), 0x102060u);
    EXPECT_EQ(At(2, 50), 0u);

    // A pixel with any sample outside the area keeps its target value; a sample at
    // −0.5 truncates to column 0 and is inside.
    source[50 * WINDOWW + 0] = 0xFFFFFF;
    FillFrame(0x010203);
    ren->RenderGravityLensing(source.data());
    EXPECT_EQ(At(2, 50), 0x010203u) << "green would come from column -1";
    // Blue is displaced by 3.5 pixels, so 3 - 3.5 = -0.5 truncates to column 0 and the pixel is
    // drawn. Rounding down instead would give -1 and leave the target unchanged.
    EXPECT_EQ(At(3, 50), 0xFFFFFFu) << "all three from column 0";
    EXPECT_EQ(At(4, 50), 0x0102FFu) << "red and green from column 1, blue from 0";
}

TEST_F(RendererEffectsTest, WarpFrameIsLensedOntoTheTarget)
{
    sim->wallMap[CY][CX] = WL_WALL;
    ren->SetDisplayModes({DISPLAY_WARP});
    ren->RenderSimulation();
    EXPECT_EQ(At(X0, Y0), 0x808080u) << "a zero field adds the warp frame as it is";
    EXPECT_EQ(LitPixels(), 16);
}
} // namespace
