/*
 * Supplies small value types and scalar helpers, with the cheap operations inline. The vector,
 * colour and quaternion types take their clamping and angle conversion from Mathf, and matrices
 * and bounds are built on the vectors. Where == is defined it allows a small tolerance, so it is
 * not transitive and does not suit hashing or exact change detection. Plain Lerp functions clamp t
 * to 0..1, while the LerpUnclamped ones extrapolate. Results come back as new values; objects
 * change only through compound assignment, writable element access or Bounds::Encapsulate.
 */
#pragma once
// Value types of the runtime: vectors, quaternions, colours, rectangles, 4x4 matrices and scalar helpers.
// Conventions follow a left-handed, Y-up world with Euler angles in degrees (Z, then X, then Y).
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace Mathf {
inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = 1e-6f;
// Expects lo <= hi. NaN fails both comparisons and comes back as NaN.
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
// Lerp(10, 20, 1.5) stops at 20, while LerpUnclamped gives 25.
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// An empty range gives 0 instead of dividing by zero. The range may run backwards: a 10, b 0, v
// 7.5 gives -2.5 / -10 = 0.25.
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
inline bool Approximately(float a, float b) {
    // The tolerance grows with the values but is never below 8e-6, so that comparisons near zero
    // still work. At 1000 it is 0.001.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f * 8.0f);
}
// floor, unlike fmod, keeps negative input in range: Repeat(-30, 360) is -30 + 360 = 330. The
// clamp catches rounding at the ends. length must be positive, as zero leads to NaN.
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
inline float PingPong(float t, float length) {
    // One cycle is twice the length, up and back: with length 3, t 4 gives 3 - |4 - 3| = 2, and t
    // 7 wraps to 1 and gives 1.
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}
// Shortest signed difference between two angles in degrees, in [-180, 180].
inline float DeltaAngle(float current, float target) {
    // From 350 to 10, -340 wraps to 20. From 10 to 350, 340 becomes -20. An exact half turn stays
    // +180.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}
inline float MoveTowards(float current, float target, float maxDelta) {
    // Repeated calls end exactly on the target: from 0 to 10 in steps of 4 gives 4, 8, 10.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
inline int RoundToInt(float v) { return static_cast<int>(std::lround(v)); }
// The cast alone would truncate towards zero; floor makes -0.5 give -1.
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
// Zero counts as positive, so the result is never 0.
inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
}  // namespace Mathf

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 down() { return {0, -1}; }
    static constexpr Vector2 left() { return {-1, 0}; }
    static constexpr Vector2 right() { return {1, 0}; }
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Equal means closer than 1e-5, since 1e-10 is compared with the squared distance.
    bool operator==(const Vector2& o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
    // Any index other than 0 means y; there is no range check.
    float operator[](int i) const { return i == 0 ? x : y; }
    float& operator[](int i) { return i == 0 ? x : y; }
    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector2 normalized() const {
        float m = magnitude();
        // Vectors of length 1e-5 or less become zero, so callers must allow for a result that is
        // not unit length.
        return m > 1e-5f ? *this / m : zero();
    }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { t = Mathf::Clamp01(t); return a + (b - a) * t; }
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Min(Vector2 a, Vector2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
    static Vector2 Max(Vector2 a, Vector2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }
    // Unsigned angle in degrees between two directions.
    static float Angle(Vector2 from, Vector2 to);
    static float SignedAngle(Vector2 from, Vector2 to);
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta);
};
inline constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Implicit conversions both ways let Vector2 and Vector3 mix. Going to 3D sets z to 0 and
    // going back drops z, so a round trip through Vector2 loses depth.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    constexpr operator Vector2() const { return {x, y}; }
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    bool operator==(const Vector3& o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? *this / m : zero();
    }
    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static Vector3 Cross(Vector3 a, Vector3 b) {
        // Swapping a and b flips the sign. Cross(up, forward) is right, the order LookRotation
        // relies on.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { t = Mathf::Clamp01(t); return a + (b - a) * t; }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Min(Vector3 a, Vector3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
    static Vector3 Max(Vector3 a, Vector3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }
    static float Angle(Vector3 from, Vector3 to);
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta);
    static Vector3 Project(Vector3 v, Vector3 onNormal);
    // Removes the part along the normal: (3, 4, 0) with normal (0, 2, 0) leaves (3, 0, 0). A
    // near-zero normal returns v unchanged.
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }
};
inline constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    bool operator==(const Vector4& o) const {
        Vector4 d = *this - o;
        return d.x * d.x + d.y * d.y + d.z * d.z + d.w * d.w < 1e-10f;
    }
};

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Alpha is scaled too, so darkening a colour this way also makes it more transparent.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    bool operator==(const Color& o) const {
        return std::fabs(r - o.r) < 1e-4f && std::fabs(g - o.g) < 1e-4f && std::fabs(b - o.b) < 1e-4f &&
               std::fabs(a - o.a) < 1e-4f;
    }
    static Color Lerp(Color x, Color y, float t) { t = Mathf::Clamp01(t); return x + (y - x) * t; }
    static Color LerpUnclamped(Color x, Color y, float t) { return x + (y - x) * t; }
    // Parses "#RRGGBB" or "#RRGGBBAA"; returns false and leaves `out` alone on bad input.
    static bool TryParseHtml(const char* text, Color& out);
};

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    static Color32 From(Color c) {
        // Adding 0.5 rounds to nearest, as the cast truncates: 0.5 gives 127.5 + 0.5 = 128.
        // Clamping first keeps the value within a byte.
        auto q = [](float v) { return static_cast<uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); };
        return {q(c.r), q(c.g), q(c.b), q(c.a)};
    }
};

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    // Rotation by Euler angles in degrees, applied Z, then X, then Y.
    static Quaternion Euler(float ex, float ey, float ez);
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    // This is the conjugate, which is the inverse only for unit quaternions; normalise others
    // first.
    static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Angle(Quaternion a, Quaternion b);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
    // Euler angles in degrees, each in [0, 360).
    Vector3 eulerAngles() const;
    Quaternion normalized() const;
    // a * b turns by b first and then by a, so the operands cannot be swapped.
    Quaternion operator*(Quaternion o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Vector3 operator*(Vector3 v) const;
    // The absolute value makes q and -q equal, as they are the same rotation. Both operands must
    // be unit length for the threshold to hold.
    bool operator==(const Quaternion& o) const { return std::fabs(Dot(*this, o)) > 1.0f - 1e-6f; }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    // The corners are not sorted: an xmin above xmax gives a negative width, and Contains is then
    // false for every point.
    static Rect MinMax(float xmin, float ymin, float xmax, float ymax) { return {xmin, ymin, xmax - xmin, ymax - ymin}; }
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vector2 size() const { return {width, height}; }
    // The minimum edges are inside and the maximum edges outside, so two rects side by side do not
    // both claim a point on their shared edge, and an empty rect contains nothing.
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    // The comparisons are strict: rects that only touch along an edge do not overlap.
    bool Overlaps(const Rect& o) const { return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax(); }
    bool operator==(const Rect& o) const {
        return std::fabs(x - o.x) < 1e-4f && std::fabs(y - o.y) < 1e-4f && std::fabs(width - o.width) < 1e-4f &&
               std::fabs(height - o.height) < 1e-4f;
    }
};

