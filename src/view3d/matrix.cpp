/*
 * Vector and matrix arithmetic that places parts in the scene and builds the view and the
 * projection. Each translate or rotate multiplies on the right, so the call made last acts first
 * on a point, and later moves follow axes already turned. The translation sits in m[12] to m[14].
 * Points and directions are transformed without the bottom row, which suits affine matrices but
 * not a projection.
 */
#include "view3d/matrix.h"

#include <cmath>
#include <numbers>

namespace zwp::view3d
{

Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 operator*(double s, Vec3 v) { return {s * v.x, s * v.y, s * v.z}; }
double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double length(Vec3 v) { return std::sqrt(dot(v, v)); }

Vec3 normalised(Vec3 v)
{
    const double n = length(v);
    return n > 0 ? (1 / n) * v : v;
}

Vec3 Mat4::point(Vec3 p) const
{
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vec3 Mat4::direction(Vec3 d) const
{
    return {m[0] * d.x + m[4] * d.y + m[8] * d.z, m[1] * d.x + m[5] * d.y + m[9] * d.z,
            m[2] * d.x + m[6] * d.y + m[10] * d.z};
}

// Moves along the current axes: after a turn of 90 degrees about x, translate(0, 0, 5) shifts the
// origin by -5 in y.
void Mat4::translate(double x, double y, double z)
{
    for (int r = 0; r < 3; ++r)
        m[12 + r] += m[r] * x + m[4 + r] * y + m[8 + r] * z;
}

void Mat4::rotate(double degrees, double ax, double ay, double az)
{
    // The axis may have any length but zero; with a zero axis the terms below would leave a
    // scaling by the cosine.
    const Vec3 a = normalised({ax, ay, az});
    const double rad = degrees * std::numbers::pi / 180;
    const double c = std::cos(rad), s = std::sin(rad), t = 1 - c;
    // Columns of the rotation about a (right-handed, as glRotate).
    const double r[3][3] = {
        {a.x * a.x * t + c, a.y * a.x * t + a.z * s, a.x * a.z * t - a.y * s},
        {a.x * a.y * t - a.z * s, a.y * a.y * t + c, a.y * a.z * t + a.x * s},
        {a.x * a.z * t + a.y * s, a.y * a.z * t - a.x * s, a.z * a.z * t + c},
    };
    // Each new column mixes all three old ones, so the result is built aside and copied back
    // afterwards. The translation column is unchanged by a turn.
    double out[12];
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row)
            out[col * 4 + row] = m[row] * r[col][0] + m[4 + row] * r[col][1] + m[8 + row] * r[col][2];
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row)
            m[col * 4 + row] = out[col * 4 + row];
}

// The product applies b to a point first, then a.
Mat4 operator*(const Mat4 &a, const Mat4 &b)
{
    Mat4 p;
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) {
            double s = 0;
            for (int k = 0; k < 4; ++k)
                s += a.at(row, k) * b.at(k, col);
            p.at(row, col) = s;
        }
    return p;
}

Mat4 lookAtMatrix(Vec3 eye, Vec3 centre, Vec3 up)
{
    // The eye and the centre must differ, and up must not be parallel to the line between them, or
    // the cross product below gives no sideways axis.
    const Vec3 f = normalised(centre - eye);
    const Vec3 s = normalised(cross(f, up));
    const Vec3 u = cross(s, f);
    Mat4 v;
    v.at(0, 0) = s.x, v.at(0, 1) = s.y, v.at(0, 2) = s.z;
    v.at(1, 0) = u.x, v.at(1, 1) = u.y, v.at(1, 2) = u.z;
    v.at(2, 0) = -f.x, v.at(2, 1) = -f.y, v.at(2, 2) = -f.z;
    // Comes last so that the eye is moved to the origin before the axes are turned.
    v.translate(-eye.x, -eye.y, -eye.z);
    return v;
}

Mat4 perspectiveMatrix(double fovYDegrees, double aspect, double zNear, double zFar)
{
    // Half the angle in radians: 90 degrees gives tan 45 and f = 1.
    const double f = 1 / std::tan(fovYDegrees * std::numbers::pi / 360);
    Mat4 p;
    p.at(0, 0) = f / aspect;
    p.at(1, 1) = f;
    p.at(2, 2) = (zFar + zNear) / (zNear - zFar);
    p.at(2, 3) = 2 * zFar * zNear / (zNear - zFar);
    p.at(3, 2) = -1;
    // Clears the 1 left by the identity, so that w is -z alone; depth then runs from -1 at zNear
    // to 1 at zFar.
    p.at(3, 3) = 0;
    return p;
}

} // namespace zwp::view3d
