/*
 * Implements the longer operations on vectors, colours, quaternions and matrices. Zero-length
 * directions and singular matrices are caught by thresholds before a division and give a neutral
 * result such as zero or identity, with no error reported. The quaternion methods build on each
 * other: Euler uses AngleAxis, RotateTowards uses Angle and Slerp, and Slerp falls back to Lerp.
 * Matrices act on column vectors, so in a product the right-hand factor applies first.
 */
#include "engine/core/Math.h"

#include <cstdio>
#include <cstring>

namespace engine {

float Vector2::Angle(Vector2 from, Vector2 to) {
    float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the cosine just past 1, where acos gives NaN, hence the clamp. From (1, 0)
    // to (1, 1) the dot is 1 and denom about 1.414, which gives 45 degrees.
    return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    // The sign is that of the 2D cross product, positive counter-clockwise: right to up gives +90.
    // Sign(0) is 1, so exactly opposite vectors give +180.
    float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
    return Angle(from, to) * sign;
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
    Vector2 d = target - current;
    float dist = d.magnitude();
    // Returning the target itself prevents overshoot and avoids dividing by a zero distance. A
    // negative maxDelta moves away from the target.
    if (dist <= maxDelta || dist < 1e-9f) return target;
    return current + d / dist * maxDelta;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    Vector3 d = target - current;
    float dist = d.magnitude();
    if (dist <= maxDelta || dist < 1e-9f) return target;
    return current + d / dist * maxDelta;
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    float sq = onNormal.sqrMagnitude();
    if (sq < 1e-15f) return zero();
    // Dividing by the squared length lets onNormal have any length: (3, 4, 0) on (0, 2, 0) gives 8
    // / 4 = 2, so (0, 4, 0).
    return onNormal * (Dot(v, onNormal) / sq);
}

bool Color::TryParseHtml(const char* text, Color& out) {
    if (!text || text[0] != '#') return false;
    size_t len = std::strlen(text + 1);
    if (len != 6 && len != 8) return false;
    // Alpha starts at 255, so the six-digit form is opaque.
    unsigned v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < len / 2; ++i) {
        unsigned byte = 0;
        for (int k = 0; k < 2; ++k) {
            char c = text[1 + i * 2 + k];
            unsigned d;
            if (c >= '0' && c <= '9') d = static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f') d = static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') d = static_cast<unsigned>(c - 'A' + 10);
            else return false;
            // The digits "80" give 8 * 16 + 0 = 128, which becomes about 0.502 when divided by
            // 255.
            byte = byte * 16 + d;
        }
        v[i] = byte;
    }
    out = {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
    return true;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    // Normalising lets the axis have any length above 1e-5. The half angle is used because
    // rotating a vector applies the quaternion twice: 90 degrees stores the sine and cosine of 45,
    // about 0.707.
    Vector3 n = axis.normalized();
    float half = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float ex, float ey, float ez) {
    Quaternion qx = AngleAxis(ex, Vector3::right());
    Quaternion qy = AngleAxis(ey, Vector3::up());
    Quaternion qz = AngleAxis(ez, Vector3::forward());
    // The rightmost factor acts first, hence Z, X, Y. The formulas in eulerAngles() depend on this
    // order.
    return qy * qx * qz;
}

Quaternion Quaternion::normalized() const {
    float n = std::sqrt(x * x + y * y + z * z + w * w);
    if (n < 1e-12f) return identity();
    return {x / n, y / n, z / n, w / n};
}

