// Draws the installer's 640 × 480 background: a blueprint banner with a steel-frame hall
// in perspective on the left, and light cards under the window's controls on the right.
//   setup_art OUT.png
#include "setup/setup_layout.h"

#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>
#include <cstdio>
#include <vector>

namespace
{

using zwp::setup_layout::Box;
namespace L = zwp::setup_layout;

// Paints the background in two halves with one shared painter: first the light panel with its
// cards and pictograms, then the dark banner with grid, hall and lettering. Card and button
// positions come from the setup_layout constants, so the picture follows the window's layout. The
// hall is modelled in metres, and its points pass through a perspective view and a fitting
// transform before they become pixels. Later shapes cover or tint earlier ones, so the order of
// the drawing calls is part of the result.
QRectF rectOf(const Box &b) { return QRectF(b.x, b.y, b.w, b.h); }

// The hall: 6 m wide, 10 m long, eaves at 3 m, roof pitch 18.38°, frames every 2 m.
constexpr double kWidth = 6.0, kLength = 10.0, kEaves = 3.0, kBay = 2.0;
// Half the width times the slope is the rise: 3 + 3 × 0.332 gives a ridge at about 4.0 m.
const double kRidge = kEaves + kWidth / 2 * std::tan(18.38 * M_PI / 180);

// A point of the hall in metres: x across the width, y along the length from the front, z up from
// the slab.
struct V3 {
    double x, y, z;
};

// A perspective view from the front left, a little above the eaves, before fitting.
QPointF view(const V3 &p)
{
    const double yaw = -24 * M_PI / 180, pitch = 22 * M_PI / 180;
    // The turn is about the middle of the plan at 1.6 m height, so that point lands on the origin.
    const double cx = p.x - kWidth / 2, cy = p.y - kLength / 2, cz = p.z - 1.6;
    const double x1 = cx * std::cos(yaw) - cy * std::sin(yaw);
    const double y1 = cx * std::sin(yaw) + cy * std::cos(yaw);
    const double depth = y1 * std::cos(pitch) - cz * std::sin(pitch);
    const double up = cz * std::cos(pitch) + y1 * std::sin(pitch);
    // Points level with the centre keep their size and farther ones shrink: a depth of 6 gives 24
    // / 30 = 0.8. The depth must stay above -24, which it does for a hall of this size.
    const double f = 24.0 / (24.0 + depth);
    // Negated because Qt's y axis points down.
    return {x1 * f, -up * f};
}

// The view scaled and moved so that the slab and the roof fill the frame of the drawing.
const QRectF kHallFrame(12, 180, 176, 240);

QPointF project(const V3 &p)
{
    // Worked out on the first call and kept, so every point shares one scale. The box takes in the
    // slab's 0.4 m overhang and, at y = -1.6, the dimension line in front; anything drawn beyond
    // these limits may leave the frame.
    static const QTransform fit = [] {
        QRectF box;
        for (double x : {-0.4, kWidth + 0.4})
            for (double y : {-1.6, kLength + 0.4})
                for (double z : {0.0, kRidge})
                    box |= QRectF(view({x, y, z}), QSizeF(1e-9, 1e-9));
        // The smaller ratio fits both directions without distortion.
        const double s = std::min(kHallFrame.width() / box.width(), kHallFrame.height() / box.height());
        QTransform t;
        // QTransform applies the last call first: a point is moved by the box centre, scaled, then
        // moved to the frame centre.
        t.translate(kHallFrame.center().x(), kHallFrame.center().y());
        t.scale(s, s);
        t.translate(-box.center().x(), -box.center().y());
        return t;
    }();
    return fit.map(view(p));
}

void line(QPainter &p, const V3 &a, const V3 &b) { p.drawLine(project(a), project(b)); }

void polygon(QPainter &p, std::initializer_list<V3> pts)
{
    QPolygonF poly;
    for (const V3 &v : pts)
        poly << project(v);
    p.drawPolygon(poly);
}

// Height of the roof at x across the width.
double roofAt(double x) { return kEaves + (kRidge - kEaves) * (1 - std::abs(x - kWidth / 2) / (kWidth / 2)); }

void drawGrid(QPainter &p, const QRectF &area)
{
    // Lines run every 10 pixels, and those at multiples of 50 are stronger. The half pixel puts a
    // 1-pixel pen on a single pixel column or row instead of across two.
    for (int i = 0; i <= int(area.width()); i += 10) {
        p.setPen(QPen(QColor(255, 255, 255, i % 50 == 0 ? 22 : 9), 1));
        p.drawLine(QPointF(area.left() + i + 0.5, area.top()), QPointF(area.left() + i + 0.5, area.bottom()));
    }
    for (int j = 0; j <= int(area.height()); j += 10) {
        p.setPen(QPen(QColor(255, 255, 255, j % 50 == 0 ? 22 : 9), 1));
        p.drawLine(QPointF(area.left(), area.top() + j + 0.5), QPointF(area.right(), area.top() + j + 0.5));
    }
}

void drawHall(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    // Slab.
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    p.setBrush(QColor(255, 255, 255, 26));
    polygon(p, {{-0.4, -0.4, 0}, {kWidth + 0.4, -0.4, 0}, {kWidth + 0.4, kLength + 0.4, 0}, {-0.4, kLength + 0.4, 0}});

    // Cladding on the back half: the far side wall and both roof planes, ribbed sheets.
    const double clad = kLength / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 200, 245, 70));
    polygon(p, {{kWidth, clad, 0}, {kWidth, kLength, 0}, {kWidth, kLength, kEaves}, {kWidth, clad, kEaves}});
    polygon(p, {{0, kLength, 0},
                {kWidth, kLength, 0},
                {kWidth, kLength, kEaves},
                {kWidth / 2, kLength, kRidge},
                {0, kLength, kEaves}});
    p.setBrush(QColor(170, 215, 255, 95));
    polygon(p, {{0, clad, kEaves}, {kWidth / 2, clad, kRidge}, {kWidth / 2, kLength, kRidge}, {0, kLength, kEaves}});
    p.setBrush(QColor(120, 175, 230, 80));
    polygon(
        p,
        {{kWidth, clad, kEaves}, {kWidth / 2, clad, kRidge}, {kWidth / 2, kLength, kRidge}, {kWidth, kLength, kEaves}});
    p.setPen(QPen(QColor(255, 255, 255, 55), 0.8));
    // The step of 0.25 is exact in binary, so the ribs run from 5.25 to 9.75 without drift, and
    // none falls on the back gable.
    for (double y = clad + 0.25; y < kLength; y += 0.25) {
        line(p, {0, y, kEaves}, {kWidth / 2, y, kRidge});
        line(p, {kWidth, y, kEaves}, {kWidth / 2, y, kRidge});
        line(p, {kWidth, y, 0}, {kWidth, y, kEaves});
    }

    // Purlins and wall rails along the length.
    p.setPen(QPen(QColor(200, 228, 255, 200), 1.1));
    // t runs from the eaves (0) towards the ridge (1) on both slopes. At 0.33 the pair sits at x =
    // 0.99 and 5.01, about 3.33 m high; 0.98 leaves a small gap either side of the ridge.
    for (double t : {0.0, 0.33, 0.66, 0.98}) {
        const double xl = t * kWidth / 2, xr = kWidth - xl;
        line(p, {xl, 0, roofAt(xl)}, {xl, kLength, roofAt(xl)});
        line(p, {xr, 0, roofAt(xr)}, {xr, kLength, roofAt(xr)});
    }
    for (double z : {1.0, 2.0}) {
        line(p, {0, 0, z}, {0, kLength, z});
        line(p, {kWidth, 0, z}, {kWidth, kLength, z});
    }

    // Bracing in the end bays.
    p.setPen(QPen(QColor(240, 170, 60, 200), 1.0));
    // Crosses are drawn in the first and last bay only, on the wall at x = 0 and the roof slope
    // above it.
    for (double y0 : {0.0, kLength - kBay}) {
        line(p, {0, y0, 0}, {0, y0 + kBay, kEaves});
        line(p, {0, y0 + kBay, 0}, {0, y0, kEaves});
        line(p, {0, y0, kEaves}, {kWidth / 2, y0 + kBay, kRidge});
        line(p, {0, y0 + kBay, kEaves}, {kWidth / 2, y0, kRidge});
    }

    // Portal frames, far ones fainter.
    for (double y = kLength; y >= 0; y -= kBay) {
        const int alpha = int(150 + 105 * (1 - y / kLength));
        p.setPen(QPen(QColor(255, 255, 255, alpha), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPolygonF frame;
        for (const V3 &v :
             {V3{0, y, 0}, V3{0, y, kEaves}, V3{kWidth / 2, y, kRidge}, V3{kWidth, y, kEaves}, V3{kWidth, y, 0}})
            frame << project(v);
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(frame);
        p.setPen(QPen(QColor(255, 255, 255, alpha), 1.4, Qt::SolidLine, Qt::RoundCap));
        // Haunches at the eaves corners: from 0.6 m down the column to 0.7 m along the rafter. The
        // end height of 3.22 sits just under the roof there, about 3.23, so it depends on the
        // pitch.
        line(p, {0, y, kEaves - 0.6}, {0.7, y, kEaves + 0.22});
        line(p, {kWidth, y, kEaves - 0.6}, {kWidth - 0.7, y, kEaves + 0.22});
    }
    // Eaves beams and ridge.
    p.setPen(QPen(QColor(255, 255, 255, 230), 1.8, Qt::SolidLine, Qt::RoundCap));
    line(p, {0, 0, kEaves}, {0, kLength, kEaves});
    line(p, {kWidth, 0, kEaves}, {kWidth, kLength, kEaves});
    line(p, {kWidth / 2, 0, kRidge}, {kWidth / 2, kLength, kRidge});

    // A dimension line across the front.
    p.setPen(QPen(QColor(190, 220, 250, 170), 1));
    // Set 1.2 m in front of the first frame, with the two short end lines crossing it.
    const V3 a{0, -1.2, 0}, b{kWidth, -1.2, 0};
    line(p, a, b);
    line(p, {0, -0.5, 0}, {0, -1.5, 0});
    line(p, {kWidth, -0.5, 0}, {kWidth, -1.5, 0});
    QFont f("Liberation Sans");
    f.setPixelSize(10);
    p.setFont(f);
    const QPointF mid = (project(a) + project(b)) / 2;
    p.setPen(QColor(200, 228, 255, 210));
    // The text is kWidth in millimetres as a fixed string, so it must be changed together with
    // kWidth.
    p.drawText(QRectF(mid.x() - 30, mid.y() + 2, 60, 14), Qt::AlignCenter, "6000");
}

void drawBanner(QPainter &p)
{
    const QRectF banner = rectOf(L::kBanner);
    QLinearGradient sky(banner.topLeft(), banner.bottomLeft());
    sky.setColorAt(0, QColor(0x0b, 0x26, 0x45));
    sky.setColorAt(0.55, QColor(0x13, 0x3f, 0x6b));
    sky.setColorAt(1, QColor(0x0e, 0x30, 0x55));
    p.fillRect(banner, sky);
    // Centred behind the hall and fully transparent from 150 pixels outwards, so filling the whole
    // banner leaves no visible edge.
    QRadialGradient glow(kHallFrame.center(), 150);
    glow.setColorAt(0, QColor(90, 160, 230, 70));
    glow.setColorAt(1, QColor(90, 160, 230, 0));
    p.fillRect(banner, glow);
    drawGrid(p, banner);
    drawHall(p);

    QFont brand("Liberation Sans");
    brand.setPixelSize(12);
    brand.setBold(true);
    brand.setLetterSpacing(QFont::AbsoluteSpacing, 4);
    p.setFont(brand);
    p.setPen(QColor(0x9f, 0xc4, 0xe8));
    // Drawing text at a point places its baseline, not its top, at y. The lettering ends near y =
    // 118 and the hall's frame starts at 180, which keeps the two apart.
    p.drawText(QPointF(20, 48), "VARTEK");
    QFont title("Liberation Sans");
    title.setPixelSize(29);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QPointF(18, 82), "ZWPSoft2");
    p.fillRect(QRectF(20, 94, 44, 3), QColor(0xf0, 0xa0, 0x30));
    QFont sub("Liberation Sans");
    sub.setPixelSize(13);
    p.setFont(sub);
    p.setPen(QColor(0xc7, 0xd8, 0xea));
    p.drawText(QPointF(20, 118), "Telepítő");

    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    p.drawLine(QPointF(16, 438.5), QPointF(184, 438.5));
}

