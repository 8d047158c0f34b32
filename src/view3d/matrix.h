// Affine transforms of the 3D scene, stored column-major as OpenGL expects them.
#pragma once

#include <array>

namespace zwp::view3d
{

struct Vec3 {
    double x = 0, y = 0, z = 0;

    bool operator==(const Vec3 &) const = default;
};

Vec3 operator+(Vec3 a, Vec3 b);
Vec3 operator-(Vec3 a, Vec3 b);
Vec3 operator*(double s, Vec3 v);
double dot(Vec3 a, Vec3 b);
Vec3 cross(Vec3 a, Vec3 b);
double length(Vec3 v);
// The unit vector of v; the zero vector stays zero.
Vec3 normalised(Vec3 v);

struct Mat4 {
    std::array<double, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; // identity

    double &at(int row, int col) { return m[col * 4 + row]; }
    double at(int row, int col) const { return m[col * 4 + row]; }
    Vec3 point(Vec3 p) const;     // the transformed position
    Vec3 direction(Vec3 d) const; // the linear part only

    // Post-multiplications, as glTranslate and glRotate apply them.
    void translate(double x, double y, double z);
    void rotate(double degrees, double ax, double ay, double az);

    bool operator==(const Mat4 &) const = default;
};

Mat4 operator*(const Mat4 &a, const Mat4 &b);

// gluLookAt and gluPerspective.
Mat4 lookAtMatrix(Vec3 eye, Vec3 centre, Vec3 up);
Mat4 perspectiveMatrix(double fovYDegrees, double aspect, double zNear, double zFar);

} // namespace zwp::view3d