Vector3 Quaternion::operator*(Vector3 v) const {
    Vector3 u{x, y, z};
    // Equals q * v * inverse(q) for a unit quaternion, with fewer multiplications. For 90 degrees
    // about up, forward (0, 0, 1) gives t = (1.414, 0, 0) and the result (1, 0, 0).
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

Vector3 Quaternion::eulerAngles() const {
    // Inverse of Euler(): q = qy * qx * qz.
    Quaternion q = normalized();
    float sinX = 2.0f * (q.w * q.x - q.y * q.z);
    float ex, ey, ez;
    // Near 90 degrees of X either way, the Y and Z turns share an axis and only their combination
    // can be recovered, so Z is set to 0 and Y takes it all. This also keeps asin inside its
    // domain.
    if (std::fabs(sinX) >= 0.99999f) {
        ex = std::copysign(Mathf::PI / 2.0f, sinX);
        ey = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
        ez = 0.0f;
    } else {
        ex = std::asin(sinX);
        ey = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
        ez = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
    }
    auto wrap = [](float rad) {
        float d = rad * Mathf::Rad2Deg;
        d = std::fmod(d, 360.0f);
        if (d < 0) d += 360.0f;
        // Rounding around zero can land just below 360; such values become 0 so that an unrotated
        // axis reads as 0.
        if (d >= 360.0f - 1e-4f) d = 0.0f;
        return d;
    };
    return {wrap(ex), wrap(ey), wrap(ez)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() < 1e-12f) return identity();
    Vector3 r = Vector3::Cross(up, f).normalized();
    // With up parallel to f the cross product vanishes, so world forward stands in for up; if f
    // lies along that as well, the right vector is used.
    if (r.sqrMagnitude() < 1e-12f) r = Vector3::Cross(Vector3::forward(), f).normalized();
    if (r.sqrMagnitude() < 1e-12f) r = Vector3::right();
    Vector3 u = Vector3::Cross(f, r);
    // Rotation matrix columns: r, u, f.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch first finds a component large enough to divide by, s being four times that
    // component. For no rotation the trace is 3, s is 4 and w is 1.
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.normalized(), b = to.normalized();
    float d = Vector3::Dot(a, b);
    if (d > 1.0f - 1e-6f) return identity();
    // Opposite vectors have no unique axis, and any perpendicular one will do. Crossing with right
    // fails when a lies along it, so up is used then.
    if (d < -1.0f + 1e-6f) {
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // The cross product with 1 + cosine is the half-angle quaternion times a common factor, so
    // normalising yields the rotation without trigonometry.
    return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    // q and -q are the same rotation; flipping b makes the blend take the shorter way round.
    if (Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float cosTheta = Dot(a, b);
    if (cosTheta < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    // For close rotations sin(theta) nears 0 and the divisions below would lose precision, while a
    // normalised Lerp is almost identical there.
    if (cosTheta > 0.9995f) return Lerp(a, b, t);
    float theta = std::acos(cosTheta);
    float sa = std::sin((1 - t) * theta) / std::sin(theta);
    float sb = std::sin(t * theta) / std::sin(theta);
    return {a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    float d = std::min(std::fabs(Dot(a.normalized(), b.normalized())), 1.0f);
    // A quaternion holds half the rotation angle, hence the factor 2. Differences under about 0.16
    // degrees count as 0, which makes RotateTowards snap to its target.
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle < 1e-6f) return to;
    return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion r, Vector3 s) {
    Matrix4x4 out;
    // These become the matrix columns: the rotated, scaled axes, followed by the translation. A
    // point is thus scaled, then rotated, then moved.
    Vector3 cx = r * Vector3::right() * s.x;
    Vector3 cy = r * Vector3::up() * s.y;
    Vector3 cz = r * Vector3::forward() * s.z;
    out.m[0][0] = cx.x; out.m[0][1] = cx.y; out.m[0][2] = cx.z; out.m[0][3] = 0;
    out.m[1][0] = cy.x; out.m[1][1] = cy.y; out.m[1][2] = cy.z; out.m[1][3] = 0;
    out.m[2][0] = cz.x; out.m[2][1] = cz.y; out.m[2][2] = cz.z; out.m[2][3] = 0;
    out.m[3][0] = t.x;  out.m[3][1] = t.y;  out.m[3][2] = t.z;  out.m[3][3] = 1;
    return out;
}

Matrix4x4 Matrix4x4::Ortho(float l, float r, float b, float t, float n, float f) {
    Matrix4x4 o;
    // Maps the box to -1..1 on each axis with the view along -Z: z = -n gives -1 and z = -f gives
    // +1.
    o.At(0, 0) = 2.0f / (r - l);
    o.At(1, 1) = 2.0f / (t - b);
    o.At(2, 2) = -2.0f / (f - n);
    o.At(0, 3) = -(r + l) / (r - l);
    o.At(1, 3) = -(t + b) / (t - b);
    o.At(2, 3) = -(f + n) / (f - n);
    return o;
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float n, float f) {
    Matrix4x4 o;
    float c = 1.0f / std::tan(fov * Mathf::Deg2Rad * 0.5f);
    o.At(0, 0) = c / aspect;
    o.At(1, 1) = c;
    o.At(2, 2) = -(f + n) / (f - n);
    o.At(2, 3) = -2.0f * f * n / (f - n);
    o.At(3, 2) = -1.0f;
    // A new matrix starts as identity, so this 1 has to be cleared for w to be -z alone.
    o.At(3, 3) = 0.0f;
    return o;
}

// Both products sum each element's terms in the order k = 0..3; the loops run over whole columns (m is
// stored by column) so that the compiler can work on four rows at once.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int col = 0; col < 4; ++col) {
        float s[4] = {0, 0, 0, 0};
        for (int k = 0; k < 4; ++k) {
            const float b = o.m[col][k];
            for (int row = 0; row < 4; ++row) s[row] += m[k][row] * b;
        }
        for (int row = 0; row < 4; ++row) r.m[col][row] = s[row];
    }
    return r;
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
    const float in[4] = {v.x, v.y, v.z, v.w};
    float out[4] = {0, 0, 0, 0};
    for (int k = 0; k < 4; ++k)
        for (int row = 0; row < 4; ++row) out[row] += m[k][row] * in[k];
    return {out[0], out[1], out[2], out[3]};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    Vector4 r = *this * Vector4{p.x, p.y, p.z, 1};
    // A w near 0 has no finite point; dividing by 1 keeps the result from becoming infinite.
    float w = std::fabs(r.w) < 1e-12f ? 1.0f : r.w;
    return {r.x / w, r.y / w, r.z / w};
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    Vector4 r = *this * Vector4{p.x, p.y, p.z, 1};
    return {r.x, r.y, r.z};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    Vector4 r = *this * Vector4{v.x, v.y, v.z, 0};
    return {r.x, r.y, r.z};
}

Matrix4x4 Matrix4x4::inverse() const {
    // Gauss-Jordan elimination with partial pivoting.
    float a[4][8];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            a[r][c] = At(r, c);
            a[r][c + 4] = r == c ? 1.0f : 0.0f;
        }
    for (int c = 0; c < 4; ++c) {
        int pivot = c;
        for (int r = c + 1; r < 4; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[pivot][c])) pivot = r;
        // No usable pivot in any remaining row means the matrix is singular, and the caller gets
        // identity with no other sign of it.
        if (std::fabs(a[pivot][c]) < 1e-12f) return identity();
        if (pivot != c)
            for (int k = 0; k < 8; ++k) std::swap(a[c][k], a[pivot][k]);
        float inv = 1.0f / a[c][c];
        for (int k = 0; k < 8; ++k) a[c][k] *= inv;
        for (int r = 0; r < 4; ++r) {
            if (r == c) continue;
            float f = a[r][c];
            for (int k = 0; k < 8; ++k) a[r][k] -= f * a[c][k];
        }
    }
    Matrix4x4 out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) out.At(r, c) = a[r][c + 4];
    return out;
}

}  // namespace engine
