#include "model/bracing.h"

#include "base/numeric.h"
#include "model/bracing_members.h"
#include "model/openings.h"

#include <cmath>

namespace zwp
{

namespace
{

const double kCos = std::cos(kRoofPitchRad);
const double kSin = std::sin(kRoofPitchRad);

struct Context {
    std::vector<tRacs2> &list;
    std::string profile;
    int W = 0, E = 0, d = 0, P = 0, S = 0;
    double B = 0;
    bool tall = false;
};

// Roof wind bracing of one roof half in the brace bay of an end: the end wall's studs
// are walked from the eaves towards the ridge; a doubled king stud breaks the run.
// `mirrored` walks the second half from the last stud, on positions measured from its eaves.
void roofHalfRuns(Context &c, const std::vector<Tfalvaz> &studs, uint8_t kind, double uA, double uB, bool mirrored)
{
    double start = c.S;
    int side = -1;
    const int count = static_cast<int>(studs.size());
    auto position = [&](int i) { return mirrored ? c.W - studs[i].x : studs[i].x; };
    for (int k = 0; k < count; ++k) {
        const int i = mirrored ? count - 1 - k : k;
        const bool inHalf = mirrored ? 2 * studs[i].x >= c.W : 2 * studs[i].x <= c.W;
        if (!inHalf) {
            if (k > 0)
                AddBraceRun(c.list, c.profile, side, 0, kind, 0, uA, uB, position(mirrored ? i + 1 : i - 1), start);
            return;
        }
        if (studs[i].kind == 4) {
            AddBraceRun(c.list, c.profile, side, 1, kind, 0, uA, uB, position(i), start);
            start = position(i);
            side = 1;
        }
    }
}

// First and second coordinate of the roof brace bay next to an end of depth n.
void roofBay(const Context &c, int n, bool back, double &uA, double &uB)
{
    uA = n == 0 ? c.P + c.B + 15 : n * 1000 + 1.5 * c.B + 15;
    uB = back ? (n + 1) * 1000 - 1.5 * c.B - 15 : (n + 1) * 1000 + 0.5 * c.B;
}

void wallRun(Context &c, uint8_t kind, double uA, double uB)
{
    const double vTop = kCos * (c.E - c.d / kCos - 50);
    if (c.tall)
        AddBraceRun(c.list, c.profile, -1, -1, kind, 2, uA, uB, vTop, 50);
    else
        AddBraceRun(c.list, c.profile, 1, -1, kind, 1, uA, uB, vTop, 50);
}

void wallBay(const Context &c, int n, double &uA, double &uB)
{
    uA = n == 0 ? c.P : n * 1000 + 0.5 * c.B;
    uB = (n + 1) * 1000 - 0.5 * c.B;
}

// A bay j of a side wall lies by a trimmed opening when the opening's end frames or
// the frames between them bound it.
bool besideTrimmedOpening(const BuildingModel &m, int wall, int bay)
{
    for (const tmodul &o : m.openings)
        if (o.wall == wall && o.fields > 1 && o.first - 1 <= bay && bay <= o.end)
            return true;
    return false;
}

// Diagonals of an open end bay across the width, between consecutive posts, and the
// longitudinal members beside the posts.
void openBayWall(Context &c, int depth, uint8_t kind)
{
    const std::vector<int> posts = OpenBayPosts(c.W, c.d);
    const double u1 = c.P + 50, u2 = 1000 + 0.5 * c.B;
    // Posts lie symmetric to the ridge; with an even count the pattern is mirrored there.
    const bool flipAtRidge = posts.size() % 2 == 0;
    bool flipped = false;
    int side = 1;
    for (size_t i = 0; i + 1 < posts.size(); ++i) {
        const int p = posts[i], q = posts[i + 1];
        if (flipAtRidge && !flipped && 2 * p > c.W) {
            side = -side;
            flipped = true;
        }
        const double lower = p + (2 * p > c.W ? 170 : 70);
        const double upper = q - (2 * q < c.W ? 170 : 70);
        AddBrace(c.list, c.profile, false, kind, side > 0 ? u2 : u1, upper, side > 0 ? u1 : u2, lower);
        side = -side;
    }
    const double far = depth * 1000 + 0.5 * c.B - c.P;
    const bool allPosts = posts.size() < 4; // fewer than two inner posts
    for (size_t i = 0; i < posts.size(); ++i) {
        if (!allPosts && (i == 0 || i + 1 == posts.size()))
            continue;
        const double h = posts[i] + (2 * posts[i] < c.W ? -100 : 100);
        AddBrace(c.list, c.profile, false, kind, far, h, 0, h);
    }
}

// Roof bracing of an open end bay: one member per kind on each pair of posts that starts
// left of the ridge (the second kind is the same member on the other roof half).
void openBayRoof(Context &c, uint8_t kind, uint8_t mirrorKind)
{
    const std::vector<int> posts = OpenBayPosts(c.W, c.d);
    const double u1 = c.P + c.B + 15, u2 = 1000 + 0.5 * c.B;
    int side = 1;
    for (size_t i = 0; i + 1 < posts.size(); ++i) {
        const int p = posts[i];
        if (2 * p >= c.W)
            break;
        const double q = 2 * posts[i + 1] > c.W ? c.W / 2.0 - c.d - 50 : posts[i + 1];
        const double lower = p / kCos + 100, upper = q / kCos - 100;
        const double upperU = side > 0 ? u2 : u1, lowerU = side > 0 ? u1 : u2;
        AddBrace(c.list, c.profile, true, kind, upperU, upper, lowerU, lower);
        AddBrace(c.list, c.profile, true, mirrorKind, upperU, upper, lowerU, lower);
        side = -side;
    }
}

// The bracing of the brace bays next to the braced ends: wind bracing of one roof half,
// then the wall bracing of one side wall; front before back.
void endBays(Context &c, const BuildingModel &m, bool backBraced, bool secondHalf)
{
    double uA, uB;
    for (bool back : {false, true})
        if (!back || backBraced) {
            roofBay(c, back ? m.backEndDepth : m.frontEndDepth, back, uA, uB);
            roofHalfRuns(c, m.studs[back ? 1 : 0], uint8_t((secondHalf ? 6 : 8) + back), uA, uB, secondHalf);
        }
    for (bool back : {false, true})
        if (!back || backBraced) {
            wallBay(c, back ? m.backEndDepth : m.frontEndDepth, uA, uB);
            wallRun(c, uint8_t((secondHalf ? 12 : 10) + back), uA, uB);
        }
}

} // namespace

void buildBracing(BuildingModel &model)
{
    model.bracing.clear();
    const BuildingModel &m = model;
    Context c{model.bracing, "", 0, 0, 0, 0, 0, 0, false};
    c.W = static_cast<int>(roundHalfEven(m.buildingWidth * 1000));
    c.E = static_cast<int>(roundHalfEven(m.eavesHeight * 1000));
    c.d = m.frameDepth;
    c.B = m.frameClassB;
    c.P = m.purlinClass * 10;
    c.S = c.d + 100;
    c.profile = c.W > 6000 ? "C100-1.5" : "C70-1.5";
    c.tall = c.E >= 3500 || (c.E == 3000 && c.W >= 6000);
    const int lengthM = static_cast<int>(roundHalfEven(m.buildingLength));
    const bool backBraced = c.W >= 8000 || lengthM * 1000 > 6000;
    const int nf = m.frontEndDepth, nb = m.backEndDepth;
    endBays(c, m, backBraced, false);
    endBays(c, m, backBraced, true);

    const int middle = MiddleBracingField(m, 0, 0, kSideWall);
    if (middle >= 1) {
        double uA = (middle - 1) * 1000 + 1.5 * c.B + 15;
        double uB = middle * 1000 + 0.5 * c.B;
        for (uint8_t kind : {15, 14})
            AddBraceRun(c.list, c.profile, -1, 0, kind, 0, uA, uB, c.W / 2.0 - 500, c.S);
        uA = (middle - 1) * 1000 + 0.5 * c.B;
        uB = middle * 1000 - 0.5 * c.B;
        wallRun(c, 17, uA, uB);
        wallRun(c, 16, uA, uB);
    }

    const double trimBottom = c.d / kCos + 100;
    const double trimTop = c.W < 10000 ? c.W / 2.0 / kCos - c.d / kCos - 250 : c.W / 4.0 / kCos + c.d / kSin + 100;
    for (int j = nf + 2; j <= lengthM - nb - 1; ++j)
        if (j != middle && besideTrimmedOpening(m, kSideWall, j))
            AddBraceRun(c.list, c.profile, -1, -1, 18, 2, (j - 1) * 1000 + 1.5 * c.B + 15, j * 1000 + 0.5 * c.B,
                        trimTop, trimBottom);
    const int middleOther = middle >= 1 ? lengthM - middle + 1 : 0;
    for (int k = nb + 2; k <= lengthM - nf - 1; ++k)
        if (k != middleOther && besideTrimmedOpening(m, kOtherSideWall, k))
            AddBraceRun(c.list, c.profile, 1, 1, 19, 2, (k - 1) * 1000 - 0.5 * c.B, k * 1000 - 1.5 * c.B - 15, trimTop,
                        trimBottom);

    if (m.frontOpen)
        openBayWall(c, nf, 0);
    if (m.backOpen)
        openBayWall(c, nb, 1);
    if (m.frontOpen)
        openBayRoof(c, 2, 4);
    if (m.backOpen)
        openBayRoof(c, 3, 5);
}

} // namespace zwp
