// The game window's frame: the simulation with the brush preview, the save being placed
// or the selection, screenshots and recorded frames, the log, the sample and FPS lines,
// the tips and the help text; the tip timers; the recording and quitting prompts.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>

#include "client/Client.h"
#include "graphics/Canvas.h"
#include "graphics/ImageBuffer.h"
#include "graphics/ImageEncoders.h"
#include "graphics/Renderer.h"
#include "screens/game/Brush.h"
#include "screens/game/GameController.h"
#include "screens/game/GameView.h"
#include "screens/game/NumberedFileName.h"
#include "simulation/SimulationConfig.h"
#include "simulation/elements/ElementTypes.h"
#include "simulation/elements/Element_FILT.h"
#include "ui/Engine.h"
#include "ui/dialogues/ConfirmPrompt.h"

namespace
{
// Each frame OnDraw renders the simulation and its overlays through ren, writes the pictures, then
// lays text over them through the window's canvas. The sample member supplies the HUD text: the
// Build methods turn it into HudLine strings, and the Draw methods measure those strings and place
// them against the right or left edge. Tips work through counters: ToolTip stores a text and
// raises a flag, TipTimers moves the counters once per tick, and DrawTips turns them into opacity.
// The order inside OnDraw matters, since pictures must be taken before the log and HUD are drawn,
// and the coordinates line reads the number format left by the sample line.
constexpr int TipFrames = 120;
constexpr int CellSize = 4;
// DrawLog subtracts 14 before writing, so the first entry's text lands at 866 and later ones stack
// upwards.
constexpr int LogBaseline = 880;
// A log entry's counter may start above this: at 600 it stays opaque for 115 frames while it
// counts down to 255, then fades over 85 more.
constexpr int LogAlphaLimit = 255;
constexpr int LogFadePerFrame = 3;
constexpr int RecordingGlyph = 142;
constexpr int WavelengthBits = 30;
// Covers bits 0 to 29, the lowest WavelengthBits bits; change the two together.
constexpr int WavelengthMask = 0x3FFFFFFF;
constexpr float KelvinOffset = 273.15f;
// A ctype no Game-of-Life rule has: names the element itself.
constexpr int NoRule = -1;
// Modes 0 to 11 have a plain name that BuildSampleLine puts in brackets itself.
constexpr int FiltModes = 12;

// Particles whose ctype is a wavelength mask.
bool CarriesWavelengths(int type)
{
    // Both the bracketed number in BuildSampleLine and the spectrum bar in DrawWavelengths depend
    // on this list, so a type added here gets both.
    return type == PT_BIZR || type == PT_PHOT || type == PT_BIZRS || type == PT_BIZRG || type == PT_BRAY ||
           type == PT_FILT || type == PT_C5;
}

// Consulted in debug mode, to decide whether the sample line ends its particle values with tmp2.
bool ShowsTmp2(int type)
{
    switch (type)
    {
    case PT_DRAY:
    case PT_CRAY:
    case PT_LIGH:
    case PT_EXOT:
    case PT_TRON:
    case PT_SOAP:
    case PT_VIRS:
    case PT_VIBR:
    case PT_LCRY:
    case PT_WARP:
    case PT_TSNS:
    case PT_CBNW:
    case PT_LSNS:
    case PT_DTEC:
    case PT_PSTN:
        return true;
    default:
        return false;
    }
}

// The fade of a tip counter: 5 per frame up to full strength.
int TipAlpha(int presence)
{
    // 51 already gives 255, so a counter falling from 120 stays at full strength for 69 steps
    // before the fade begins.
    return presence < 52 ? 5 * presence : 255;
}

int CountBits(std::uint32_t bits)
{
    return std::popcount(bits);
}
} // namespace

