// The sky box: a panorama of four panels around the horizon and one overhead. The
// panels go onto walls that reach from 100 m below the slab to 101 m above it, so the
// horizon lies just below the middle row and only the upper half is ever seen above the
// grass.
#include "noise.h"
#include "pictures.h"

#include <numbers>

namespace texturepics
{

namespace
{

constexpr int kPanel = 256, kRound = 4 * kPanel;
constexpr int kHorizonRow = 126; // the slab's level on the walls
const Rgb kHorizonSky{212, 224, 236}, kHighSky{72, 122, 202};

QRgb rgb(Rgb c)
{
    auto byte = [](double v) { return static_cast<int>(std::clamp(v, 0.0, 255.0) + 0.5); };
    return qRgb(byte(c.r), byte(c.g), byte(c.b));
}

// Elevation (radians) of a picture row seen from the building, about 110 m from the wall.
double elevationOfRow(double row)
{
    const double t = 1 - (row + 0.5) / kPanel;          // texture coordinate of the row
    const double z = (t - 0.02) / 0.98 * 20100 - 10000; // cm above the slab
    return std::atan2(z, 11000.0);
}

Rgb skyColour(double row)
{
    const double e = std::clamp((kHorizonRow - row) / kHorizonRow, 0.0, 1.0);
    return mix(kHorizonSky, kHighSky, std::pow(e, 0.55));
}

// Cloud density of a direction: cumulus on a plane above the view, so that they grow
// smaller and flatter toward the horizon and the round of panels closes on itself.
double cloudDensity(double column, double row)
{
    const double el = elevationOfRow(row);
    if (el <= 0.004)
        return 0;
    const double az = column / kRound * 2 * std::numbers::pi;
    const double d = std::min(1.0 / std::tan(el), 40.0);
    const double u = d * std::cos(az) * 1.3, v = d * std::sin(az) * 1.3;
    double n = 0, w = 1, total = 0;
    for (int o = 0; o < 5; ++o) {
        const double f = 1 << o;
        n += w * valueNoise(u * f + 50, v * f + 50, 0, 0, 300 + o);
        total += w;
        w *= 0.5;
    }
    return n / total;
}

} // namespace

std::array<QImage, 4> skyPanels()
{
    QImage round(kRound, kPanel, QImage::Format_RGB32);
    for (int x = 0; x < kRound; ++x) {
        // Far hills in the haze, and nearer a line of woods with its crowns.
        const double hills = 5 + 11 * tiledNoise(x, 0, kRound, 1, 7, 4, 0.5, 401, false);
        const double woods = 1.5 + 3.5 * tiledNoise(x, 0, kRound, 1, 36, 3, 0.5, 409, false) +
                             1.6 * tiledNoise(x, 0, kRound, 1, 220, 2, 0.5, 419, false);
        for (int y = 0; y < kPanel; ++y) {
            Rgb c = skyColour(y);
            const double e = std::clamp((kHorizonRow - y) / double(kHorizonRow), 0.0, 1.0);
            // Clouds, lit from above: brighter where the density falls off upward.
            const double n = cloudDensity(x, y);
            const double above = cloudDensity(x, y - 2.5);
            const double cover = smoothstep(0.50, 0.66, n) * smoothstep(0.0, 0.10, e) * (1 - smoothstep(0.80, 0.97, e));
            if (cover > 0) {
                const double lit = std::clamp(0.55 + (n - above) * 9, 0.0, 1.0);
                const Rgb cloud = mix(Rgb{178, 186, 202}, Rgb{252, 252, 250}, lit);
                c = mix(c, cloud, cover * 0.95);
            }
            const double height = kHorizonRow - y; // rows above the slab
            if (height < hills) {
                const double haze = 0.55 + 0.25 * (height / hills);
                c = mix(Rgb{120, 138, 150}, c, haze);
            }
            if (height < woods) {
                const double leaf = lattice(x, y, 431) - 0.5;
                c = scale(Rgb{78, 98, 74}, 1 + leaf * 0.12 + 0.03 * (height / woods));
            }
            if (height < 0) // below the slab's level: the far meadow, hidden by the grass
                c = Rgb{86, 104, 70};
            round.setPixel(x, y, rgb(c));
        }
    }
    std::array<QImage, 4> panels;
    for (int k = 0; k < 4; ++k)
        panels[static_cast<size_t>(k)] = round.copy(k * kPanel, 0, kPanel, kPanel);
    return panels;
}

QImage zenith()
{
    QImage image(kPanel, kPanel, QImage::Format_RGB32);
    const Rgb rim = skyColour(0), centre{58, 106, 194};
    for (int y = 0; y < kPanel; ++y)
        for (int x = 0; x < kPanel; ++x) {
            const double dx = (x + 0.5) / kPanel - 0.5, dy = (y + 0.5) / kPanel - 0.5;
            const double r = std::min(1.0, std::sqrt(dx * dx + dy * dy) * 2);
            Rgb c = mix(centre, rim, smoothstep(0.0, 1.0, r));
            // A few veils of high cloud, gone before the rim.
            const double veil =
                valueNoise(x / 40.0 + 0.3 * y / 40.0, y / 14.0, 0, 0, 501) * valueNoise(x / 23.0, y / 23.0, 0, 0, 503);
            c = mix(c, Rgb{236, 240, 248}, smoothstep(0.35, 0.7, veil) * 0.35 * (1 - smoothstep(0.45, 0.8, r)));
            image.setPixel(x, y, rgb(c));
        }
    return image;
}

} // namespace texturepics
