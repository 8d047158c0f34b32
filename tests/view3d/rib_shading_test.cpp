// Ribbed sheets shaded on flat faces: which face of the profile the eye sees where, the
// lighting of each face, and the flat stand-ins that carry both.
#include "view3d/rib_shading.h"

#include "scene_fixture.h"
#include "view3d/sheets.h"

#include <cmath>
#include <numbers>

namespace zwp::test
{
namespace
{

constexpr double kFaceWidths[kRibFaces] = {2.4, 1.25, 6.6, 1.25};

constexpr unsigned bit(RibFace f) { return 1u << f; }

// The face a renderer reads from `v` at u: the faces in profile order from `begin`, one
// pitch after another. `margin` tells how near u lies to a boundary between two faces.
RibFace faceOf(const RibView &v, double u, double &margin)
{
    double t = u - v.begin;
    t -= std::floor(t);
    margin = 1;
    RibFace face = kValley;
    double at = 0;
    for (int f = 0; f < kRibFaces; ++f) {
        if (v.share[f] <= 0)
            continue;
        for (double b : {at, at + v.share[f]}) {
            const double d = std::fabs(t - b);
            margin = std::min({margin, d, 1 - d});
        }
        if (t >= at)
            face = static_cast<RibFace>(f);
        at += v.share[f];
    }
    return face;
}

// From above, a side is hidden once the eye looks at its back (|k| beyond 1.25 / 1.6),
// the valley once the ribs beside it hide it all (|k| beyond 3.65 / 1.6). From below,
// the top hides behind the sides' undersides once |k| passes 7.85 / 1.6.
TEST(RibView, ClosedFormAgreesWithStepsAlongTheRays)
{
    const unsigned rising = bit(kRisingSide), falling = bit(kFallingSide);
    const struct {
        double k;
        bool below;
        unsigned hidden;
    } cases[] = {
        {0, false, 0},
        {0, true, 0},
        {0.2, false, 0},
        {-0.2, false, 0},
        {0.2, true, 0},
        {-0.2, true, 0},
        {0.78, false, 0}, // a side nearly edge-on
        {-0.78, false, 0},
        {0.78, true, 0},
        {-0.78, true, 0},
        {1, false, rising},
        {-1, false, falling},
        {1, true, rising},
        {-1, true, falling},
        {3, false, rising | bit(kValley)},
        {-3, false, falling | bit(kValley)},
        {3, true, rising},
        {-3, true, falling},
        {10, false, rising | bit(kValley)},
        {-10, false, falling | bit(kValley)},
        {10, true, rising | bit(kRibTop)},
        {-10, true, falling | bit(kRibTop)},
        {60, false, rising | bit(kValley)},
        {-60, false, falling | bit(kValley)},
        {60, true, rising | bit(kRibTop)},
        {-60, true, falling | bit(kRibTop)},
        {1e4, false, rising | bit(kValley)}, // as steep as the stand-ins take it
        {-1e4, true, falling | bit(kRibTop)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "k " << c.k << (c.below ? " from below" : " from above"));
        const RibView v = ribView(c.k, c.below);
        double sum = 0;
        for (int f = 0; f < kRibFaces; ++f) {
            EXPECT_GE(v.share[f], 0) << f;
            if (c.hidden & (1u << f))
                EXPECT_EQ(v.share[f], 0) << f;
            else
                EXPECT_GT(v.share[f], 0) << f;
            sum += v.share[f];
        }
        EXPECT_NEAR(sum, 1, 1e-12);
        constexpr int kSamples = 400;
        int compared = 0;
        for (int i = 0; i < kSamples; ++i) {
            const double u = (i + 0.5) / kSamples;
            double margin = 0;
            const RibFace predicted = faceOf(v, u, margin);
            if (margin < 1e-3)
                continue;
            ++compared;
            ASSERT_EQ(faceHitAt(u, c.k, c.below), predicted) << "u " << u;
        }
        EXPECT_GT(compared, kSamples * 9 / 10);
    }
}

TEST(RibView, StraightDownEveryFaceShowsItsOwnWidth)
{
    for (bool below : {false, true}) {
        const RibView v = ribView(0, below);
        EXPECT_NEAR(v.begin - std::round(v.begin), 0, 1e-12);
        for (int f = 0; f < kRibFaces; ++f)
            EXPECT_NEAR(v.share[f], kFaceWidths[f] / kRibPitch, 1e-12) << f << (below ? " from below" : "");
    }
}

// The material and lights of the hand-worked cases: eye at the origin, the face below it
// at (0, 0, -100) facing it.
RenderState handMaterial()
{
    RenderState m;
    m.emission = {0.1f, 0, 0, 1};
    m.ambient = {0.2f, 0.2f, 0.2f, 1};
    m.diffuse = {0.5f, 0.5f, 0.5f, 0.7f};
    m.specular = {0.3f, 0.3f, 0.3f, 1};
    m.shininess = 10;
    return m;
}

Light lightFrom(Vec3 towards)
{
    return {{0.1f, 0.1f, 0.1f, 1},
            {1, 1, 1, 1},
            {1, 1, 1, 1},
            {static_cast<float>(towards.x), static_cast<float>(towards.y), static_cast<float>(towards.z), 0}};
}

TEST(LitColour, HandWorkedCases)
{
    const Light dark{{0, 0, 0, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}, {0, 0, 1, 0}};
    const double cos30 = std::cos(std::numbers::pi / 6);
    // Emission, global ambient 0.2 × 0.2 and the light's ambient 0.1 × 0.2 come always.
    const double base = 0.1 + 0.04 + 0.02;
    const struct {
        const char *what;
        std::array<Light, 2> lights;
        Vec3 position;
        float emission;
        double r, g;
    } cases[] = {
        {"along the normal",
         {lightFrom({0, 0, 1}), dark},
         {0, 0, -100},
         0.1f,
         base + 0.5 + 0.3,
         base - 0.1 + 0.5 + 0.3},
        {"60 degrees off the normal",
         {lightFrom({std::sin(std::numbers::pi / 3), 0, 0.5}), dark},
         {0, 0, -100},
         0.1f,
         base + 0.5 * 0.5 + 0.3 * std::pow(cos30, 10),
         base - 0.1 + 0.5 * 0.5 + 0.3 * std::pow(cos30, 10)},
        {"from behind the face", {lightFrom({0.2, 0, -1}), dark}, {0, 0, -100}, 0.1f, base, base - 0.1},
        // Mirrored towards the eye beside it: the full highlight only with a local viewer.
        {"mirrored to a local eye",
         {lightFrom({-1, 0, 1}), dark},
         {-100, 0, -100},
         0.1f,
         base + 0.5 * std::sqrt(0.5) + 0.3,
         base - 0.1 + 0.5 * std::sqrt(0.5) + 0.3},
        {"two lights, clamped", {lightFrom({0, 0, 1}), lightFrom({0, 0, 1})}, {0, 0, -100}, 0.5f, 1, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        RenderState m = handMaterial();
        m.emission.r = c.emission;
        const Rgba lit = litColour(m, c.lights, c.position, {0, 0, 1});
        EXPECT_NEAR(lit.r, c.r, 1e-6);
        EXPECT_NEAR(lit.g, c.g, 1e-6);
        EXPECT_NEAR(lit.b, c.g, 1e-6);
        EXPECT_FLOAT_EQ(lit.a, 0.7f);
    }
}

// A rigid frame's local coordinates of a world point.
Vec3 localOf(const Mat4 &frame, Vec3 p)
{
    const Vec3 d = p - frame.point({});
    return {dot(d, frame.direction({1, 0, 0})), dot(d, frame.direction({0, 1, 0})), dot(d, frame.direction({0, 0, 1}))};
}

Vec3 at(const float *p) { return {p[0], p[1], p[2]}; }

double standInArea(const FlatSheets &s)
{
    double area = 0;
    const auto &v = s.vertices();
    for (size_t t = 0; t + 2 < s.indices().size(); t += 3) {
        const Vec3 a = at(v[s.indices()[t]].position);
        area += length(cross(at(v[s.indices()[t + 1]].position) - a, at(v[s.indices()[t + 2]].position) - a)) / 2;
    }
    return area;
}

// The area a sheet's own triangles cover seen straight onto its base plane.
double baseArea(const RecordedGeometry &g, const RecordedSheet &s)
{
    const Vec3 up = s.sheet.frame.direction({0, 0, 1});
    double area = 0;
    for (uint32_t t = s.firstIndex; t < s.firstIndex + s.indexCount; t += 3) {
        const Vec3 a = at(g.vertices[g.indices[t]].position);
        const Vec3 n =
            cross(at(g.vertices[g.indices[t + 1]].position) - a, at(g.vertices[g.indices[t + 2]].position) - a);
        area += std::fabs(dot(n, up)) / 2;
    }
    return area;
}

// The area of a sheet's outline: its width along the ribs is linear between the start,
// the lower top end and the end.
double outlineArea(const RibbedSheet &s)
{
    const double knee = std::clamp(std::min(s.endA, s.endB), s.start, s.end);
    double area = 0;
    for (auto [y0, y1] : {std::pair{s.start, knee}, std::pair{knee, s.end}}) {
        const double w0 = sheetFarEnd(s, y0) - sheetNearEnd(s, y0), w1 = sheetFarEnd(s, y1) - sheetNearEnd(s, y1);
        area += std::fabs(w0 + w1) / 2 * (y1 - y0);
    }
    return area;
}

// One sheet drawn in a turned and shifted frame.
struct OneSheet {
    DrawFixture f;
    OneSheet(double start, double A, double B, double ribs)
    {
        f.recorder.translate(120, -40, 310);
        f.recorder.rotate(35, 0.3, 1, 0.2);
        DrawCorrugatedSheet(f.ctx, start, A, B, ribs);
    }
    const RecordedGeometry &geometry() const { return f.recorder.geometry(); }
    const RibbedSheet &sheet() const { return geometry().sheets.at(0).sheet; }
    Vec3 world(Vec3 local) const { return sheet().frame.point(local); }
};

const std::array<Light, 2> kLights = {lightFrom({0, 0, 1}), lightFrom({-0.6, 0.3, 0.2})};

void shadeFrom(FlatSheets &s, Vec3 eye) { s.shade(lookAtMatrix(eye, {0, 0, 0}, {0, 0, 1}), eye, kLights); }

const struct {
    double start, A, B, ribs;
} kSheets[] = {
    {0, 100, 100, 200},    // a rectangle
    {3, 250, 130, -320},   // the near end lower, the break inside a band
    {12.3, 130, 250, 320}, // the far end lower
    {0, 100, 400, 150},    // the break on a band's edge
};

// Where the eye looks from, in the sheet's own system, relative to its outline.
const Vec3 kEyes[] = {{100, -400, 300}, {-50, 500, 80}, {100, 60, -300}, {400, 900, -40}};

TEST(FlatSheets, StandInsCoverTheOutlineInBandsAtTheLevelNearestTheEye)
{
    for (const auto &c : kSheets)
        for (Vec3 eyeLocal : kEyes) {
            SCOPED_TRACE(testing::Message()
                         << c.start << " " << c.A << " " << c.B << " " << c.ribs << " eye z " << eyeLocal.z);
            OneSheet one(c.start, c.A, c.B, c.ribs);
            const RecordedGeometry &g = one.geometry();
            FlatSheets s(g);
            ASSERT_FALSE(s.empty());
            shadeFrom(s, one.world(eyeLocal));
            const double lo = std::min(c.A, c.B), hi = std::max(c.A, c.B);
            const double outline = std::fabs(c.ribs) * ((lo - c.start) + (hi - lo) / 2);
            EXPECT_NEAR(outlineArea(one.sheet()), outline, outline * 1e-9);
            EXPECT_NEAR(standInArea(s), outline, outline * 1e-5);
            // The sheet's own rows lie on the profile's break points only: where the top
            // edge bends between two of them, their quad cuts the corner off.
            const double widestRowGap = kRibProfile[3].y - kRibProfile[2].y;
            const double corner = widestRowGap * widestRowGap * std::fabs(c.ribs) / (hi - lo + 1e-9) / 2;
            EXPECT_LE(baseArea(g, g.sheets[0]), outline * (1 + 1e-5));
            EXPECT_GE(baseArea(g, g.sheets[0]), outline - (c.A == c.B ? outline * 1e-5 : corner));
            const double level = eyeLocal.z > 0 ? kRibProfile[2].h : 0;
            for (const FlatSheetVertex &v : s.vertices())
                EXPECT_NEAR(localOf(one.sheet().frame, at(v.position)).z, level, 1e-3);
            for (size_t t = 0; t < s.indices().size(); t += 3) {
                double ylo = 1e300, yhi = -1e300;
                for (size_t k = t; k < t + 3; ++k) {
                    const double y = localOf(one.sheet().frame, at(s.vertices()[s.indices()[k]].position)).y;
                    ylo = std::min(ylo, y);
                    yhi = std::max(yhi, y);
                }
                EXPECT_LE(yhi - ylo, kFlatSheetBand + 1e-3) << "triangle " << t / 3;
            }
        }
}

// An eye level with the stand-ins' plane, the base plane or between them looks along the
// sheet: the shares stay finite and within the pitch.
TEST(FlatSheets, AnEyeInTheStandInsPlaneGivesFiniteShares)
{
    for (double z : {kRibProfile[2].h, 0.0, kRibProfile[2].h / 2}) {
        SCOPED_TRACE(z);
        OneSheet one(0, 100, 130, 200);
        FlatSheets s(one.geometry());
        shadeFrom(s, one.world({100, -300, z}));
        for (const FlatSheetVertex &v : s.vertices()) {
            const float values[] = {v.across[0], v.across[1], v.across[2], v.across[3], v.top[0], v.colours[0][0]};
            for (float x : values)
                EXPECT_TRUE(std::isfinite(x));
            for (float share : {v.across[2], v.across[3], v.top[0]})
                EXPECT_GE(share, 0);
            EXPECT_LE(v.across[2] + v.across[3] + v.top[0], 1 + 1e-5); // the falling side's is the rest
        }
    }
}

// The shares at each stand-in vertex name the face the eye's ray through it meets first.
TEST(FlatSheets, EachVertexShowsTheFaceTheEyesRayMeets)
{
    int compared = 0;
    for (const auto &c : kSheets)
        for (Vec3 eyeLocal : kEyes) {
            OneSheet one(c.start, c.A, c.B, c.ribs);
            FlatSheets s(one.geometry());
            shadeFrom(s, one.world(eyeLocal));
            for (const FlatSheetVertex &v : s.vertices()) {
                const Vec3 p = localOf(one.sheet().frame, at(v.position));
                const double k = (eyeLocal.y - p.y) / (eyeLocal.z - p.z);
                const double u = (p.y - k * p.z) / kRibPitch; // where the ray crosses the base plane
                SCOPED_TRACE(testing::Message() << "eye " << eyeLocal.y << " " << eyeLocal.z << " at " << p.y);
                EXPECT_NEAR(v.across[0], u, 1e-4);
                RibView view;
                view.begin = v.across[1];
                view.share = {v.across[2], v.across[3], v.top[0], 1.0 - v.across[2] - v.across[3] - v.top[0]};
                double margin = 0;
                const RibFace predicted = faceOf(view, u, margin);
                if (margin < 1e-3)
                    continue;
                ++compared;
                EXPECT_EQ(predicted, faceHitAt(u, k, eyeLocal.z < 0));
            }
        }
    EXPECT_GT(compared, 100);
}

// The colours of the flat faces and the two sides are the ones fixed-function lighting
// gives the sheet's own triangles the eye sees: two-sided, so the normal turns with the
// side of the triangles facing the eye, whichever way the ribs run. With no specular,
// where a face lies does not change its colour.
TEST(FlatSheets, FaceColoursAreThoseOfTheSheetsOwnTriangles)
{
    for (double ribs : {300.0, -300.0})
        for (Vec3 eyeLocal : {Vec3{100, 100, 300}, Vec3{-100, 100, -300}}) {
            SCOPED_TRACE(testing::Message() << "ribs " << ribs << " eye z " << eyeLocal.z);
            OneSheet one(0, 200, 200, ribs);
            const RecordedGeometry &g = one.geometry();
            FlatSheets s(g);
            const Vec3 eye = one.world(eyeLocal);
            const Mat4 view = lookAtMatrix(eye, {0, 0, 0}, {0, 0, 1});
            s.shade(view, eye, kLights);
            const RecordedSheet &r = g.sheets.at(0);
            const RenderState &state = g.batches[r.batch].state;
            int checked[3] = {};
            for (uint32_t t = r.firstIndex; t < r.firstIndex + r.indexCount; t += 3) {
                const Vertex &va = g.vertices[g.indices[t]];
                const Vec3 a = at(va.position);
                const Vec3 winding =
                    cross(at(g.vertices[g.indices[t + 1]].position) - a, at(g.vertices[g.indices[t + 2]].position) - a);
                const bool front = dot(winding, eye - a) > 0;
                const Vec3 n = at(va.normal);
                if (dot(eyeLocal.z > 0 ? n : -1 * n, eye - a) <= 0)
                    continue; // the back of a side: hidden by the ribs, it has no share
                const Vec3 local = localOf(one.sheet().frame, one.sheet().frame.point({}) + n);
                const int face = std::fabs(local.y) < 1e-6 ? 0 : local.y < 0 ? 1 : 2;
                const Rgba lit =
                    litColour(state, kLights, view.point(a), normalised(view.direction(front ? n : -1 * n)));
                const Rgba away =
                    litColour(state, kLights, view.point(a), normalised(view.direction(front ? -1 * n : n)));
                ASSERT_NE(lit, away); // the lights tell the two sides apart
                for (const FlatSheetVertex &v : s.vertices()) {
                    EXPECT_NEAR(v.colours[face][0], lit.r, 1e-5) << "face " << face;
                    EXPECT_NEAR(v.colours[face][1], lit.g, 1e-5) << "face " << face;
                    EXPECT_NEAR(v.colours[face][3], lit.a, 1e-6);
                }
                ++checked[face];
            }
            for (int n : checked)
                EXPECT_GT(n, 0);
        }
}

TEST(FlatSheets, OnlyOpaqueLitUntexturedSheetsOfOneMaterialGetStandIns)
{
    const struct {
        const char *what;
        void (*set)(RenderState &);
        bool flat;
    } cases[] = {
        {"plain", [](RenderState &) {}, true},
        {"blended", [](RenderState &s) { s.blending = true; }, false},
        {"unlit", [](RenderState &s) { s.lighting = false; }, false},
        {"textured", [](RenderState &s) { s.texture = TextureId::Concrete; }, false},
        {"colour tracking", [](RenderState &s) { s.tracking = ColourTracking::Diffuse; }, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        DrawFixture f;
        c.set(f.recorder.state());
        DrawCorrugatedSheet(f.ctx, 0, 100, 100, 200);
        ASSERT_EQ(f.recorder.geometry().sheets.size(), 1u);
        EXPECT_EQ(FlatSheets(f.recorder.geometry()).empty(), !c.flat);
    }
}

// A shipped design: every sheet that qualifies gets stand-ins covering what its own
// triangles cover on its base plane.
TEST(FlatSheets, AShippedDesignsSheetsAreCoveredWhole)
{
    const Design d = loadExample("insulated-10.5x16.ZWP");
    const RecordedScene scene = record(d);
    const RecordedGeometry &g = scene.geometry;
    double expected = 0, own = 0;
    int flat = 0, slanted = 0;
    for (const RecordedSheet &r : g.sheets) {
        ASSERT_TRUE(validSheet(g, r));
        if (!shadedFlat(g.batches[r.batch].state))
            continue;
        ++flat;
        slanted += r.sheet.endA != r.sheet.endB;
        expected += outlineArea(r.sheet);
        own += baseArea(g, r);
    }
    ASSERT_GT(flat, 0);
    EXPECT_GT(slanted, 0);
    FlatSheets s(g);
    s.shade(scene.frame.view, scene.frame.camera.eye, scene.frame.lights);
    EXPECT_NEAR(standInArea(s), expected, expected * 1e-5);
    EXPECT_NEAR(own, expected, expected * 1e-4); // but for the corners the rows cut
}

} // namespace
} // namespace zwp::test