// The position decides which of two tips gets the text: the bottom 16 rows feed buttonTip,
// anything higher feeds toolTip. Either way a flag is raised that TipTimers uses up in one tick,
// so a caller must ask again each tick to keep the tip rising.
void GameView::ToolTip(ui::Point position, std::string text)
{
    if (position.Y >= Size.Y - 16)
    {
        // The bottom row (and the sign-link tips) speak through the bottom tip, except
        // while a selection's own help holds it.
        if (selectMode == SelectNone || selectMode == PlaceSave)
        {
            buttonTip = std::move(text);
            isButtonTipFadingIn = true;
        }
        return;
    }
    toolTip = std::move(text);
    // Measured from toolTip, since text has been moved from by now. The result right-aligns the
    // tip so that it ends 27 pixels before the window's right edge.
    const int x = Size.X - Canvas::TextWidth(toolTip) - 27;
    const ui::Point standard(x, Size.Y - 50);
    // In the rightmost 16 columns the tip sits 3 pixels below the given position, next to what is
    // being pointed at. From 52 pixels above the bottom downwards it returns to the standard
    // place, so that it stays clear of the bottom edge.
    if (position.X < Size.X - 16)
        toolTipPosition = standard;
    else
        toolTipPosition = position.Y + 12 >= Size.Y - 40 ? standard : ui::Point(x, position.Y + 3);
    isToolTipFadingIn = true;
}

// Tips rise twice as fast as they fall: at dt 1 a counter gains 2 and loses 1, reaching full
// strength in 26 ticks. Steps are at least 1, so a tick shorter than one unit still makes
// progress.
void GameView::TipTimers(float dt)
{
    const int whole = int(dt);
    const int step = std::max(1, whole);
    const int fadeStep = std::max(1, int(2 * dt));
    if (introText > 0)
    {
        // A long tick costs at most 5, so one stall cannot swallow the help text. The conversion
        // back to int drops the fraction: at dt 1.5, 50 becomes 48.5 and then 48.
        const float d = whole < 1 ? 1.0f : (whole < 5 ? dt : 5.0f);
        introText = std::max(0, int(float(introText) - d));
    }
    if (infoTipPresence > 0)
        infoTipPresence = std::max(0, infoTipPresence - step);

    // Modes 1 to 3, the same range for which OnDraw calls DrawSelection, hold the bottom tip up
    // without a fresh request.
    if (isButtonTipFadingIn || (selectMode >= 1 && selectMode <= 3))
    {
        isButtonTipFadingIn = false;
        // A counter already at the limit is left alone, so it waits at 120 until the requests
        // stop.
        if (buttonTipShow <= TipFrames - 1)
            buttonTipShow = std::min(TipFrames, buttonTipShow + fadeStep);
    }
    else if (buttonTipShow > 0)
        buttonTipShow = std::max(0, buttonTipShow - step);

    if (isToolTipFadingIn)
    {
        isToolTipFadingIn = false;
        if (toolTipPresence <= TipFrames - 1)
            toolTipPresence = std::min(TipFrames, toolTipPresence + fadeStep);
    }
    else if (toolTipPresence > 0)
        toolTipPresence = std::max(0, toolTipPresence - step);
}

// Stopping takes effect at once, while starting waits for the prompt: recording is set from
// ConfirmCallback and only on ResultOkay, so any other answer leaves it off.
void GameView::record()
{
    class RecordingConfirmation : public ConfirmDialogueCallback
    {
    public:
        explicit RecordingConfirmation(GameView *view) : view(view) {}
        void ConfirmCallback(int result) override
        {
            if (result == ConfirmPrompt::ResultOkay)
                view->recording = true;
        }

    private:
        // Held without ownership: the view must still exist when the prompt answers.
        GameView *view;
    };

    if (recording)
    {
        recording = false;
        return;
    }
    new ConfirmPrompt("Recording",
                      "You're about to start recording all drawn frames. This may use a load of hard disk space.",
                      new RecordingConfirmation(this));
}

// The callback needs no view, because it quits through the engine's single instance.
void GameView::ExitPrompt()
{
    class ExitConfirmation : public ConfirmDialogueCallback
    {
    public:
        void ConfirmCallback(int result) override
        {
            if (result == ConfirmPrompt::ResultOkay)
                ui::Engine::Instance().Quit();
        }
    };
    new ConfirmPrompt("You are about to quit", "Are you sure you want to exit the game?", new ExitConfirmation());
}

