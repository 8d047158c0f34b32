// Grass and concrete: both tile, and both stay calm at a distance (the ground is seen
// at grazing angles, where busy detail would shimmer).
#include "noise.h"
#include "pictures.h"

#include <QPainter>

namespace texturepics
{

namespace
{

constexpr int kSize = 128;

QRgb rgb(Rgb c)
{
    auto byte = [](double v) { return static_cast<int>(std::clamp(v, 0.0, 255.0) + 0.5); };
    return qRgb(byte(c.r), byte(c.g), byte(c.b));
}

// Draws `paint` nine times around the tile so that strokes crossing an edge come in on
// the opposite side.
template <typename Paint> void paintWrapped(QImage &image, Paint paint)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            p.save();
            p.translate(dx * image.width(), dy * image.height());
            paint(p);
            p.restore();
        }
}

} // namespace

QImage grass()
{
    QImage image(kSize, kSize, QImage::Format_RGB32);
    const Rgb dark{62, 92, 34}, light{104, 136, 52}, dry{132, 138, 70};
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const double base = tiledNoise(x, y, kSize, kSize, 4, 4, 0.5, 11);
            const double patch = smoothstep(0.58, 0.78, tiledNoise(x, y, kSize, kSize, 2, 3, 0.5, 23));
            const double grain = lattice(x, y, 37) - 0.5;
            Rgb c = mix(dark, light, smoothstep(0.25, 0.75, base));
            c = mix(c, dry, patch * 0.45);
            image.setPixel(x, y, rgb(scale(c, 1 + grain * 0.10)));
        }
    // Blades: short strokes in lighter and darker greens, most of them leaning one way
    // as mown grass does.
    paintWrapped(image, [](QPainter &p) {
        for (int i = 0; i < 900; ++i) {
            const double x = lattice(i, 1, 51) * kSize, y = lattice(i, 2, 51) * kSize;
            const double angle = (lattice(i, 3, 51) - 0.5) * 1.6 + 1.2;
            const double len = 1.5 + lattice(i, 4, 51) * 3.0;
            const double shade = lattice(i, 5, 51);
            const Rgb c = shade < 0.5 ? mix(Rgb{50, 80, 28}, Rgb{70, 100, 36}, shade * 2)
                                      : mix(Rgb{110, 142, 56}, Rgb{130, 156, 70}, (shade - 0.5) * 2);
            QColor colour(rgb(c));
            colour.setAlphaF(0.55);
            p.setPen(QPen(colour, 0.8, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(x, y), QPointF(x + std::cos(angle) * len, y - std::sin(angle) * len));
        }
    });
    return image;
}

QImage concrete()
{
    QImage image(kSize, kSize, QImage::Format_RGB32);
    const Rgb base{172, 170, 164};
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const double mottle = tiledNoise(x, y, kSize, kSize, 3, 4, 0.55, 71) - 0.5;
            const double stain = smoothstep(0.62, 0.85, tiledNoise(x, y, kSize, kSize, 2, 3, 0.5, 83));
            const double grain = lattice(x, y, 97) - 0.5;
            const double speck = lattice(x, y, 89);
            double s = 1 + mottle * 0.14 + grain * 0.07 - stain * 0.08;
            if (speck > 0.985)
                s -= 0.16; // a pore
            else if (speck < 0.012)
                s += 0.10; // a light grain of sand
            Rgb c = scale(base, s);
            c.b -= stain * 6; // stains are warmer
            image.setPixel(x, y, rgb(c));
        }
    return image;
}

} // namespace texturepics
