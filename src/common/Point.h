// The toolkit's two-int value type for positions, sizes and pointer positions.
#pragma once

namespace ui
{
// Pairs two ints with componentwise arithmetic and equality, all usable in constant expressions.
// The plain operators return a new value, while the compound ones change the left operand and
// return a reference to it, so they can be chained.
struct Point
{
    int X;
    int Y;

    constexpr Point() : X(0), Y(0) {}
    constexpr Point(int x, int y) : X(x), Y(y) {}

    constexpr Point operator+(Point other) const { return Point(X + other.X, Y + other.Y); }
    constexpr Point operator-(Point other) const { return Point(X - other.X, Y - other.Y); }
    constexpr Point &operator+=(Point other)
    {
        X += other.X;
        Y += other.Y;
        return *this;
    }
    constexpr Point &operator-=(Point other)
    {
        X -= other.X;
        Y -= other.Y;
        return *this;
    }
    constexpr bool operator==(const Point &other) const = default;
};
} // namespace ui
