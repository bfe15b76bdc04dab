// The 200 × 200 backdrop of the local save window: a film strip above a green arrow
// pointing down into a disc, as a byte image for Canvas::DrawRGBAImage.
#pragma once

const unsigned char *SaveToComputerPicture();
