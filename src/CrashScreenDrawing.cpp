// The crash screen's picture: the tinted frame and its three texts.
#include "CrashScreen.h"

#include "client/OnlineAddresses.h"
#include "graphics/Canvas.h"

void DrawCrashScreen(Canvas &canvas, int width, int height, const std::string &message)
{
    const std::string details = "Details: " + message;
    const std::string body = "An unrecoverable fault has occurred, please report the error by visiting the "
                             "website below\n" +
                             std::string(ProjectWebsite);
    // The tint covers the whole frame, so it must come before the texts or it would dim them too.
    canvas.FillRect(0, 0, width, height, 17, 114, 169, 210);
    int bodyWidth = 0, bodyHeight = 0;
    Canvas::TextSize(body, bodyWidth, bodyHeight);
    // Only the body is measured; the title and details share its left edge. With width 1617 and a
    // 401-pixel body, integer halves give 808 - 200 = 608.
    const int x = width / 2 - bodyWidth / 2;
    canvas.DrawText(x, height / 2 - 100, "ERROR", 255, 255, 255, 255);
    canvas.DrawText(x, height / 2 - 86, details, 255, 255, 255, 255);
    canvas.DrawText(x, height / 2 - 72, body, 255, 255, 255, 255);
}
