/*
 * Plain value types for vectors, rotation, colour, rectangles and matrices, passed by value with
 * their small operations inline. Vector2 and Vector3 convert into each other implicitly, so 2D and
 * 3D code mix without casts. The == operators compare floats exactly, with no tolerance.
 */
#pragma once
// Small value types for placement and colour. Angles are degrees where the API says Euler.
#include <algorithm>
#include <cmath>

namespace engine {

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vector2&) const = default;
    float Magnitude() const { return std::sqrt(x * x + y * y); }
    // t is not limited to 0..1: between (0, 0) and (10, 0), t = 0.5 gives (5, 0) and t = 1.5 gives
    // (15, 0).
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr bool operator==(const Vector3&) const = default;
    // Drops z silently, so a Vector3 passed where a Vector2 is expected compiles and loses its
    // depth.
    constexpr operator Vector2() const { return {x, y}; }
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Lengths of 1e-6 or less give the zero vector instead of a division by almost nothing, so
    // callers can't assume the result has length 1.
    Vector3 Normalized() const { float m = Magnitude(); return m > 1e-6f ? *this / m : Vector3{}; }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters, as swapping a and b flips the sign: Cross(up(), forward()) is (1, 0, 0), and
    // Cross(forward(), up()) is (-1, 0, 0).
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
};

// Unit quaternion; Euler angles apply Z, then X, then Y (the usual order for a Y-up, Z-forward world).
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    // Compares components, not rotations: q and its negation turn a vector the same way but are
    // unequal here.
    constexpr bool operator==(const Quaternion&) const = default;
    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    // This is the conjugate, which equals the inverse only while the quaternion has unit length.
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Vector3 EulerAngles() const;  // each in [0, 360)
    Quaternion operator*(const Quaternion& o) const;
    Vector3 operator*(Vector3 v) const;  // rotate v
};

struct Color {
    // A default Color is opaque white, not black or transparent.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    // Blends all four channels independently, without premultiplying by alpha: halfway from
    // white() to clear() is (0.5, 0.5, 0.5, 0.5), so the colour darkens as it fades.
    static Color Lerp(Color p, Color q, float t) {
        return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // x, y: the lower-left corner
    constexpr bool operator==(const Rect&) const = default;
    // All four edges count as inside, so a point on the border shared by two adjacent rectangles
    // is in both. A negative width or height contains nothing.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
};

// Column-major affine matrix used for world placement.
struct Matrix4x4 {
    // Stored column by column: the element at row r, column c is m[c * 4 + r]. The default is the
    // identity.
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector3 MultiplyPoint(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
    Matrix4x4 Inverse() const;
};

namespace Mathf {
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr float PI = 3.14159265358979f;
// Multiply degrees by this to get radians: 90 * Deg2Rad is PI / 2.
constexpr float Deg2Rad = PI / 180.0f;
constexpr float Rad2Deg = 180.0f / PI;
}  // namespace Mathf

}  // namespace engine
