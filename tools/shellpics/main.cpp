// zwp_shell_pics OUTDIR
// Draws the desktop program's own pictures: the start screen's background and language
// highlights, the three logos, and the blank navigation, title, tab and heading buttons
// that the program paints its captions onto. Every picture is a PNG with transparency.
#include "hall.h"
#include "palette.h"

#include "screen/caption_fit.h"
#include "screen/navigation.h"
#include "screen/start_screen.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cstdio>

using namespace shellpics;
namespace sc = zwp::screen;

namespace
{

// Assigned once in main before the first save. It is held without a trailing slash, because save
// puts its own between directory and name.
QString outDir;

// Returns false on failure instead of ending the run, so main can still write the remaining
// pictures. QImage takes the file format from the ".png" suffix.
bool save(const QImage &img, const QString &name)
{
    const QString path = outDir + "/" + name + ".png";
    if (!img.save(path)) {
        std::fprintf(stderr, "zwp_shell_pics: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

QImage blank(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so without this fill whatever the shapes leave
    // uncovered would be garbage instead of transparent.
    img.fill(Qt::transparent);
    return img;
}

QFont sans(int pixels, bool bold = false, bool italic = false)
{
    QFont f("Liberation Sans");
    // A size in pixels, not points, keeps the lettering independent of the platform's DPI. The
    // pictures place text at fixed pixel positions and depend on that.
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// The ZWP mark: a portal frame with its knee braces over a base line, in a rounded tile.
void drawMark(QPainter &p, const QRectF &r, bool onDark)
{
    // The matching restore gives callers their own pen, brush and hints back, so the mark can be
    // drawn in the middle of a larger picture.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, kSteelBlue.lighter(115));
    g.setColorAt(1, kSteelDark);
    // Stroke widths are fractions of the tile width, so the mark keeps its proportions at each
    // size: this outline is about 1.6 px on a 52 px tile and 0.9 px on a 29 px one.
    p.setPen(QPen(onDark ? QColor(255, 255, 255, 90) : kNavy, r.width() / 32.0));
    p.setBrush(g);
    const double rad = r.width() * 0.2;
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), rad, rad);
    const double w = r.width(), h = r.height();
    // Maps fractions of the tile to picture coordinates. For the start screen's tile at (150, 10),
    // 52 px wide, the ridge at (0.50, 0.24) lands on (176, 22.5).
    auto at = [&](double fx, double fy) { return QPointF(r.left() + w * fx, r.top() + h * fy); };
    p.setPen(QPen(Qt::white, w / 11.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath frame;
    frame.moveTo(at(0.22, 0.80));
    frame.lineTo(at(0.22, 0.47));
    frame.lineTo(at(0.50, 0.24));
    frame.lineTo(at(0.78, 0.47));
    frame.lineTo(at(0.78, 0.80));
    p.drawPath(frame);
    p.setPen(QPen(kAmber, w / 20.0, Qt::SolidLine, Qt::FlatCap));
    // The braces run from the columns to the rafters. Halfway along the left rafter, at 0.36, its
    // height is (0.47 + 0.24) / 2 = 0.355, so the 0.36 end sits on it. Moving the frame's corners
    // means recomputing these ends.
    p.drawLine(at(0.22, 0.58), at(0.36, 0.36));
    p.drawLine(at(0.78, 0.58), at(0.64, 0.36));
    p.setPen(QPen(QColor(255, 255, 255, 200), w / 18.0, Qt::SolidLine, Qt::FlatCap));
    // The frame's square caps lengthen its feet by half a stroke, from 0.80 to about 0.845, which
    // ends them inside this line's thickness (about 0.81 to 0.87).
    p.drawLine(at(0.12, 0.84), at(0.88, 0.84));
    p.restore();
}

void captionBarGradient(QPainter &p, const QRectF &r)
{
    // The same stops as the main window's caption bar, which continues it to the left.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(49, 73, 160));
    g.setColorAt(0.55, kNavy);
    g.setColorAt(1, kNavyDeep);
    p.fillRect(r, g);
}

// The index must lie within the table, as no range check is made. The order has to agree with the
// index values in sc::startLanguages(), which drawBadge passes on.
QString languageCode(int index)
{
    static const char *codes[] = {"", "HU", "EN", "RO", "CZ", "RU", "HR", "PL"};
    return codes[index];
}

// The pointer-shaped badge left of a language name; `lit` for the highlight picture.
void drawBadge(QPainter &p, const QRectF &cell, int index, bool lit)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double h = 28, tip = 11;
    // The tip is taken out of the bar's width, so the point ends 2 px inside the cell's right
    // edge. The bar sits 2 px below the cell's middle, and a cell therefore needs a height of at
    // least 32 to hold it.
    const QRectF bar(cell.left() + 2, cell.center().y() - h / 2 + 2, cell.width() - 4 - tip, h);
    QPainterPath path;
    // Runs clockwise from the top edge. The two left corners are rounded by 6 px, and the last
    // curve returns to the starting point, which closes the outline.
    path.moveTo(bar.topLeft() + QPointF(6, 0));
    path.lineTo(bar.topRight());
    path.lineTo(QPointF(bar.right() + tip, bar.center().y()));
    path.lineTo(bar.bottomRight());
    path.lineTo(bar.bottomLeft() + QPointF(6, 0));
    path.quadTo(bar.bottomLeft(), bar.bottomLeft() - QPointF(0, 6));
    path.lineTo(bar.topLeft() + QPointF(0, 6));
    path.quadTo(bar.topLeft(), bar.topLeft() + QPointF(6, 0));
    if (lit) {
        // The glow is painted before the bar, otherwise it would tint the bar's own colours.
        QRadialGradient halo(bar.center(), cell.width() * 0.7);
        halo.setColorAt(0, QColor(255, 220, 90, 110));
        halo.setColorAt(1, QColor(255, 220, 90, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawRoundedRect(cell, 10, 10);
        QLinearGradient g(bar.topLeft(), bar.bottomLeft());
        g.setColorAt(0, QColor(255, 226, 120));
        g.setColorAt(0.5, kAmber);
        g.setColorAt(1, QColor(226, 150, 20));
        p.setBrush(g);
        p.setPen(QPen(QColor(255, 246, 200), 1.2));
        p.drawPath(path);
        // Both branches finish by setting the pen to the lettering's colour, which drawText below
        // picks up. It has to follow drawPath, which uses the pen for the outline.
        p.setPen(kNavyDeep);
    } else {
        p.setBrush(QColor(255, 255, 255, 18));
        p.setPen(QPen(QColor(150, 180, 255, 90), 1.0));
        p.drawPath(path);
        p.setPen(QColor(170, 195, 255, 150));
    }
    p.setFont(sans(15, true));
    // Widening the box by half the tip, 5.5 px, moves the centred code 2.75 px to the right, to
    // balance the point.
    p.drawText(bar.adjusted(0, 0, tip / 2, 0), Qt::AlignCenter, languageCode(index));
    p.restore();
}

QImage startBackground()
{
    const int W = sc::kStartSurface.width, H = sc::kStartSurface.height;
    // Needs no clearing, since the opaque sky gradient covers the whole surface first. The later
    // layers are translucent and depend on this order.
    QImage img(W, H, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, W, H);
    sky.setColorAt(0, QColor(20, 30, 72));
    sky.setColorAt(0.55, QColor(30, 50, 112));
    sky.setColorAt(1, QColor(14, 22, 52));
    p.fillRect(img.rect(), sky);
    // A faint drawing grid, the way a plan sheet looks.
    p.setPen(QPen(QColor(120, 150, 255, 22), 1));
    for (int x = 0; x < W; x += 20)
        p.drawLine(x, 0, x, H);
    for (int y = 0; y < H; y += 20)
        p.drawLine(0, y, W, y);

    HallView hall;
    // Fits the building between the title band, which ends at 70, and the foot strip, which starts
    // at 448. The language column is laid on afterwards and fades out over the left edge, at x =
    // 292 to 300.
    hall.target = QRectF(292, 100, 342, 330);
    drawHall(p, hall);

    // Title band.
    // Title band; the program writes its version line just below it at (215, 75).
    QLinearGradient band(0, 0, 0, 70);
    band.setColorAt(0, QColor(10, 16, 40, 235));
    band.setColorAt(1, QColor(10, 16, 40, 140));
    p.fillRect(QRect(0, 0, W, 70), band);
    p.setPen(QPen(kSteelBlue, 2));
    p.drawLine(0, 70, W, 70);
    drawMark(p, QRectF(150, 10, 52, 52), true);
    p.setFont(sans(36, true));
    p.setPen(Qt::white);
    p.drawText(QPointF(213, 50), "Vartek");
    // Must be measured with the very font used for drawing, because the next word starts where
    // this one ends. A change of size has to be made in both places.
    const int vartekWidth = QFontMetrics(sans(36, true)).horizontalAdvance("Vartek");
    p.setPen(kSteelBlue.lighter(125));
    p.drawText(QPointF(213 + vartekWidth, 50), "-ZWPSoft");
    const int nameWidth = vartekWidth + QFontMetrics(sans(36, true)).horizontalAdvance("-ZWPSoft");
    p.setFont(sans(15, true));
    p.setPen(kAmber);
    p.drawText(QPointF(221 + nameWidth, 50), "2.0");

    // The language column: a panel behind the names and each language's badge.
    QLinearGradient column(0, 0, 300, 0);
    column.setColorAt(0, QColor(8, 14, 36, 200));
    column.setColorAt(0.8, QColor(8, 14, 36, 140));
    // The fade reaches zero at x = 300, exactly where the filled rectangle ends, so the panel
    // shows no right edge.
    column.setColorAt(1, QColor(8, 14, 36, 0));
    p.fillRect(QRect(0, 72, 300, 374), column);
    // Unlit badges use the same cell size as the pictures from highlight(), so a highlight placed
    // at highlightAt covers its badge exactly.
    for (const auto &l : sc::startLanguages())
        drawBadge(p, QRectF(l.highlightAt.x, l.highlightAt.y, l.highlightSize.width, l.highlightSize.height), l.index,
                  false);

    // The issuer line's strip.
    QLinearGradient foot(0, 448, 0, H);
    foot.setColorAt(0, QColor(8, 12, 32, 150));
    foot.setColorAt(1, QColor(8, 12, 32, 240));
    p.fillRect(QRect(0, 448, W, H - 448), foot);
    p.setPen(QPen(kSteelBlue, 1));
    p.drawLine(0, 448, W, 448);
    return img;
}

QImage highlight(const sc::StartLanguage &l)
{
    QImage img = blank(l.highlightSize.width, l.highlightSize.height);
    QPainter p(&img);
    drawBadge(p, QRectF(0, 0, l.highlightSize.width, l.highlightSize.height), l.index, true);
    return img;
}

// logo1: the company's sign at the top right, on the caption bar's gradient.
QImage logoCompany()
{
    QImage img(190, 35, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    // Comes first because the image is created without clearing, and this opaque fill sets each of
    // its pixels.
    captionBarGradient(p, img.rect());
    p.setRenderHint(QPainter::Antialiasing);
    drawMark(p, QRectF(150, 4, 27, 27), true);
    p.setFont(sans(19, true));
    p.setPen(Qt::white);
    p.drawText(QRectF(10, 1, 136, 24), Qt::AlignRight | Qt::AlignVCenter, "VARTEK");
    p.setFont(sans(9));
    p.setPen(kSteel);
    p.drawText(QRectF(10, 21, 136, 12), Qt::AlignRight | Qt::AlignVCenter, "ZWP");
    return img;
}

// logo2: the mark alone; logo3: the product name beside it.
QImage logoMark()
{
    QImage img = blank(29, 29);
    QPainter p(&img);
    drawMark(p, QRectF(0, 0, 29, 29), true);
    return img;
}

QImage logoProduct()
{
    QImage img = blank(230, 29);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(sans(20, true));
    p.setPen(Qt::white);
    p.drawText(QPointF(2, 22), "Vartek");
    const int w = QFontMetrics(sans(20, true)).horizontalAdvance("Vartek");
    p.setPen(kSteelBlue.lighter(130));
    p.drawText(QPointF(2 + w, 22), "-ZWPSoft");
    const int w2 = QFontMetrics(sans(20, true)).horizontalAdvance("-ZWPSoft");
    p.setFont(sans(11, true));
    p.setPen(kAmber);
    // The 8 is the 2 px start plus a 6 px gap after the two measured words.
    p.drawText(QPointF(8 + w + w2, 22), "2.0");
    return img;
}

// A light button face with a coloured underline and a chevron at its right end.
QImage buttonTemplate(int w, int h, const QColor &accent, bool tab)
{
    QImage img = blank(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient face(0, 0, 0, h);
    face.setColorAt(0, QColor(255, 255, 255));
    face.setColorAt(0.6, kFace);
    face.setColorAt(1, kFaceShade);
    QPainterPath shape;
    if (tab) {
        // The tab's outline is left open at the bottom: the fill still closes it, but no border is
        // drawn there.
        shape.moveTo(0.5, h);
        shape.lineTo(0.5, 4);
        shape.quadTo(0.5, 0.5, 4, 0.5);
        shape.lineTo(w - 4, 0.5);
        shape.quadTo(w - 0.5, 0.5, w - 0.5, 4);
        shape.lineTo(w - 0.5, h);
    } else {
        shape.addRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 3, 3);
    }
    p.setPen(QPen(accent.lighter(150), 1));
    p.setBrush(face);
    p.drawPath(shape);
    QLinearGradient line(0, 0, w, 0);
    line.setColorAt(0, accent);
    line.setColorAt(1, QColor(accent.red(), accent.green(), accent.blue(), 40));
    // Leaves the outermost pixel on the sides and bottom to the border. On an 18 px tab the
    // underline takes rows 15 and 16.
    p.fillRect(QRectF(1, h - 3, w - 2, 2), line);
    p.setPen(QPen(accent, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Centres the chevron in the face above the underline: for a height of 18, (18 - 3) / 2 + 0.5
    // = 8.
    const double cy = (h - 3) / 2.0 + 0.5;
    // Within the last sc::kChevronRoom pixels, which captions leave free.
    const double x = w - sc::kChevronRoom + 2;
    p.drawPolyline(QPolygonF({QPointF(x, cy - 3.5), QPointF(x + 3.5, cy), QPointF(x, cy + 3.5)}));
    return img;
}

QImage headingTemplate(int w, int h, const QColor &accent)
{
    QImage img = blank(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient face(0, 0, w, 0);
    face.setColorAt(0, QColor(255, 255, 255));
    face.setColorAt(0.7, kFace);
    face.setColorAt(1, QColor(kFace.red(), kFace.green(), kFace.blue(), 0));
    // The face stops where the 3 px line begins. Both fade to full transparency on the right, so a
    // heading runs out into whatever is behind it.
    p.fillRect(QRectF(0, 0, w, h - 3), face);
    QLinearGradient line(0, 0, w, 0);
    line.setColorAt(0, accent);
    line.setColorAt(1, QColor(accent.red(), accent.green(), accent.blue(), 0));
    p.fillRect(QRectF(0, h - 3, w, 3), line);
    return img;
}

} // namespace

int main(int argc, char **argv)
{
    // Qt reads this variable while constructing the application object, so it must be set before
    // that. The offscreen platform needs no display, and a value already in the environment is
    // kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Tested after the application object exists, because Qt removes the options it recognises
    // from argc and argv.
    if (argc != 2) {
        std::fprintf(stderr, "usage: zwp_shell_pics OUTDIR\n");
        return 2;
    }
    outDir = QString::fromLocal8Bit(argv[1]);
    // Creates missing parent directories too. If the directory cannot be made, the saves fail and
    // report it.
    QDir().mkpath(outDir);

    bool ok = save(startBackground(), "lang0");
    for (const auto &l : sc::startLanguages())
        ok = save(highlight(l), QString("lang%1").arg(l.index)) && ok;
    ok = save(logoCompany(), "logo1") && ok;
    ok = save(logoMark(), "logo2") && ok;
    ok = save(logoProduct(), "logo3") && ok;

    // The position in this array gives the number in the file name, so nav1, tab1 and heading1
    // share one accent.
    const QColor accents[] = {kSteelBlue, kLavender, kSteelDark};
    const auto nav = sc::kNavPictureSize;
    for (int i = 0; i < 3; ++i)
        ok = save(buttonTemplate(nav.width, nav.height, accents[i], false), QString("nav%1").arg(i + 1)) && ok;
    ok = save(buttonTemplate(nav.width, nav.height, kNavy, false), "title") && ok;
    for (int i = 0; i < 3; ++i)
        ok = save(buttonTemplate(110, 18, accents[i], true), QString("tab%1").arg(i + 1)) && ok;
    for (int i = 0; i < 3; ++i)
        ok = save(headingTemplate(300, 24, accents[i]), QString("heading%1").arg(i + 1)) && ok;
    QImage icon = blank(64, 64);
    {
        // The inner block ends the painter before the finished image is handed to save.
        QPainter p(&icon);
        drawMark(p, QRectF(2, 2, 60, 60), false);
    }
    ok = save(icon, "icon") && ok;
    // Exit codes: 0 when all the pictures were written, 1 when at least one failed, 2 for wrong
    // usage.
    return ok ? 0 : 1;
}