// Expects p already snapped to a cell, as DrawBrushPreview does for wall brushes. With p at (100,
// 100) and a snapped radius of 4, the box runs from 96 to 107 on both axes: three cells of 4
// pixels.
void GameView::DrawWallOutline(ui::Point p)
{
    // The brush radius in whole cells, and a box of whole cells around the pointer's cell.
    const ui::Point r = controller->SnapToCell(activeBrush->GetRadius());
    const int left = p.X - r.X, right = p.X + r.X + CellSize - 1;
    const int top = p.Y - r.Y, bottom = p.Y + r.Y + CellSize - 1;
    ren->ContrastLine(left, top, right, top);
    ren->ContrastLine(left, bottom, right, bottom);
    // The vertical sides start and stop one pixel short, so no corner is drawn twice.
    ren->ContrastLine(left, top + 1, left, bottom - 1);
    ren->ContrastLine(right, top + 1, right, bottom - 1);
}

// Takes the pointer in simulation coordinates, while the test against the field's edges uses
// currentMouse in window coordinates.
void GameView::DrawBrushPreview(ui::Point pointer)
{
    if (IsPlacingZoom() || !activeBrush)
        return;
    // With no press under way, a pointer off the field shows no brush. During a press the preview
    // goes on, so a line or rectangle can be dragged past the edge.
    if (!isMouseDown && (currentMouse.X > XRES - 1 || currentMouse.Y < 0 || currentMouse.Y > YRES - 1))
        return;
    // OnMouseDown sets drawPoint1 for lines and rectangles; the branches for the other modes do
    // not use start.
    ui::Point start = drawPoint1;
    ui::Point p = pointer;
    if (wallBrush)
    {
        p = controller->SnapToCell(p);
        start = controller->SnapToCell(start);
    }
    if (drawMode == 2 && isMouseDown)
    {
        // The same snap functions run in FinishStroke on release, so a change to one side must be
        // made on the other. Snapping comes before the cell widening below, which would upset the
        // equal sides.
        if (drawSnap)
            p = rectSnapCoords(start, p);
        if (wallBrush)
        {
            // The far cell on each axis is drawn whole.
            (p.X > start.X ? p.X : start.X) += CellSize - 1;
            (p.Y > start.Y ? p.Y : start.Y) += CellSize - 1;
        }
        // For a wall dragged from X 100 to 120 the far side is now 123, the last pixel of its
        // cell.
        activeBrush->RenderRect(ren, start, p);
        return;
    }
    if (drawMode == 1 && isMouseDown)
    {
        if (drawSnap)
            p = lineSnapCoords(start, p);
        activeBrush->RenderLine(ren, start, p);
    }
    else if (drawMode == 3)
    {
        // A fill has no outline for a decoration tool, and for the rest RenderFill replaces the
        // brush shape.
        if (!decoToolActive)
            activeBrush->RenderFill(ren, p);
        return;
    }
    // Reached in points mode, in line or rectangle mode before the press, and after a held line,
    // whose end gets the brush shape as well.
    if (wallBrush)
        DrawWallOutline(p);
    else
        activeBrush->RenderPoint(ren, p);
}

// Needs placeSaveThumb and a known selectPoint2; OnDraw checks both before calling.
void GameView::DrawPlacePreview()
{
    const int w = placeSaveThumb->Width;
    const int h = placeSaveThumb->Height;
    ui::Point corner = controller->SnapToCell(ui::Point(selectPoint2.X - w / 2 + 2, selectPoint2.Y - h / 2 + 2));
    corner.X = std::max(0, corner.X);
    corner.Y = std::max(0, corner.Y);
    // Pushes the picture back inside the right edge, and the next test does the same for the
    // bottom. EndSelection computes its own corner from the same selectPoint2 and thumb size, so
    // keep the two in step.
    if (corner.X + w > XRES - 1)
        corner.X = XRES - w;
    if (corner.Y + h > YRES - 1)
        corner.Y = YRES - h;
    ren->DrawImage(placeSaveThumb, corner.X, corner.Y, 128);
    ren->ContrastDottedRect(corner.X, corner.Y, w, h);
}

