/*
 * Compares engine::Vector4 arithmetic and its conversions from and to the smaller vectors with
 * results worked out by hand.
 */
#include "engine/math/vector4.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

TEST(Vector4, ArithmeticAndConversions) {
    Vector4 a(1.0f, 2.0f, 3.0f, 4.0f);
    Vector4 b(4.0f, 3.0f, 2.0f, 1.0f);
    EXPECT_EQ(a + b, Vector4(5.0f, 5.0f, 5.0f, 5.0f));
    EXPECT_EQ(a - b, Vector4(-3.0f, -1.0f, 1.0f, 3.0f));
    EXPECT_EQ(0.5f * a, Vector4(0.5f, 1.0f, 1.5f, 2.0f));
    EXPECT_FLOAT_EQ(Vector4::Dot(a, b), 20.0f);
    EXPECT_FLOAT_EQ(Vector4(1.0f, 1.0f, 1.0f, 1.0f).Magnitude(), 2.0f);
    // The length sits in w alone, so a length that left out the fourth component would be zero
    // here too; the MoveTowards case below does need w.
    EXPECT_EQ(Vector4(0.0f, 0.0f, 0.0f, 1e-7f).Normalized(), Vector4::Zero());
    EXPECT_EQ(Vector4::Lerp(a, b, 0.5f), Vector4(2.5f, 2.5f, 2.5f, 2.5f));
    EXPECT_EQ(Vector4::MoveTowards(Vector4::Zero(), Vector4(0.0f, 0.0f, 0.0f, 10.0f), 3.0f),
              Vector4(0.0f, 0.0f, 0.0f, 3.0f));
    EXPECT_EQ(Vector4::Scale(a, b), Vector4(4.0f, 6.0f, 6.0f, 4.0f));
    // Widening fills the components that are not given with 0, w included.
    EXPECT_EQ(Vector4(Vector3(1.0f, 2.0f, 3.0f)), Vector4(1.0f, 2.0f, 3.0f, 0.0f));
    EXPECT_EQ(Vector4(Vector2(1.0f, 2.0f)), Vector4(1.0f, 2.0f, 0.0f, 0.0f));
    // Narrowing drops w without dividing by it: the result is (1, 2, 3), not (0.25, 0.5, 0.75).
    Vector3 narrowed = a;
    EXPECT_EQ(narrowed, Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(a.ToString(), "(1.00, 2.00, 3.00, 4.00)");
}

}  // namespace
