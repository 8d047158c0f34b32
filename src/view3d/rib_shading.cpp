#include "view3d/rib_shading.h"

#include "view3d/sheets.h"

#include <algorithm>
#include <cmath>

namespace zwp::view3d
{

namespace
{

constexpr double kRibHeight = kRibProfile[2].h;
constexpr double kEyeInSheet = 0.5; // cm beyond the profile's faces

RibFace faceAcross(double s)
{
    const double t = s - std::floor(s / kRibPitch) * kRibPitch;
    for (int f = 0; f < kRibFaces - 1; ++f)
        if (t < kRibProfile[f + 1].y)
            return static_cast<RibFace>(f);
    return kFallingSide;
}

double profileAt(double s)
{
    const double t = s - std::floor(s / kRibPitch) * kRibPitch;
    for (int f = 0; f < kRibFaces; ++f) {
        const ProfilePoint a = kRibProfile[f], b = kRibProfile[f + 1];
        if (t <= b.y)
            return a.h + (b.h - a.h) * (t - a.y) / (b.y - a.y);
    }
    return 0;
}

Rgba operator*(const Rgba &a, const Rgba &b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
void add(Rgba &to, const Rgba &c, double w)
{
    to.r += static_cast<float>(w * c.r);
    to.g += static_cast<float>(w * c.g);
    to.b += static_cast<float>(w * c.b);
}

// A rigid transform's inverse: the rotation transposed.
Mat4 rigidInverse(const Mat4 &m)
{
    Mat4 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.at(i, j) = m.at(j, i);
    const Vec3 t = r.direction({m.at(0, 3), m.at(1, 3), m.at(2, 3)});
    r.at(0, 3) = -t.x;
    r.at(1, 3) = -t.y;
    r.at(2, 3) = -t.z;
    return r;
}

double determinant3(const Mat4 &m)
{
    return m.at(0, 0) * (m.at(1, 1) * m.at(2, 2) - m.at(1, 2) * m.at(2, 1)) -
           m.at(0, 1) * (m.at(1, 0) * m.at(2, 2) - m.at(1, 2) * m.at(2, 0)) +
           m.at(0, 2) * (m.at(1, 0) * m.at(2, 1) - m.at(1, 1) * m.at(2, 0));
}

} // namespace

// Along a ray, u = s - k h. The eye sees the intersection nearest to it: the largest
// root of g(s) = u with g(s) = s - k * profile(s) when the ray rises towards the eye with
// growing s, else the smallest. A point is the largest root of its u when
// g is larger everywhere after it, the smallest when g is smaller everywhere before it;
// g is linear on each face and shifts by one pitch per pitch.
RibView ribView(double k, bool eyeBelow)
{
    std::array<double, kRibFaces + 1> g{};
    for (int i = 0; i <= kRibFaces; ++i)
        g[i] = kRibProfile[i].y - k * kRibProfile[i].h;
    const auto [lowest, highest] = std::minmax_element(g.begin(), g.end());
    std::array<double, kRibFaces> start{}, length{};
    if ((k > 0) != eyeBelow) {
        double after = kRibPitch + *lowest; // the least g beyond the face
        for (int f = kRibFaces - 1; f >= 0; --f) {
            if (g[f + 1] > g[f]) {
                start[f] = g[f];
                length[f] = std::max(0.0, std::min(g[f + 1], after) - g[f]);
                after = std::min(after, g[f]);
            } else {
                after = std::min(after, g[f + 1]);
            }
        }
    } else {
        double before = *highest - kRibPitch; // the greatest g before the face
        for (int f = 0; f < kRibFaces; ++f) {
            if (g[f + 1] > g[f]) {
                start[f] = std::max(g[f], before);
                length[f] = std::max(0.0, g[f + 1] - start[f]);
                before = std::max(before, g[f + 1]);
            } else {
                before = std::max(before, g[f]);
            }
        }
    }
    RibView v;
    bool first = true;
    for (int f = 0; f < kRibFaces; ++f) {
        v.share[f] = length[f] / kRibPitch;
        if (first && length[f] > 0) {
            v.begin = start[f] / kRibPitch;
            first = false;
        }
    }
    return v;
}

RibFace faceHitAt(double u, double k, bool eyeBelow)
{
    constexpr int kSteps = 20000;
    auto height = [&](int i) { return kRibHeight * (eyeBelow ? i : kSteps - i) / kSteps; };
    auto inside = [&](double h) {
        const double s = u * kRibPitch + k * h;
        return eyeBelow ? h >= profileAt(s) - 1e-12 : h <= profileAt(s) + 1e-12;
    };
    for (int i = 0; i <= kSteps; ++i) {
        if (!inside(height(i)))
            continue;
        // At grazing angles one step crosses several millimetres of the ribs: the surface
        // is sought between this step and the one before.
        double out = height(std::max(i - 1, 0)), in = height(i);
        for (int b = 0; i > 0 && b < 60; ++b) {
            const double mid = (out + in) / 2;
            (inside(mid) ? in : out) = mid;
        }
        return faceAcross(u * kRibPitch + k * in);
    }
    return kValley;
}

Rgba litColour(const RenderState &m, const std::array<Light, 2> &lights, Vec3 position, Vec3 normal)
{
    constexpr Rgba kGlobalAmbient{0.2f, 0.2f, 0.2f, 1};
    Rgba c = m.emission;
    add(c, m.ambient * kGlobalAmbient, 1);
    const Vec3 toEye = normalised(-1 * position);
    for (const Light &l : lights) {
        add(c, m.ambient * l.ambient, 1);
        const Vec3 toLight = normalised({l.position[0], l.position[1], l.position[2]});
        const double diffuse = dot(normal, toLight);
        if (diffuse <= 0)
            continue;
        add(c, m.diffuse * l.diffuse, diffuse);
        const double highlight = dot(normal, normalised(toLight + toEye));
        if (highlight > 0)
            add(c, m.specular * l.specular, std::pow(highlight, m.shininess));
    }
    c.r = std::clamp(c.r, 0.0f, 1.0f);
    c.g = std::clamp(c.g, 0.0f, 1.0f);
    c.b = std::clamp(c.b, 0.0f, 1.0f);
    c.a = std::clamp(m.diffuse.a, 0.0f, 1.0f);
    return c;
}

bool shadedFlat(const RenderState &s)
{
    return !s.blending && s.lighting && s.texture == TextureId::None && s.tracking == ColourTracking::Off;
}

FlatSheets::FlatSheets(const RecordedGeometry &g)
{
    for (const RecordedSheet &r : g.sheets) {
        if (!validSheet(g, r))
            continue;
        const RenderState &state = g.batches[r.batch].state;
        if (!shadedFlat(state))
            continue;
        const RibbedSheet &s = r.sheet;
        Sheet sheet{
            s.frame, rigidInverse(s.frame), state, s.ribLength, s.start, s.end, static_cast<uint32_t>(corners_.size()),
            0};
        for (double y0 = s.start; y0 < s.end; y0 += kFlatSheetBand) {
            const double y1 = std::min(y0 + kFlatSheetBand, s.end);
            const uint32_t band = static_cast<uint32_t>(corners_.size());
            auto corner = [&](double y, bool far) {
                corners_.push_back({far ? sheetFarEnd(s, y) : sheetNearEnd(s, y), y, band});
            };
            corner(y0, false);
            if (s.endA > s.endB && y0 < s.endB && s.endB < y1)
                corner(s.endB, false);
            corner(y1, false);
            corner(y1, true);
            if (s.endA < s.endB && y0 < s.endA && s.endA < y1)
                corner(s.endA, true);
            corner(y0, true);
            for (uint32_t c = band + 1; c + 1 < corners_.size(); ++c)
                indices_.insert(indices_.end(), {band, c, c + 1});
        }
        sheet.cornerCount = static_cast<uint32_t>(corners_.size()) - sheet.firstCorner;
        sheets_.push_back(sheet);
    }
    vertices_.resize(corners_.size());
}

void FlatSheets::shade(const Mat4 &modelView, Vec3 eye, const std::array<Light, 2> &lights)
{
    const Vec3 rising = normalised({0, -kRibHeight, kRibProfile[2].y - kRibProfile[1].y});
    const Vec3 falling = normalised({0, kRibHeight, kRibProfile[4].y - kRibProfile[3].y});
    for (const Sheet &sheet : sheets_) {
        const Vec3 local = sheet.toLocal.point(eye);
        const bool below = local.z < kRibHeight / 2;
        // The face lies where the profile comes nearest the eye, so that what touches
        // the sheet's far side stays behind it.
        const double level = below ? 0 : kRibHeight;
        double height = local.z - level;
        if (std::fabs(height) < 1e-3)
            height = below ? -1e-3 : 1e-3;
        // Two-sided lighting takes the recorded normal (the upper side's) where the
        // triangles face the eye by their winding, and its opposite elsewhere; the winding
        // turns with the sign of the rib length and of the frame.
        const bool windingUp = (determinant3(sheet.frame) > 0) == (sheet.ribLength > 0);
        const double side = windingUp == !below ? 1 : -1;
        const Mat4 toEye = modelView * sheet.frame;
        // An eye inside the sheet itself sees its faces edge on: the sheet is left out
        // rather than drawn as a plane across the whole view.
        const bool eyeWithin = local.z > -kEyeInSheet && local.z < kRibHeight + kEyeInSheet &&
                               std::min(0.0, sheet.ribLength) <= local.x && local.x <= std::max(0.0, sheet.ribLength) &&
                               sheet.start <= local.y && local.y <= sheet.end;
        double bandBegin = 0;
        for (uint32_t c = sheet.firstCorner; c < sheet.firstCorner + sheet.cornerCount; ++c) {
            const Corner &corner = corners_[c];
            const double k = std::clamp((local.y - corner.y) / height, -1e4, 1e4);
            const RibView v = ribView(k, below);
            double begin = v.begin;
            if (c == corner.band)
                bandBegin = begin;
            else
                begin += std::round(bandBegin - begin); // kept continuous within the band
            FlatSheetVertex &out = vertices_[c];
            const Vec3 p = sheet.frame.point({eyeWithin ? 0 : corner.x, eyeWithin ? sheet.start : corner.y, level});
            out.position[0] = static_cast<float>(p.x);
            out.position[1] = static_cast<float>(p.y);
            out.position[2] = static_cast<float>(p.z);
            out.across[0] = static_cast<float>((corner.y - k * level) / kRibPitch); // its ray at z = 0
            out.across[1] = static_cast<float>(begin);
            out.across[2] = static_cast<float>(v.share[kValley]);
            out.across[3] = static_cast<float>(v.share[kRisingSide]);
            out.top[0] = static_cast<float>(v.share[kRibTop]);
            out.top[1] = out.top[2] = out.top[3] = 0;
            const Vec3 at = toEye.point({corner.x, corner.y, level});
            const Vec3 normals[3] = {{0, 0, 1}, rising, falling};
            for (int f = 0; f < 3; ++f) {
                const Vec3 n = normalised(toEye.direction(side * normals[f]));
                const Rgba lit = litColour(sheet.state, lights, at, n);
                out.colours[f][0] = lit.r;
                out.colours[f][1] = lit.g;
                out.colours[f][2] = lit.b;
                out.colours[f][3] = lit.a;
            }
        }
    }
}

} // namespace zwp::view3d
