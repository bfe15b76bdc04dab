// The 200 × 200 backdrop of the upload window: a cloud with an upward arrow over a small
// save thumbnail, as a byte image for Canvas::DrawRGBAImage.
#pragma once

const unsigned char *SaveToServerPicture();