void GameView::DrawSelection()
{
    // No first corner has been set yet, so the whole field is dimmed to show that a selection is
    // expected.
    if (selectPoint1.X == -1)
    {
        ren->FillRect(0, 0, XRES, YRES, 0, 0, 0, 100);
        return;
    }
    // The drag may run in any direction, so the corners are sorted first; all later sums rely on
    // x0 <= x1 and y0 <= y1.
    const int x0 = std::min(selectPoint1.X, selectPoint2.X);
    const int x1 = std::min(std::max(selectPoint1.X, selectPoint2.X), XRES - 1);
    const int y0 = std::min(selectPoint1.Y, selectPoint2.Y);
    const int y1 = std::min(std::max(selectPoint1.Y, selectPoint2.Y), YRES - 1);
    // Four bands dim everything around the selection without overlapping, so no pixel is darkened
    // twice. With y0 10 and y1 19, the top band ends at row 9, the bottom one starts at row 20 and
    // the side bands are 10 rows high.
    ren->FillRect(0, 0, XRES, y0, 0, 0, 0, 100);
    ren->FillRect(0, y1 + 1, XRES, YRES - 1 - y1, 0, 0, 0, 100);
    ren->FillRect(0, y0, x0, y1 - y0 + 1, 0, 0, 0, 100);
    ren->FillRect(x1 + 1, y0, XRES - 1 - x1, y1 - y0 + 1, 0, 0, 0, 100);
    // Both corners belong to the selection, hence the added 1 in each size.
    ren->ContrastDottedRect(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
}

// Called between FinishFrame and DrawLog, so pictures hold the brush preview or selection but not
// the log, the HUD or the tips.
void GameView::WritePictures()
{
    if (!doScreenshot && !recording)
        return;
    // One dump serves both files when a screenshot falls into a recording. The buffer belongs to
    // this method and is freed on return.
    const std::unique_ptr<ImageBuffer> frame(ren->DumpFrame());
    Client &client = Client::Instance();
    // Failures are not shown; the numbers move on regardless.
    if (doScreenshot)
    {
        client.WriteFile(EncodePng(frame.get()), NextFreeNumberedName("screenshot_", screenshotIndex, ".png"));
        screenshotIndex++;
        // Makes one request yield one picture; without it each frame would be saved.
        doScreenshot = false;
    }
    if (recording)
    {
        client.WriteFile(EncodePpm(frame.get()), NextFreeNumberedName("frame_", recordingIndex, ".ppm"));
        // DrawRecordingLine shows this number too, as the count beside the REC mark.
        recordingIndex++;
    }
}

// Walks from the newest entry at the front to older ones, moving up 14 pixels each time. Counters
// fall per drawn frame, not by elapsed time, so the fade follows the frame rate.
void GameView::DrawLog()
{
    int baseline = LogBaseline;
    for (auto entry = logEntries.begin(); entry != logEntries.end(); ++entry)
    {
        // The walk has to stop after the erase, because entry is no longer a valid iterator to
        // advance.
        if (entry->second < 1)
        {
            // This entry and every older one have faded out.
            logEntries.erase(entry, logEntries.end());
            break;
        }
        const int alpha = std::min(entry->second, LogAlphaLimit);
        // The box is placed from the baseline before it moves: with 880 it fills rows 863 to 876
        // around text at 866. The next box ends at row 862, so neighbours touch without
        // overlapping.
        ren->FillRect(17, baseline - 17, Canvas::TextWidth(entry->first) + 6, 14, 0, 0, 0, 100);
        baseline -= 14;
        ren->DrawText(20, baseline, entry->first, 255, 255, 255, alpha);
        entry->second -= LogFadePerFrame;
    }
}

// Runs without a renderer as well: the simulation part is skipped, but the HUD and tips are still
// drawn.
void GameView::OnDraw()
{
    Canvas *g = GetCanvas();
    if (ren)
    {
        const ui::Point pointer = controller->PointTranslate(currentMouse);
        ren->ClearScreen();
        ren->RenderSimulation();
        // The colour is sampled before the brush preview and selection are painted, so they cannot
        // tint it.
        ren->SampleColour(pointer.X, pointer.Y);
        if (selectMode == SelectNone)
            DrawBrushPreview(pointer);
        // An X of -1 means the pointer has not yet given the save a position.
        if (selectMode == PlaceSave && placeSaveThumb && selectPoint2.X != -1)
            DrawPlacePreview();
        if (selectMode >= 1 && selectMode <= 3)
            DrawSelection();
        ren->FinishFrame();
        WritePictures();
        DrawLog();
    }

    // Cleared even when they will not be shown, so no text survives from an earlier frame.
    sampleLine.Clear();
    coordinatesLine.Clear();
    fpsLine.Clear();
    // The recording notice is built in sampleLine, so it takes the place of the sample and
    // coordinates lines. The FPS line may still appear beside it.
    if (recording)
        DrawRecordingLine();
    else if (showHud)
        DrawSampleLines();
    // The limit of 50 keeps DrawFpsLine's opacity positive: 255 - 5 * 50 leaves 5.
    if (showHud && introText <= 50)
        DrawFpsLine();
    // Comes before the two clears below, which wipe the help text's shade from the bottom row and
    // the right column.
    DrawTips();

    // The bottom row and the right column are the widgets' ground.
    g->ClearRect(-1, YRES - 1, WINDOWW + 2, WINDOWH - YRES + 2);
    g->ClearRect(XRES, 1, WINDOWW - XRES, YRES - 1);
}

void GameView::DrawRecordingLine()
{
    // Borrows the sample line, which OnDraw does not build while recording.
    HudLine &line = sampleLine;
    // The cast makes the glyph go in as a character; as an int it would be written as digits.
    line << recordingIndex << ". " << char(RecordingGlyph) << " REC";
    Canvas *g = GetCanvas();
    const int width = Canvas::TextWidth(line.Text());
    // Text ends at 1584 and its box has 4 pixels to spare on each side: a width of 100 gives text
    // from 1484 and a box from 1480 to 1588.
    g->FillRect(1580 - width, 12, width + 8, 15, 0, 0, 0, 127);
    g->DrawText(1584 - width, 16, line.Text(), 255, 50, 20, 255);
}

// The first match wins: a particle hides the wall beneath it, and a wall hides the empty field.
// Within particles the special names come before the debug test, so molten, piped and Game-of-Life
// materials read the same in both modes.
void GameView::BuildSampleLine()
{
    HudLine &line = sampleLine;
    const Particle &part = sample.particle;
    const int type = part.type;
    const int ctype = part.ctype;
    if (type)
    {
        // Lava whose ctype is not a valid element falls through to the later branches and shows
        // its own name.
        if (type == PT_LAVA && controller->IsValidElement(ctype))
            line << "Molten " << controller->ElementName(ctype, NoRule);
        else if ((type == PT_PIPE || type == PT_PPIP) && controller->IsValidElement(part.tmp & 0xFF))
            line << controller->ElementName(type, NoRule) << " with "
                 << controller->ElementName(part.tmp & 0xFF, int(part.pavg1));
        else if (type == PT_LIFE)
            line << controller->ElementName(type, ctype);
        else if (!showDebug)
            line << controller->ElementName(type, ctype);
        else if (type == PT_FILT)
        {
            line << controller->ElementName(type, ctype);
            // The unknown mode's text carries its own blank and brackets.
            if (part.tmp >= 0 && part.tmp < FiltModes)
                line << " (" << Element_FILT::ModeName(part.tmp) << ')';
            else
                line << Element_FILT::ModeName(part.tmp);
        }
        else
        {
            // In debug mode brackets show what the ctype stands for. For the types that pack two
            // values, the low 8 bits name an element and the rest go along as its own ctype: 773
            // is 3 * 256 + 5, so element 5 with ctype 3. A wavelength type whose mask is empty
            // falls through to the later tests.
            line << controller->ElementName(type, ctype);
            if (CarriesWavelengths(type) && (ctype & WavelengthMask))
                line << " (" << ctype << ')';
            else if (type == PT_DRAY || type == PT_CRAY || type == PT_CONV)
                line << " (" << controller->ElementName(ctype & 0xFF, ctype >> 8) << ')';
            else if (controller->IsValidElement(ctype))
                line << " (" << controller->ElementName(ctype, NoRule) << ')';
            else
                line << " ()";
        }
        // Has to precede the first fractional number. BuildCoordinatesLine also reads this setting
        // back.
        line.Fixed();
        line << ", Temp: " << (part.temp - KelvinOffset) << " C";
        if (showDebug)
        {
            line << ", Life: " << part.life;
            if (type != PT_RFRG && type != PT_RFGL)
                line << ", Tmp: " << part.tmp;
            if (ShowsTmp2(type))
                line << ", Tmp2: " << part.tmp2;
        }
        line << ", Pressure: " << sample.airPressure;
    }
    else if (sample.wallType)
    {
        line.Fixed();
        line << controller->WallName(sample.wallType) << ", Pressure: " << sample.airPressure;
    }
    else if (sample.inArea)
    {
        // Inside the field there is air to report; outside it the last branch prints the bare word
        // and leaves the number format alone.
        line.Fixed();
        line << "Empty, Pressure: " << sample.airPressure;
    }
    else
        line << "Empty";
}

// Must run after BuildSampleLine, whose number format it copies.
void GameView::BuildCoordinatesLine()
{
    // The notation the sample line left goes on here: fixed once it printed a number.
    HudLine &line = coordinatesLine;
    if (sampleLine.IsFixed())
        line.Fixed();
    if (sample.particle.type)
        line << '#' << sample.particleIndex << ", ";
    line << "X:" << sample.positionX << " Y:" << sample.positionY;
    // The gravity figures appear only where there is some pull.
    if (sample.gravityMagnitude != 0)
        line << ", GX: " << sample.gravityX << " GY: " << sample.gravityY;
    if (controller->GetAHeatEnable())
        line << ", AHeat: " << (sample.airTemperature - KelvinOffset) << " C";
}

// Draws the wavelength mask as a 30-pixel strip on top of the sample line. lineWidth is that
// line's text width, which ties the strip to the left end of the text.
void GameView::DrawWavelengths(int lineWidth, int alpha)
{
    const int type = sample.particle.type;
    const std::uint32_t wavelengths = std::uint32_t(sample.particle.ctype) & WavelengthMask;
    if (!CarriesWavelengths(type) || !wavelengths)
        return;
    Canvas *g = GetCanvas();
    // The grey backing stays visible wherever a bit is unset, so gaps in the spectrum can be seen.
    g->FillRect(1581 - lineWidth, 10, WavelengthBits, 3, 64, 64, 64, alpha);
    for (int i = 0; i < WavelengthBits; i++)
    {
        if (!(wavelengths & (1u << i)))
            continue;
        // The five bands around bit i, as colour counts (unsigned: bit i + 2 reaches 31).
        const std::uint32_t bands = i > 2 ? 31u << (i - 2) : 31u >> (2 - i);
        // Red counts bits 18 to 29, green 9 to 20 and blue 0 to 11; the ranges share three bits,
        // so hues blend. For i = 18 the bands are bits 16 to 20, giving red 3, green 5 and blue 0.
        // Then k is 624 / 9 = 69, and the pixel gets red 207 and green 345, capped at 255.
        const int r = CountBits((bands >> 18) & 0xFFF);
        const int gr = CountBits((bands >> 9) & 0xFFF);
        const int b = CountBits(bands & 0xFFF);
        const int k = 624 / (r + gr + b + 1);
        // Bit 0 lies at the right end and bit 29 at the left, 29 pixels away.
        const int x = 1610 - lineWidth - i;
        for (int y = 10; y <= 12; y++)
            g->BlendPixel(x, y, std::min(255, r * k), std::min(255, gr * k), std::min(255, b * k), alpha);
    }
}

void GameView::DrawSampleLines()
{
    BuildSampleLine();
    if (showDebug)
        BuildCoordinatesLine();
    Canvas *g = GetCanvas();
    // A tool tip in the top 120 rows would collide with these lines, so they dim as it appears: a
    // presence of 40 gives 135, and from 69 on the floor of 50 holds. With no tip showing the
    // result is 255 wherever the last one stood.
    const int alpha =
        toolTipPosition.Y < 120 ? std::max(50, 255 - 3 * toolTipPresence) : 255;
    const int width = Canvas::TextWidth(sampleLine.Text());
    g->FillRect(1580 - width, 12, width + 8, 15, 0, 0, 0, alpha / 2);
    g->DrawText(1584 - width, 16, sampleLine.Text(), 255, 255, 255, alpha * 3 / 4);
    // Follows the box, because the strip's lowest row, 12, is also the box's first.
    DrawWavelengths(width, alpha);
    if (!showDebug)
        return;
    const int debugWidth = Canvas::TextWidth(coordinatesLine.Text());
    // Starts at row 27, directly beneath the sample line's box of 15 rows from row 12.
    g->FillRect(1580 - debugWidth, 27, debugWidth + 8, 14, 0, 0, 0, alpha / 2);
    g->DrawText(1584 - debugWidth, 30, coordinatesLine.Text(), 255, 255, 255, alpha * 3 / 4);
}

void GameView::BuildFpsLine()
{
    HudLine &line = fpsLine;
    line.Fixed();
    line << "FPS: " << ui::Engine::Instance().Fps;
    if (showDebug)
        line << " Parts: " << sample.liveParticleCount;
    // The two bits are tested separately, so both notices can appear together.
    const int flags = controller->GetReplaceModeFlags();
    if (flags & 1)
        line << " [REPLACE MODE]";
    if (flags & 2)
        line << " [SPECIFIC DELETE]";
    // The line is also built without a renderer, hence the test before each use of ren.
    if (ren && ren->gridSize)
        line << " [GRID: " << ren->gridSize << ']';
    if (ren && ren->highlightElement)
        line << " [FIND]";
}

void GameView::DrawFpsLine()
{
    BuildFpsLine();
    Canvas *g = GetCanvas();
    // Fades in as the help text fades out: introText 20 gives 155, and 0 gives full strength.
    // Values above 51 would turn negative, which OnDraw's limit prevents.
    const int alpha = 255 - 5 * introText;
    const int width = Canvas::TextWidth(fpsLine.Text());
    g->FillRect(12, 12, width + 8, 15, 0, 0, 0, alpha / 2);
    g->DrawText(16, 16, fpsLine.Text(), 32, 216, 255, alpha * 3 / 4);
}

// The help text comes last, so its shade also darkens the tips drawn before it.
void GameView::DrawTips()
{
    Canvas *g = GetCanvas();
    if (infoTipPresence > 0)
        g->DrawTextOutlined((XRES - Canvas::TextWidth(infoTip)) / 2, 448, infoTip, 255, 255, 255,
                            5 * std::min(infoTipPresence, 50));
    // A coordinate of -1 means no place has been assigned to the tip.
    if (toolTipPresence > 0 && toolTipPosition.X != -1 && toolTipPosition.Y != -1 && !toolTip.empty())
    {
        const int alpha = TipAlpha(toolTipPresence);
        // Recognises the standard place given out by ToolTip, so the 50 here and there must stay
        // equal. Only a tip at that height gets an outline.
        if (toolTipPosition.Y == Size.Y - 50)
            g->DrawTextOutlined(toolTipPosition.X, toolTipPosition.Y, toolTip, 255, 255, 255, alpha);
        else
            g->DrawText(toolTipPosition.X, toolTipPosition.Y, toolTip, 255, 255, 255, alpha);
    }
    if (buttonTipShow > 0)
        g->DrawText(16, Size.Y - 64, buttonTip, 255, 255, 255, TipAlpha(buttonTipShow));
    if (introText > 0)
    {
        // The shade meets its ceiling without a jump: 51 gives 102, as does anything higher. A
        // press cuts introText to 50, which starts the fade of both shade and text at once.
        g->FillRect(0, 0, Size.X, Size.Y, 0, 0, 0, introText < 52 ? 2 * introText : 102);
        g->DrawText(16, 20, introTextMessage, 255, 255, 255, TipAlpha(introText));
    }
}
