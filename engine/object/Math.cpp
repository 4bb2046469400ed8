/*
 * Implements rotation and affine transform arithmetic. Quaternions are stored as x, y, z, w, and
 * angles are degrees at the interface and radians inside. Matrices are column-major, with element
 * (row r, column c) at m[c * 4 + r] and the translation in m[12] to m[14]. Products apply the
 * right operand first, in quaternions and matrices alike, and the Euler conversions depend on that
 * order.
 */
#include "engine/object/Math.h"

namespace engine {

// A quaternion holds half the angle: 90 degrees about Y gives sin 45 and cos 45, so (0, 0.7071, 0,
// 0.7071).
Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.Normalized();
    float h = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

// Turns about Z first, then X, then Y. EulerAngles undoes exactly this order, so the two must
// change together.
Quaternion Quaternion::Euler(float x, float y, float z) {
    return AngleAxis(y, {0, 1, 0}) * AngleAxis(x, {1, 0, 0}) * AngleAxis(z, {0, 0, 1});
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Rotates without building a matrix; the shortcut holds only for a unit quaternion. With 90
// degrees about Y and v = (0, 0, 1), t is (1.4142, 0, 0), t * w adds (1, 0, 0) and the last cross
// adds (0, 0, -1), giving (1, 0, 0).
Vector3 Quaternion::operator*(Vector3 v) const {
    Vector3 q{x, y, z};
    Vector3 t = Vector3::Cross(q, v) * 2.0f;
    return v + t * w + Vector3::Cross(q, t);
}

// fmod keeps the sign, so -90 becomes 270. Values just under a full turn snap to 0, so that
// rounding noise such as -0.0001 does not read as 359.9999.
static float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    if (r >= 359.9995f) r = 0;
    return r;
}

Vector3 Quaternion::EulerAngles() const {
    // Inverse of Y * X * Z.
    float sinX = 2.0f * (w * x - y * z);
    // Rounding can push the value slightly past 1, where asin returns NaN.
    sinX = std::clamp(sinX, -1.0f, 1.0f);
    float ex = std::asin(sinX);
    float ey, ez;
    // Within about 0.26 degrees of straight up or down, Y and Z turn about practically the same
    // axis and cannot be told apart. Z is set to 0 and Y carries the combined turn.
    if (std::fabs(sinX) > 0.99999f) {
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
        ez = 0;
    } else {
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    }
    return {Wrap360(ex * Mathf::Rad2Deg), Wrap360(ey * Mathf::Rad2Deg), Wrap360(ez * Mathf::Rad2Deg)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.Normalized();
    if (f.Magnitude() < 1e-6f) return identity();
    Vector3 r = Vector3::Cross(up, f).Normalized();
    // `up` parallel to `forward` gives a zero cross product, so the X axis stands in for it.
    if (r.Magnitude() < 1e-6f) r = Vector3::Cross(Vector3{1, 0, 0}, f).Normalized();
    Vector3 u = Vector3::Cross(f, r);
    // Rotation matrix columns r, u, f to quaternion.
    float m00 = r.x, m01 = u.x, m02 = f.x, m10 = r.y, m11 = u.y, m12 = f.y, m20 = r.z, m21 = u.z, m22 = f.z;
    float tr = m00 + m11 + m22;
    Quaternion q;
    // Each branch divides by four times one component. Choosing the component by trace or largest
    // diagonal entry keeps s at about 2 or more. A half turn about Y has diagonal -1, 1, -1: the
    // m11 branch gets s = 4 and y = 1.
    if (tr > 0) {
        float s = std::sqrt(tr + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation; flipping one takes the shorter way round.
    if (d < 0) { b = {-b.x, -b.y, -b.z, -b.w}; d = -d; }
    float wa, wb;
    // For nearly equal rotations sin(th) approaches zero, so plain linear weights replace the
    // division. They shorten the result a little, which the normalisation below corrects.
    if (d > 0.9995f) { wa = 1 - t; wb = t; }
    else {
        float th = std::acos(d), s = std::sin(th);
        wa = std::sin((1 - t) * th) / s;
        wb = std::sin(t * th) / s;
    }
    Quaternion q{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return {q.x / n, q.y / n, q.z / n, q.w / n};
}

// Scales first, then rotates, then translates: the columns are the rotated, scaled axes.
Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion r, Vector3 s) {
    Matrix4x4 M;
    Vector3 cx = r * Vector3{s.x, 0, 0}, cy = r * Vector3{0, s.y, 0}, cz = r * Vector3{0, 0, s.z};
    float v[16] = {cx.x, cx.y, cx.z, 0, cy.x, cy.y, cy.z, 0, cz.x, cz.y, cz.z, 0, t.x, t.y, t.z, 1};
    std::copy(v, v + 16, M.m);
    return M;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 R;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += m[k * 4 + r] * o.m[c * 4 + k];
            R.m[c * 4 + r] = s;
        }
    return R;
}

// Takes the bottom row as 0, 0, 0, 1, so there is no perspective divide.
Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

// Leaves out the translation, as suits directions and offsets.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Matrix4x4 Matrix4x4::Inverse() const {
    // General affine inverse: invert the 3x3 part, then the translation.
    const float a = m[0], b = m[4], c = m[8], d = m[1], e = m[5], f = m[9], g = m[2], h = m[6], i = m[10];
    float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    float det = a * A + b * B + c * C;
    Matrix4x4 R;
    // A near-singular matrix yields a default-constructed one, with no other signal to the caller.
    // The limit applies to the volume factor: a uniform scale of 0.00005 has determinant 1.25e-13
    // and falls under it.
    if (std::fabs(det) < 1e-12f) return R;
    float inv = 1.0f / det;
    float r00 = A * inv, r01 = -(b * i - c * h) * inv, r02 = (b * f - c * e) * inv;
    float r10 = B * inv, r11 = (a * i - c * g) * inv, r12 = -(a * f - c * d) * inv;
    float r20 = C * inv, r21 = -(a * h - b * g) * inv, r22 = (a * e - b * d) * inv;
    float tx = m[12], ty = m[13], tz = m[14];
    // The new translation is the old one sent through the inverted 3x3 part and negated: scale 2
    // with x offset 4 gives scale 0.5 and offset -2.
    float v[16] = {r00, r10, r20, 0, r01, r11, r21, 0, r02, r12, r22, 0,
                   -(r00 * tx + r01 * ty + r02 * tz), -(r10 * tx + r11 * ty + r12 * tz),
                   -(r20 * tx + r21 * ty + r22 * tz), 1};
    std::copy(v, v + 16, R.m);
    return R;
}

}  // namespace engine
