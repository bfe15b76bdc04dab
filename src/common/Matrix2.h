// 2 x 2 matrices and 2-vectors of floats, for rotating and flipping saves and stamps.
#pragma once

// The matrix (a, b; c, d), row by row.
struct Matrix2
{
    float a, b, c, d;
};

struct Vector2
{
    float x, y;
};

constexpr Matrix2 MakeMatrix(float a, float b, float c, float d)
{
    return {a, b, c, d};
}

constexpr Vector2 MakeVector(float x, float y)
{
    return {x, y};
}

constexpr Vector2 MultiplyMatrixVector(Matrix2 m, Vector2 v)
{
    return {m.a * v.x + m.b * v.y, m.c * v.x + m.d * v.y};
}

// m x n.
constexpr Matrix2 MultiplyMatrices(Matrix2 m, Matrix2 n)
{
    return {m.a * n.a + m.b * n.c, m.a * n.b + m.b * n.d, m.c * n.a + m.d * n.c, m.c * n.b + m.d * n.d};
}

constexpr Matrix2 ScaleMatrix(Matrix2 m, float s)
{
    return {m.a * s, m.b * s, m.c * s, m.d * s};
}

constexpr Vector2 ScaleVector(Vector2 v, float s)
{
    return {v.x * s, v.y * s};
}

constexpr Vector2 AddVectors(Vector2 u, Vector2 v)
{
    return {u.x + v.x, u.y + v.y};
}

// u - v.
constexpr Vector2 SubtractVectors(Vector2 u, Vector2 v)
{
    return {u.x - v.x, u.y - v.y};
}