// Column-major 4x4 matrix: m[column][row].
struct Matrix4x4 {
    // Starting as identity lets Ortho and Perspective set just the elements that differ. Each
    // inner brace is one column, so the translation sits in m[3][0] to m[3][2].
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    static Matrix4x4 identity() { return {}; }
    static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
    // Swaps the indices so that callers can use the usual row, column order: At(0, 3) is m[3][0],
    // the X translation.
    float At(int row, int col) const { return m[col][row]; }
    float& At(int row, int col) { return m[col][row]; }
    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(Vector4 v) const;
    Vector3 MultiplyPoint(Vector3 p) const;      // with perspective divide
    Vector3 MultiplyPoint3x4(Vector3 p) const;   // affine
    // Leaves out the translation by using w = 0, as directions need. The length still changes when
    // the matrix scales.
    Vector3 MultiplyVector(Vector3 v) const;
    Matrix4x4 inverse() const;
};

struct Ray {
    Vector3 origin;
    Vector3 direction;
    // distance counts in lengths of direction, which is not normalised here: direction (0, 0, 2)
    // with distance 3 ends 6 units away.
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Bounds {
    Vector3 center;
    // Half the size on each axis, so (1, 1, 1) is a box 2 units wide. Keep it non-negative, or
    // min() would exceed max().
    Vector3 extents;
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    Vector3 size() const { return extents * 2.0f; }
    bool Contains(Vector3 p) const {
        Vector3 lo = min(), hi = max();
        // Both faces count as inside, unlike in Rect::Contains, so a box with zero extents still
        // contains its own centre.
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    void Encapsulate(Vector3 p) {
        // The box only grows, and its current centre stays inside. To enclose a set of points, set
        // center to the first one, because a default box already includes the origin. With x from
        // -1 to 1, adding x = 5 gives lo -1 and hi 5, so centre 2 and extent 3.
        Vector3 lo = Vector3::Min(min(), p), hi = Vector3::Max(max(), p);
        center = (lo + hi) * 0.5f;
        extents = (hi - lo) * 0.5f;
    }
};

}  // namespace engine
