/*
 * Checks the 2 x 2 matrix and vector helpers with small whole numbers and halves, which floats
 * hold exactly, so the results can be compared without a tolerance.
 */
#include <gtest/gtest.h>

#include "common/Matrix2.h"

namespace
{
void ExpectVector(Vector2 v, float x, float y)
{
    EXPECT_EQ(v.x, x);
    EXPECT_EQ(v.y, y);
}

TEST(Matrix2Test, RotationsAndFlipsOfAVector)
{
    const Matrix2 quarterTurn = MakeMatrix(0, -1, 1, 0);
    const Matrix2 flipX = MakeMatrix(-1, 0, 0, 1);
    const Vector2 v = MakeVector(3, 2);
    // x = 0 * 3 - 1 * 2 = -2 and y = 1 * 3 + 0 * 2 = 3.
    ExpectVector(MultiplyMatrixVector(quarterTurn, v), -2, 3);
    ExpectVector(MultiplyMatrixVector(flipX, v), -3, 2);

    // m x n applies n first: flip, then turn.
    const Matrix2 both = MultiplyMatrices(quarterTurn, flipX);
    // The flip gives (-3, 2), and the turn makes that (-2, -3). In the other order the result
    // would be (2, 3).
    ExpectVector(MultiplyMatrixVector(both, v), -2, -3);
    // Four quarter turns come back to the identity matrix.
    const Matrix2 full = MultiplyMatrices(MultiplyMatrices(quarterTurn, quarterTurn),
                                          MultiplyMatrices(quarterTurn, quarterTurn));
    EXPECT_EQ(full.a, 1);
    EXPECT_EQ(full.b, 0);
    EXPECT_EQ(full.c, 0);
    EXPECT_EQ(full.d, 1);
}

TEST(Matrix2Test, ScalingAddingAndSubtracting)
{
    const Matrix2 m = ScaleMatrix(MakeMatrix(1, 2, 3, 4), 0.5f);
    EXPECT_EQ(m.a, 0.5f);
    EXPECT_EQ(m.b, 1.0f);
    EXPECT_EQ(m.c, 1.5f);
    EXPECT_EQ(m.d, 2.0f);
    ExpectVector(ScaleVector(MakeVector(1, -2), 3), 3, -6);
    ExpectVector(AddVectors(MakeVector(1, 2), MakeVector(10, 20)), 11, 22);
    ExpectVector(SubtractVectors(MakeVector(1, 2), MakeVector(10, 20)), -9, -18);
}
} // namespace