void drawHardDisk(QPainter &p, const QRectF &r)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0x5d, 0x9c, 0xd8));
    g.setColorAt(1, QColor(0x24, 0x5f, 0x9a));
    p.setPen(QPen(QColor(0x1d, 0x4f, 0x80), 1));
    p.setBrush(g);
    p.drawRoundedRect(r, 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 60));
    // A pale gloss over the upper half, inset 3 pixels from the body's edge.
    p.drawRoundedRect(QRectF(r.left() + 3, r.top() + 3, r.width() - 6, r.height() / 2 - 3), 2, 2);
    p.setBrush(QColor(0x7c, 0xf0, 0x8c));
    p.drawEllipse(QPointF(r.right() - 7, r.bottom() - 6), 2, 2);
    p.setPen(QPen(QColor(255, 255, 255, 120), 1));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(r.left() + 6 + i * 4, r.bottom() - 9), QPointF(r.left() + 6 + i * 4, r.bottom() - 3));
}

// Drawn from the outside in, with all parts in proportion to the radius: at 13 pixels the hub is
// about 3.6 and the highlight arc 9.1.
void drawDisc(QPainter &p, const QPointF &c, double radius)
{
    QRadialGradient g(c, radius);
    g.setColorAt(0, QColor(0xf4, 0xf8, 0xfc));
    g.setColorAt(0.5, QColor(0xc9, 0xdc, 0xf0));
    g.setColorAt(0.8, QColor(0xe6, 0xd6, 0xf2));
    g.setColorAt(1, QColor(0xb4, 0xcc, 0xe6));
    p.setPen(QPen(QColor(0x6f, 0x8f, 0xb0), 1));
    p.setBrush(g);
    p.drawEllipse(c, radius, radius);
    p.setBrush(QColor(0xf3, 0xf6, 0xfa));
    p.drawEllipse(c, radius * 0.28, radius * 0.28);
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.5));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so this
    // runs from 30° to 80°.
    p.drawArc(QRectF(c.x() - radius * 0.7, c.y() - radius * 0.7, radius * 1.4, radius * 1.4), 30 * 16, 50 * 16);
}

