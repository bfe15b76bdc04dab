// The shape that tools stamp onto the simulation; a plain Brush is the rectangle.
//
// A brush is a grid of (2·radius.X + 1) by (2·radius.Y + 1) cells centred on the pointer:
// cell (cx, cy) of a brush stamped at (x, y) covers pixel (x − radius.X + cx, y − radius.Y + cy).
// The bitmap says which cells belong to the shape; the outline marks its edge cells for
// the cursor, which the Render operations draw in the renderer's contrast colours.
#pragma once

#include <cstdint>
#include <memory>

#include "common/Point.h"

class Renderer;

class Brush
{
public:
    explicit Brush(ui::Point radius);
    Brush(const Brush &) = delete;
    Brush &operator=(const Brush &) = delete;

    // Stores the radius and size (negative components count as 0), rebuilds the bitmap
    // and, when there is one, the outline.
    virtual void SetRadius(ui::Point radius);
    virtual ~Brush();

    // The cursor previews, in contrast lines over the renderer's frame: the outline of
    // the rectangle with these corners, a line, the brush outline centred on the point,
    // and the flood fill's cross with an empty centre.
    virtual void RenderRect(Renderer *renderer, ui::Point position1, ui::Point position2);
    virtual void RenderLine(Renderer *renderer, ui::Point position1, ui::Point position2);
    virtual void RenderPoint(Renderer *renderer, ui::Point position);
    virtual void RenderFill(Renderer *renderer, ui::Point position);

    // Replaces the bitmap by one of the current size, set (255) where the class's shape is.
    virtual void GenerateBitmap();

    // Rebuilds the outline from the bitmap (making the bitmap first when it is missing).
    void UpdateOutline();

    ui::Point GetRadius() const { return radius; }
    ui::Point GetSize() const { return size; }
    // size.X·size.Y cells row by row, nonzero where the cell belongs to the brush; made
    // first when missing. Null only for a brush that has no shape to make.
    const unsigned char *GetBitmap();
    // size.X·size.Y cells, 255 on the edge cells of the shape; null until built.
    const unsigned char *GetOutline() const { return outline.get(); }

protected:
    struct DeferShape
    {
    };
    // Sets the radius and size only; the derived constructor makes its own shape (a
    // virtual call from this constructor would reach the rectangle's rule).
    Brush(ui::Point radius, DeferShape);
    void BuildShape();
    void StoreRadius(ui::Point newRadius);
    // Replaces the bitmap by one of the current size, set (255) in the cells whose offset
    // (dx, dy) from the centre cell inside accepts. The offsets are 64-bit so that shape
    // rules can square them for any radius.
    template <typename Inside> void PaintBitmap(Inside inside)
    {
        bitmap = std::make_unique<unsigned char[]>(size.X * size.Y);
        for (int cy = 0; cy < size.Y; cy++)
            for (int cx = 0; cx < size.X; cx++)
                bitmap[cy * size.X + cx] =
                    inside(std::int64_t(cx) - radius.X, std::int64_t(cy) - radius.Y) ? 255 : 0;
    }

    std::unique_ptr<unsigned char[]> outline;
    std::unique_ptr<unsigned char[]> bitmap;
    ui::Point size;
    ui::Point radius;
};
