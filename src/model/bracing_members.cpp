#include "model/bracing_members.h"

#include "base/numeric.h"
#include "base/strings.h"
#include "model/profiles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <unordered_map>
#include <utility>

namespace zwp
{

namespace
{

constexpr int kMaxFitSteps = 101;
// The plain cut allowance grows 10 mm a step; a member shorter across the second axis
// than the profile is deep never satisfies it, so the walk stops after 10 m.
constexpr int kMaxCutSteps = 1000;

const double kCosPitch = std::cos(kRoofPitchRad);

struct Plates {
    int length = 0;
    int position = 0;
};

double degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

// Angle against the second axis, negative when the upper end (s1) lies at the smaller s.
double memberAngle(double s1, double h1, double s2, double h2)
{
    const double a = std::atan2(std::fabs(s1 - s2), std::fabs(h1 - h2));
    return s1 < s2 ? -a : a;
}

// The ends of a fitted member after the plate fit, and the ends and plates its last step
// evaluated (the member's angle is the one of that step).
struct Fit {
    double h1 = 0, h2 = 0;
    double evaluatedH1 = 0, evaluatedH2 = 0;
    Plates plates;
};

// One step of the plate fit: evaluates the member with its ends at f.h1 / f.h2 and moves
// them 5 mm each, apart or together. True when the fit is settled.
bool fitStep(Fit &f, double s1, double s2, double h0, double D, bool light)
{
    double &h1 = f.h1, &h2 = f.h2;
    const bool steep = std::fabs(h1 - h2) >= 2.5 * std::fabs(s1 - s2);
    f.plates = steep && !light ? Plates{500, 150} : Plates{350, 160};
    f.evaluatedH1 = h1;
    f.evaluatedH2 = h2;
    const double k = f.plates.length - f.plates.position;
    // cos, sin and tan of the angle against the second axis, from the ends themselves.
    const double across = std::fabs(s1 - s2), up = std::fabs(h1 - h2), span = std::sqrt(across * across + up * up);
    // Along the second axis there is nothing to fit the plates against.
    if (across == 0)
        return true;
    const double c = up / span, sn = across / span, t = across / up;
    const double g = std::fabs(c * (std::fabs(D / 2 / t) - std::fabs(t * D / 2))) - std::fabs(c * k);
    const double h = std::fabs(c * D) - std::fabs(sn * k);
    bool done;
    if (g >= 0) {
        done = h2 + g <= h0;
        if (!done) {
            h1 += 5;
            h2 -= 5;
        }
    } else {
        done = h2 + g >= h0;
        if (!done) {
            h1 -= 5;
            h2 += 5;
        }
    }
    if (!done)
        return false;
    if (h > -10) {
        h1 -= 5;
        h2 += 5;
        return false;
    }
    return true;
}

Fit fitPlates(double s1, double h1, double s2, double h2, double D, bool light)
{
    const double h0 = h2;
    Fit f;
    f.h1 = h1;
    f.h2 = h2;
    // A fit that settles and is undone again walks between two states until the step
    // limit; once a state repeats, the parity of the steps left decides where it stops.
    std::array<Fit, 2> last; // the states two and one steps back, with their evaluation
    for (int step = 0; step < kMaxFitSteps; ++step) {
        if (step >= 2 && f.h1 == last[step % 2].h1 && f.h2 == last[step % 2].h2) {
            const Fit &same = last[step % 2], &other = last[(step + 1) % 2];
            const bool even = (kMaxFitSteps - step) % 2 == 0; // the final state is this one
            Fit end = even ? same : other;
            const Fit &lastStep = even ? other : same; // evaluated in the last step
            end.evaluatedH1 = lastStep.h1;
            end.evaluatedH2 = lastStep.h2;
            end.plates = lastStep.plates;
            return end;
        }
        Fit evaluated = f;
        const bool settled = fitStep(f, s1, s2, h0, D, light);
        if (settled)
            return f;
        evaluated.plates = f.plates;
        last[step % 2] = evaluated;
    }
    return f;
}

// The member between the two points; a pure function of its arguments.
tRacs2 fitBrace(const std::string &profile, bool fitted, double s1, double h1, double s2, double h2)
{
    const double D = parseProfile(profile).depth;
    if (h2 > h1) {
        std::swap(s1, s2);
        std::swap(h1, h2);
    }

    tRacs2 brace;
    brace.profile = profile;
    brace.fitted = fitted ? 1 : 0;

    double angle = 0;
    double allowance = 0;
    Plates plates;
    if (std::fabs(h1 - h2) <= 0.1) {
        brace.angle = s1 >= s2 ? 90 : -90;
    } else if (fitted) {
        const Fit fit = fitPlates(s1, h1, s2, h2, D, startsWith(profile, "C70"));
        h1 = fit.h1;
        h2 = fit.h2;
        angle = memberAngle(s1, fit.evaluatedH1, s2, fit.evaluatedH2);
        plates = fit.plates;
        const double t = std::tan(angle);
        allowance = t == 0 ? 0 : std::fabs(D / 2 / t);
        brace.angle = degrees(angle);
    } else {
        double q = 0;
        for (int step = 0; step < kMaxCutSteps; ++step) {
            q += 10;
            if (s2 >= s1) {
                s1 -= 10;
                s2 += 10;
            } else {
                s1 += 10;
                s2 -= 10;
            }
            angle = memberAngle(s1, h1, s2, h2);
            if (D / 2 <= std::fabs(std::cos(angle) * q))
                break;
        }
        allowance = std::fabs(std::sin(angle) * q);
        brace.angle = degrees(angle);
    }

    brace.startV = h2;
    brace.startU = s2;
    brace.endAllowance = allowance;
    brace.length = std::hypot(s1 - s2, h1 - h2) - 2 * allowance;
    brace.plateLength = plates.length;
    brace.platePosition = plates.position;
    return brace;
}

struct BraceKey {
    std::string profile;
    bool fitted;
    double s1, h1, s2, h2;
    bool operator==(const BraceKey &) const = default;
};

struct BraceKeyHash {
    size_t operator()(const BraceKey &k) const
    {
        size_t h = std::hash<std::string>()(k.profile) ^ (k.fitted ? 0x9e3779b97f4a7c15ull : 0);
        for (double v : {k.s1, k.h1, k.s2, k.h2})
            h = h * 1099511628211ull ^ std::hash<double>()(v);
        return h;
    }
};

} // namespace

void AddBrace(std::vector<tRacs2> &list, const std::string &profile, bool fitted, uint8_t kind, double s1, double h1,
              double s2, double h2)
{
    // Moving the mouse over the openings picture re-derives the same members many times a
    // second; the plate fit is the costly part, so its results are kept.
    thread_local std::unordered_map<BraceKey, tRacs2, BraceKeyHash> fitted_members;
    BraceKey key{profile, fitted, s1, h1, s2, h2};
    auto it = fitted_members.find(key);
    if (it == fitted_members.end()) {
        if (fitted_members.size() > 4096)
            fitted_members.clear();
        it = fitted_members.emplace(std::move(key), fitBrace(profile, fitted, s1, h1, s2, h2)).first;
    }
    list.push_back(it->second);
    list.back().kind = kind;
}

void AddBraceRun(std::vector<tRacs2> &list, const std::string &profile, int startSide, int endSide, uint8_t kind,
                 int count, double uA, double uB, double vTop, double vBottom)
{
    const int n = static_cast<int>(roundHalfEven((vTop - vBottom) / 1000));
    if (n <= 0)
        return;
    // Runs are at most 8 m; a longer one is cut like an 8 m run.
    const int metres = std::min(n, 8);
    if (endSide == 0)
        endSide = (metres <= 2 || metres == 5 || metres == 6) ? -startSide : startSide;
    if (count == 0) {
        if (startSide == endSide)
            count = metres <= 4 ? 2 : 4;
        else
            count = metres <= 2 ? 1 : metres <= 6 ? 3 : 5;
    }
    const double s = vBottom / kCosPitch;
    const double step = (vTop / kCosPitch - s) / count;
    int side = startSide;
    for (int i = 0; i < count; ++i) {
        const double upper = s + step * (i + 1);
        const double lower = s + step * i;
        if (side > 0)
            AddBrace(list, profile, true, kind, uB, upper, uA, lower);
        else
            AddBrace(list, profile, true, kind, uA, upper, uB, lower);
        side = -side;
    }
}

std::vector<int> OpenBayPosts(int W, int frameDepth)
{
    std::vector<int> posts{frameDepth + 200};
    int x = (static_cast<int>(roundHalfEven(W / 2.0)) - 1500) % 3000;
    for (; x < W - 1000; x += 3000)
        if (x > 1000)
            posts.push_back(x);
    posts.push_back(W - frameDepth - 200);
    return posts;
}

} // namespace zwp
