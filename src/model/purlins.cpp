#include "model/purlins.h"

#include "base/numeric.h"
#include "model/building_model.h"

namespace zwp
{

namespace
{

// Trapezoidal sheet: evenly spaced purlins, the spacing a multiple of 5 mm and at most
// 825 mm, the first 95 mm up the rafter.
std::vector<double> trapezoidPurlins(double R)
{
    constexpr double kFirst = 9.5, kTopEdge = 7.5, kMaxSpacing = 82.5;
    int n = 0;
    double s = 0;
    for (;; ++n) {
        s = static_cast<double>(truncToInt(((R - kTopEdge - kFirst) / (n + 1)) / 0.5)) * 0.5;
        if (s <= kMaxSpacing || n + 2 >= kMaxPurlins)
            break;
    }
    std::vector<double> out;
    for (int i = 0; i < n + 2; ++i)
        out.push_back(kFirst + i * s);
    return out;
}

// Tile-effect sheet: battens follow the tile rows (9.5, then 22, then every 40 cm); the
// last one lands no closer than 5 cm to the ridge end.
std::vector<double> tilePurlins(double R)
{
    std::vector<double> out;
    double p = 0;
    while (static_cast<int>(out.size()) < kMaxPurlins) {
        p += out.empty() ? 9.5 : out.size() == 1 ? 22.0 : 40.0;
        double r = R - p;
        if (r < 5) {
            out.push_back(R - 5);
            break;
        }
        out.push_back(p);
        if (r <= 19)
            break;
    }
    return out;
}

} // namespace

std::vector<double> purlinPositions(double rafterLengthCm, RoofType roof)
{
    switch (roof) {
    case RoofType::Trapezoid:
        return trapezoidPurlins(rafterLengthCm);
    case RoofType::Tile:
        return tilePurlins(rafterLengthCm);
    case RoofType::None:
        break;
    }
    return {};
}

} // namespace zwp
