#include "model/bracing_members.h"

#include "base/numeric.h"
#include "base/strings.h"

#include <algorithm>
#include <cmath>
#include <numbers>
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

// Depth of a brace section from its designation ("C70-1.5", "C100-1.5").
int braceDepth(const std::string &profile)
{
    const bool shortDepth = profile.size() > 3 && profile[3] == '-';
    const std::string digits = profile.substr(1, shortDepth ? 2 : 3);
    int depth = 0;
    for (char ch : digits)
        if (ch >= '0' && ch <= '9')
            depth = depth * 10 + (ch - '0');
    return depth;
}

double degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

// Angle against the second axis, negative when the upper end (s1) lies at the smaller s.
double memberAngle(double s1, double h1, double s2, double h2)
{
    const double a = std::atan2(std::fabs(s1 - s2), std::fabs(h1 - h2));
    return s1 < s2 ? -a : a;
}

} // namespace

void AddBrace(std::vector<tRacs2> &list, const std::string &profile, bool fitted, uint8_t kind, double s1, double h1,
              double s2, double h2)
{
    const double D = braceDepth(profile);
    if (h2 > h1) {
        std::swap(s1, s2);
        std::swap(h1, h2);
    }
    const double h0 = h2;

    tRacs2 brace;
    brace.profile = profile;
    brace.kind = kind;
    brace.fitted = fitted ? 1 : 0;

    double angle = 0;
    double allowance = 0;
    Plates plates;
    if (std::fabs(h1 - h2) <= 0.1) {
        brace.angle = s1 >= s2 ? 90 : -90;
    } else if (fitted) {
        const bool light = startsWith(profile, "C70");
        for (int step = 0; step < kMaxFitSteps; ++step) {
            const bool steep = std::fabs(h1 - h2) >= 2.5 * std::fabs(s1 - s2);
            plates = steep && !light ? Plates{500, 150} : Plates{350, 160};
            angle = memberAngle(s1, h1, s2, h2);
            const double k = plates.length - plates.position;
            const double c = std::cos(angle), t = std::tan(angle);
            // Along the second axis there is nothing to fit the plates against.
            if (t == 0)
                break;
            const double g = std::fabs(c * (std::fabs(D / 2 / t) - std::fabs(t * D / 2))) - std::fabs(c * k);
            const double h = std::fabs(c * D) - std::fabs(std::sin(angle) * k);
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
                continue;
            if (h > -10) {
                h1 -= 5;
                h2 += 5;
                continue;
            }
            break;
        }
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
    list.push_back(std::move(brace));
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
