// Matrix construction and inversion.
#include "engine/math/Math.h"

namespace engine {

// The scale acts first, then the turn, then the move. With a z turn of 90 and scale (2, 1, 1), the
// point (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0), and then `p` is added.
Matrix Matrix::TRS(Vector3 p, Vector3 e, Vector3 s) {
    float cx = std::cos(e.x * kDegToRad), sx = std::sin(e.x * kDegToRad);
    float cy = std::cos(e.y * kDegToRad), sy = std::sin(e.y * kDegToRad);
    float cz = std::cos(e.z * kDegToRad), sz = std::sin(e.z * kDegToRad);
    // R = Ry * Rx * Rz, the order in which the turns are applied to a point: z first.
    float r[3][3] = {
        {cy * cz + sy * sx * sz, -cy * sz + sy * sx * cz, sy * cx},
        {cx * sz, cx * cz, -sx},
        {-sy * cz + cy * sx * sz, sy * sz + cy * sx * cz, cy * cx},
    };
    Matrix out;
    for (int i = 0; i < 3; ++i) {
        out.m[i][0] = r[i][0] * s.x;
        out.m[i][1] = r[i][1] * s.y;
        out.m[i][2] = r[i][2] * s.z;
    }
    out.t = p;
    return out;
}

Matrix Matrix::Inverse() const {
    const auto& a = m;
    // Cofactors of the first row: they give the determinant and are used again as the first column
    // of the inverse.
    float c00 = a[1][1] * a[2][2] - a[1][2] * a[2][1];
    float c01 = a[1][2] * a[2][0] - a[1][0] * a[2][2];
    float c02 = a[1][0] * a[2][1] - a[1][1] * a[2][0];
    float det = a[0][0] * c00 + a[0][1] * c01 + a[0][2] * c02;
    Matrix r;
    // The determinant shrinks with the cube of a uniform scale: 0.001 gives about 1e-9 and is
    // inverted, 0.00005 gives about 1e-13 and counts as degenerate.
    if (std::fabs(det) < 1e-12f) {
        for (auto& row : r.m)
            for (float& v : row)
                v = 0;
        r.t = {};
        return r;
    }
    float inv = 1.0f / det;
    r.m[0][0] = c00 * inv;
    r.m[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * inv;
    r.m[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * inv;
    r.m[1][0] = c01 * inv;
    r.m[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * inv;
    r.m[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * inv;
    r.m[2][0] = c02 * inv;
    r.m[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * inv;
    r.m[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * inv;
    // Solving q = M * p + t for p gives a translation of -(inverse M) * t, so the linear part must
    // be complete first.
    r.t = -r.MultiplyVector(t);
    return r;
}

}  // namespace engine