void drawCard(QPainter &p, const Box &b, const QColor &accent)
{
    const QRectF r = rectOf(b);
    p.setPen(Qt::NoPen);
    // Three faint layers stack up to a soft shadow. The widest comes first with alpha 9 and the
    // narrowest last with 27, so it darkens towards the card, and the offsets push it slightly
    // downwards.
    for (int i = 3; i >= 1; --i) {
        p.setBrush(QColor(20, 50, 80, 9 * (4 - i)));
        p.drawRoundedRect(r.adjusted(-i + 1, -i + 2, i - 1, i), 6 + i, 6 + i);
    }
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(0xcd, 0xd8, 0xe3), 1));
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    // A default QColor is invalid and means a card without a stripe.
    if (accent.isValid()) {
        QPainterPath clip;
        clip.addRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
        // The clip rounds the stripe to the card's corners; restoring the painter keeps it from
        // cutting off whatever is drawn next.
        p.save();
        p.setClipPath(clip);
        p.fillRect(QRectF(r.left(), r.top(), 4, r.height()), accent);
        p.restore();
    }
}

void drawPanel(QPainter &p)
{
    const QRectF panel(L::kBanner.w, 0, L::kWidth - L::kBanner.w, L::kHeight);
    QLinearGradient bg(panel.topLeft(), panel.bottomLeft());
    bg.setColorAt(0, QColor(0xf3, 0xf6, 0xfa));
    bg.setColorAt(1, QColor(0xe1, 0xe8, 0xf0));
    p.fillRect(panel, bg);
    // A shadow 8 pixels wide along the seam makes the banner seem to lie above the panel.
    QLinearGradient shade(QPointF(panel.left(), 0), QPointF(panel.left() + 8, 0));
    shade.setColorAt(0, QColor(0, 20, 40, 60));
    shade.setColorAt(1, QColor(0, 20, 40, 0));
    p.fillRect(QRectF(panel.left(), 0, 8, panel.height()), shade);

    drawCard(p, L::kTargetCard, QColor());
    drawCard(p, L::kGroupCard, QColor());
    drawCard(p, L::kFullCard, QColor(0x21, 0x60, 0x9d));
    drawCard(p, L::kPartialCard, QColor(0x5d, 0x9c, 0xd8));

    // Pictograms beside the installation buttons: the hard disk takes everything, the
    // partial installation keeps the disc in the drive.
    const Box fb = L::kFullButton, pb = L::kPartialButton;
    drawHardDisk(p, QRectF(L::kFullCard.x + L::kFullCard.w - 58, fb.y + 3, 44, 24));
    drawHardDisk(p, QRectF(L::kPartialCard.x + L::kPartialCard.w - 76, pb.y + 6, 36, 20));
    // The hard disk ends 40 pixels from the card's right edge and the disc begins at 39, so the
    // two stay side by side with a pixel between them.
    drawDisc(p, QPointF(L::kPartialCard.x + L::kPartialCard.w - 26, pb.y + 15), 13);
}

} // namespace

int main(int argc, char **argv)
{
    // Must exist before any text is drawn, because Qt's fonts need the application object.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: setup_art OUT.png\n");
        return 2;
    }
    // A new QImage has undefined pixels, so panel and banner together must paint all of it.
    QImage image(L::kWidth, L::kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawPanel(p);
    drawBanner(p);
    // Painting has to be finished before the image is saved.
    p.end();
    // QImage picks the file format from the name's suffix and returns false when it cannot write.
    if (!image.save(argv[1])) {
        std::fprintf(stderr, "setup_art: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
