// A custom brush made from a loaded square shape, rescaled to the current radius.
#pragma once

#include <vector>

#include "screens/game/Brush.h"

class BitmapBrush : public Brush
{
public:
    // fileData: side·side bytes, row by row from the top; bytes of 128 and more belong to
    // the shape. An even side gets an empty extra last column and row so the shape has a
    // centre cell. Throws std::invalid_argument when the length is not a nonzero square.
    explicit BitmapBrush(const std::vector<unsigned char> &fileData);

    // A copy of the loaded shape when the size matches it, otherwise a bilinear rescale
    // thresholded at 128. Without a loaded shape the bitmap is dropped.
    void GenerateBitmap() override;

    ui::Point GetOrigSize() const { return origSize; }

protected:
    ui::Point origSize;
    std::unique_ptr<unsigned char[]> origBitmap;
};
