// Matrix products against the textbook row-by-column sums, bit for bit: placements in the UI, physics and
// rendering all compose through them, and a wrong index pairing would only show as objects drawn or hit
// in the wrong place.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/core/Math.h"

using namespace engine;

namespace {

// Computes matrix products the plain way and demands that the engine's operators give the very
// same floats. This function is the reference for matrix times matrix, while the vector test sums
// its rows inline. Both start at zero and add the terms for k from 0 to 3, an order that matters
// because float addition rounds after each step.
Matrix4x4 RowByColumn(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += a.At(row, k) * b.At(k, col);
            r.At(row, col) = s;
        }
    return r;
}

// Counts up along the rows by a fixed step, so all sixteen entries differ and a swapped index
// changes the result. Filled(-7.25, 1.125) begins -7.25, -6.125, -5, -3.875.
Matrix4x4 Filled(float start, float step) {
    Matrix4x4 m;
    float v = start;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col, v += step) m.At(row, col) = v;
    return m;
}

}  // namespace

TEST(MatrixProduct, MatchesRowByColumnSums) {
    const std::vector<Matrix4x4> cases = {
        Matrix4x4::identity(),
        Matrix4x4::TRS({3, -2, 0.5f}, Quaternion::Euler({10, 20, 30}), {1.5f, 0.25f, 2}),
        Matrix4x4::TRS({-120.5f, 48, 0}, Quaternion::Euler({0, 0, 90}), {0.01f, 0.01f, 1}),
        Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000),
        Matrix4x4::Ortho(-5, 5, -3, 3, 0.1f, 100),
        Filled(-7.25f, 1.125f),
        Filled(0.001f, -0.37f),
    };
    // Takes every ordered pair, 49 in all, because a times b and b times a are different products.
    for (size_t i = 0; i < cases.size(); ++i)
        for (size_t j = 0; j < cases.size(); ++j) {
            const Matrix4x4 got = cases[i] * cases[j];
            const Matrix4x4 want = RowByColumn(cases[i], cases[j]);
            // Comparing bytes is stricter than comparing floats, which would accept 0 and -0 as
            // equal.
            EXPECT_EQ(std::memcmp(got.m, want.m, sizeof got.m), 0) << "case " << i << " times case " << j;
        }
}

TEST(MatrixProduct, VectorProductMatchesRowSums) {
    const Matrix4x4 m = Filled(-3.5f, 0.75f) * Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler({5, 15, 25}), {2, 2, 2});
    // The first two vectors pick out column 0 and column 3 alone; the third mixes all four
    // columns.
    for (const Vector4 v : {Vector4{1, 0, 0, 0}, Vector4{0, 0, 0, 1}, Vector4{-2.5f, 4, 0.125f, 1}}) {
        const float in[4] = {v.x, v.y, v.z, v.w};
        float want[4];
        for (int row = 0; row < 4; ++row) {
            want[row] = 0;
            for (int k = 0; k < 4; ++k) want[row] += m.At(row, k) * in[k];
        }
        const Vector4 got = m * v;
        EXPECT_EQ(got.x, want[0]);
        EXPECT_EQ(got.y, want[1]);
        EXPECT_EQ(got.z, want[2]);
        EXPECT_EQ(got.w, want[3]);
    }
}
