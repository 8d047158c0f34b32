/*
 * Plays a Windows metafile through libwmf and turns the library's drawing callbacks into calls on
 * a Canvas. Metafile::read makes the handle, lets installDevice fill its function table, opens the
 * bytes in memory, scans them for the bounding box and asks for the size. Metafile::draw then puts
 * the canvas and the scale into the Target and plays the same handle. The callbacks are plain
 * functions, so they find both through the handle's user_data. The canvas is null except while
 * draw plays, which stringWidth allows for during the scan.
 */
#include "drawings/metafile.h"

#include "drawings/metafile_text.h"

#include <libwmf/api.h>
#include <libwmf/defs.h>
#include <libwmf/ipa.h>
#include <libwmf/macro.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace zwp
{

namespace
{

// What the device callbacks draw onto; hung on the library handle.
struct Target {
    Canvas *canvas = nullptr;
    double sx = 1, sy = 1; // pixels per device unit
};

Target &targetOf(wmfAPI *api) { return *static_cast<Target *>(api->user_data); }

Point toPixels(const Target &t, wmfD_Coord c)
{
    return {static_cast<int>(std::lround(c.x * t.sx)), static_cast<int>(std::lround(c.y * t.sy))};
}

Colour colourOf(const wmfRGB &c) { return {c.r, c.g, c.b}; }

// A width is scaled by sx alone, with a floor of one pixel so that fine lines do not vanish: width
// 0.2 at sx 2 gives 0.4, rounds to 0 and becomes 1.
Pen penOf(const Target &t, const wmfDC *dc)
{
    const wmfPen *pen = dc->pen;
    if (!pen || WMF_PEN_STYLE(pen) == PS_NULL)
        return {kBlack, 0, PenStyle::None};
    Pen p;
    p.colour = colourOf(pen->lopnColor);
    p.width = std::max(1, static_cast<int>(std::lround(pen->width * t.sx)));
    switch (WMF_PEN_STYLE(pen)) {
    case PS_DASH:
        p.style = PenStyle::Dash;
        break;
    case PS_DOT:
        p.style = PenStyle::Dot;
        break;
    case PS_DASHDOT:
        p.style = PenStyle::DashDot;
        break;
    case PS_DASHDOTDOT:
        p.style = PenStyle::DashDotDot;
        break;
    default:
        p.style = PenStyle::Solid;
        break;
    }
    return p;
}

// Hatched and pattern brushes are drawn as outlines only: a solid fill in their place
// would black out what lies below.
Brush brushOf(const wmfDC *dc)
{
    const wmfBrush *brush = dc->brush;
    if (!brush || WMF_BRUSH_STYLE(brush) != BS_SOLID)
        return Brush::none();
    return {colourOf(brush->lbColor), BrushStyle::Solid};
}

std::vector<Point> pointsOf(const Target &t, const wmfD_Coord *pt, unsigned count)
{
    std::vector<Point> out;
    out.reserve(count);
    for (unsigned i = 0; i < count; ++i)
        out.push_back(toPixels(t, pt[i]));
    return out;
}

// `pixelsPerUnit` turns the font's logical height into pixels; drawText passes the real factor,
// stringWidth passes 1 and then overwrites the height.
FontSpec fontOf(const wmfFont *font, double pixelsPerUnit)
{
    FontSpec f;
    if (!font)
        return f;
    if (font->lfFaceName && *font->lfFaceName)
        f.family = metafileDrawingFace(font->lfFaceName, font->lfCharSet);
    // libwmf hands over the height without its sign, so whether the file asked for the
    // character or the cell height is lost; drawing programs write character heights.
    const int h = static_cast<int16_t>(font->lfHeight);
    f.heightKind = FontHeight::Character;
    // The sign is dropped and the result is at least 1: height -12 at 1.5 pixels per unit gives
    // 18.
    f.height = std::max(1, static_cast<int>(std::lround(std::abs(h) * pixelsPerUnit)));
    f.bold = font->lfWeight > 550;
    f.italic = font->lfItalic != 0;
    f.rotation = font->lfEscapement / 10.0;
    f.charset = font->lfCharSet;
    return f;
}

std::string textOf(const char *bytes, const wmfFont *font)
{
    return metafileTextToUtf8(bytes ? bytes : "", font ? font->lfCharSet : kEastEuropeCharset);
}

// Points along the ellipse in the rectangle from the start to the end point's angle,
// counter-clockwise on the picture, as the metafile's arcs run.
std::vector<Point> arcPoints(const Target &t, const wmfDrawArc_t *arc)
{
    const double cx = (arc->TL.x + arc->BR.x) / 2, cy = (arc->TL.y + arc->BR.y) / 2;
    const double rx = std::abs(arc->BR.x - arc->TL.x) / 2, ry = std::abs(arc->BR.y - arc->TL.y) / 2;
    // The player gives the start and end relative to the centre.
    double a0 = std::atan2(-arc->start.y, arc->start.x);
    // y grows downwards on the device while the angle runs counter-clockwise, hence the negated y
    // here and the minus before the sine below.
    double a1 = std::atan2(-arc->end.y, arc->end.x);
    // The end must lie after the start, so an end at or before it moves on by a full turn. From 90
    // to 0 degrees the arc sweeps 270, and equal angles give the whole ellipse.
    if (a1 <= a0)
        a1 += 2 * std::numbers::pi;
    // About one segment per pixel of arc, measured on the longer scaled radius: a half circle of
    // radius 100 pixels gets 314. The bounds keep a shape in tiny arcs and limit the points of
    // huge ones.
    const int n = std::clamp(static_cast<int>((a1 - a0) * std::max(rx * t.sx, ry * t.sy)), 4, 720);
    std::vector<Point> out;
    for (int i = 0; i <= n; ++i) {
        const double a = a0 + (a1 - a0) * i / n;
        out.push_back(
            toPixels(t, {static_cast<float>(cx + rx * std::cos(a)), static_cast<float>(cy - ry * std::sin(a))}));
    }
    return out;
}

void drawArc(wmfAPI *api, wmfDrawArc_t *arc)
{
    Target &t = targetOf(api);
    t.canvas->polyline(arcPoints(t, arc), penOf(t, arc->dc));
}

void drawPie(wmfAPI *api, wmfDrawArc_t *arc)
{
    Target &t = targetOf(api);
    std::vector<Point> pts = arcPoints(t, arc);
    // The centre follows the last arc point, so closing the polygon draws the two radii; drawChord
    // leaves it out and closes with a straight line.
    pts.push_back(toPixels(t, {(arc->TL.x + arc->BR.x) / 2, (arc->TL.y + arc->BR.y) / 2}));
    t.canvas->polygon(pts, penOf(t, arc->dc), brushOf(arc->dc));
}

void drawChord(wmfAPI *api, wmfDrawArc_t *arc)
{
    Target &t = targetOf(api);
    t.canvas->polygon(arcPoints(t, arc), penOf(t, arc->dc), brushOf(arc->dc));
}

void drawEllipse(wmfAPI *api, wmfDrawArc_t *arc)
{
    Target &t = targetOf(api);
    t.canvas->ellipse(toPixels(t, arc->TL), toPixels(t, arc->BR), penOf(t, arc->dc), brushOf(arc->dc));
}

void drawLine(wmfAPI *api, wmfDrawLine_t *line)
{
    Target &t = targetOf(api);
    t.canvas->line(toPixels(t, line->from), toPixels(t, line->to), penOf(t, line->dc));
}

void drawPolyline(wmfAPI *api, wmfPolyLine_t *poly)
{
    Target &t = targetOf(api);
    t.canvas->polyline(pointsOf(t, poly->pt, poly->count), penOf(t, poly->dc));
}

void drawPolygon(wmfAPI *api, wmfPolyLine_t *poly)
{
    Target &t = targetOf(api);
    t.canvas->polygon(pointsOf(t, poly->pt, poly->count), penOf(t, poly->dc), brushOf(poly->dc));
}

// Several outlines filled as one area (holes stay open): joined into one outline that
// returns to its first point after each part, filled alternately, then each part
// outlined by itself so the joins do not show.
void drawPolyPolygon(wmfAPI *api, wmfPolyPoly_t *poly)
{
    Target &t = targetOf(api);
    std::vector<Point> joined;
    for (unsigned i = 0; i < poly->npoly; ++i) {
        std::vector<Point> part = pointsOf(t, poly->pt[i], poly->count[i]);
        if (part.empty())
            continue;
        joined.insert(joined.end(), part.begin(), part.end());
        // Parts A B C and D E F become A B C A A D E F D A. The leg from A to D is walked once
        // each way, so it encloses no area and the alternate filling is not disturbed by it.
        joined.push_back(part.front());
        if (!joined.empty())
            joined.push_back(joined.front());
    }
    const Brush brush = brushOf(poly->dc);
    // Filled without a pen, because an outline here would also trace the joins.
    if (brush.style != BrushStyle::None)
        t.canvas->polygon(joined, {kBlack, 0, PenStyle::None}, brush);
    const Pen pen = penOf(t, poly->dc);
    if (pen.style == PenStyle::None)
        return;
    for (unsigned i = 0; i < poly->npoly; ++i) {
        std::vector<Point> part = pointsOf(t, poly->pt[i], poly->count[i]);
        if (part.empty())
            continue;
        part.push_back(part.front());
        t.canvas->polyline(part, pen);
    }
}

void drawRectangle(wmfAPI *api, wmfDrawRectangle_t *rect)
{
    Target &t = targetOf(api);
    t.canvas->rectangle(toPixels(t, rect->TL), toPixels(t, rect->BR), penOf(t, rect->dc), brushOf(rect->dc));
}

void drawPixel(wmfAPI *api, wmfDrawPixel_t *pixel)
{
    Target &t = targetOf(api);
    const Point p = toPixels(t, pixel->pt);
    t.canvas->fillRect(p, {p.x + 1, p.y + 1}, colourOf(pixel->color));
}

// The player has moved the point to the start of the baseline for the alignment.
void drawText(wmfAPI *api, wmfDrawText_t *text)
{
    Target &t = targetOf(api);
    const wmfFont *font = text->dc->font;
    // pixel_height takes logical units to device units and sy takes those to pixels: height 20
    // with pixel_height 0.5 and sy 2 gives 20 pixels. Its sign only tells the direction of the
    // axis, so it is dropped.
    FontSpec f = fontOf(font, std::abs(text->dc->pixel_height) * t.sy);
    f.colour = colourOf(text->dc->textcolor);
    t.canvas->text(toPixels(t, text->pt), textOf(text->str, font), f, {HAlign::Left, VAlign::Baseline});
}

// Bitmaps are left out of the picture: reading one yields no data, and noBitmap draws nothing.
void readBitmap(wmfAPI *, wmfBMP_Read_t *read) { read->bmp.data = nullptr; }
// Flood fills, raster operations and regions put nothing on the canvas either, and a clip region
// does not restrict later drawing.
void noDevice(wmfAPI *) {}
void noFlood(wmfAPI *, wmfFlood_t *) {}
void noRop(wmfAPI *, wmfROP_Draw_t *) {}
void noBitmap(wmfAPI *, wmfBMP_Draw_t *) {}
void noBitmapFree(wmfAPI *, wmfBMP *) {}
void noUserData(wmfAPI *, wmfUserData_t *) {}
void noRegion(wmfAPI *, wmfPolyRectangle_t *) {}

// Fonts are chosen by the canvas when the text is drawn; libwmf needs only a width for
// the alignment of centred and right-aligned text.
void mapFont(wmfAPI *, wmfFont *font) { font->user_data = nullptr; }

// Returns the width as a multiple of the font height. With a canvas the text is measured at height
// 1000 and the result divided by that, so 2400 becomes 2.4. Without one, as during the scan, each
// UTF-8 byte counts as half a height: "abcd" gives 2.
float stringWidth(wmfAPI *api, wmfFont *font, char *str)
{
    const Target &t = targetOf(api);
    const std::string text = textOf(str, font);
    if (!t.canvas)
        return 0.5f * static_cast<float>(text.size());
    constexpr int kProbe = 1000;
    FontSpec f = fontOf(font, 1);
    f.height = kProbe;
    f.heightKind = FontHeight::Character;
    f.rotation = 0;
    return static_cast<float>(t.canvas->measureText(text, f).width) / kProbe;
}

// Called by wmf_lite_create through the options, before read sets user_data, so nothing here may
// use targetOf.
void installDevice(wmfAPI *api)
{
    auto *fr = static_cast<wmfFunctionReference *>(api->function_reference);
    fr->device_open = noDevice;
    fr->device_close = noDevice;
    fr->device_begin = noDevice;
    fr->device_end = noDevice;
    fr->flood_interior = noFlood;
    fr->flood_exterior = noFlood;
    fr->draw_pixel = drawPixel;
    fr->draw_pie = drawPie;
    fr->draw_chord = drawChord;
    fr->draw_arc = drawArc;
    fr->draw_ellipse = drawEllipse;
    fr->draw_line = drawLine;
    fr->poly_line = drawPolyline;
    fr->draw_polygon = drawPolygon;
    fr->draw_polypolygon = drawPolyPolygon;
    fr->draw_rectangle = drawRectangle;
    fr->rop_draw = noRop;
    fr->bmp_draw = noBitmap;
    fr->bmp_read = readBitmap;
    fr->bmp_free = noBitmapFree;
    fr->draw_text = drawText;
    fr->udata_init = noUserData;
    fr->udata_copy = noUserData;
    fr->udata_set = noUserData;
    fr->udata_free = noUserData;
    fr->region_frame = noRegion;
    fr->region_paint = noRegion;
    fr->region_clip = noRegion;

    // The memory belongs to the handle and goes with it. If it cannot be had, font_data stays
    // null, which read reports as out of memory.
    auto *fonts = static_cast<wmfFontData *>(wmf_malloc(api, sizeof(wmfFontData)));
    if (!fonts)
        return;
    fonts->map = mapFont;
    fonts->stringwidth = stringWidth;
    fonts->user_data = nullptr;
    api->font_data = fonts;
}

std::string describe(wmf_error_t e)
{
    switch (e) {
    case wmf_E_None:
        return "no error";
    case wmf_E_InsMem:
        return "out of memory";
    case wmf_E_BadFile:
        return "not a readable metafile";
    case wmf_E_BadFormat:
        return "not a Windows metafile";
    case wmf_E_EOF:
        return "the metafile ends too early";
    default:
        return "the metafile cannot be played";
    }
}

} // namespace

// Holds what must live as long as the handle. It has to stay at one address, because libwmf keeps
// pointers to the bytes and to the target; moving the unique_ptr leaves that address unchanged.
struct Metafile::Player {
    std::string bytes; // libwmf reads from here while the handle lives
    Target target;
    wmfAPI *api = nullptr;
    wmfD_Rect box{};

    // This body runs before the members are destroyed, so the handle goes while the bytes and the
    // target still exist.
    ~Player()
    {
        if (api)
            wmf_lite_destroy(api);
    }
};

Metafile::Metafile(std::unique_ptr<Player> player) : player_(std::move(player)) {}
Metafile::~Metafile() = default;

std::unique_ptr<Metafile> Metafile::read(std::string bytes, std::string *error)
{
    auto fail = [&](wmf_error_t e) {
        if (error)
            *error = describe(e);
        return nullptr;
    };
    auto player = std::make_unique<Player>();
    player->bytes = std::move(bytes);
    if (player->bytes.empty())
        return fail(wmf_E_BadFile);

    wmfAPI_Options options{};
    options.function = installDevice;
    const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    wmf_error_t e = wmf_lite_create(&player->api, flags, &options);
    if (e != wmf_E_None || !player->api || !player->api->font_data)
        return fail(e == wmf_E_None ? wmf_E_InsMem : e);
    // Must be set before the scan, which may already ask stringWidth for a width.
    player->api->user_data = &player->target;

    e = wmf_mem_open(player->api, reinterpret_cast<unsigned char *>(player->bytes.data()),
                     static_cast<long>(player->bytes.size()));
    if (e != wmf_E_None)
        return fail(e);
    e = wmf_scan(player->api, 0, &player->box);
    if (e != wmf_E_None)
        return fail(e);

    unsigned w = 0, h = 0;
    if (wmf_display_size(player->api, &w, &h, 96, 96) != wmf_E_None || w == 0 || h == 0)
        return fail(wmf_E_BadFormat);
    // The constructor is private, which rules out make_unique. `player` is null after this line.
    std::unique_ptr<Metafile> m(new Metafile(std::move(player)));
    m->width_ = static_cast<int>(w);
    m->height_ = static_cast<int>(h);
    return m;
}

bool Metafile::draw(Canvas &canvas, int width, int height, std::string *error)
{
    // The device coordinates of the player are points from the frame's top-left corner.
    double pointsWide = 0, pointsHigh = 0;
    const wmfPlaceableMetaHeader *frame = player_->api->File->pmh;
    // A placeable header gives the frame and its units per inch: 2880 units at 1440 per inch make
    // 144 points, and drawn 288 pixels wide that gives sx 2.
    if (player_->api->File->placeable && frame && frame->Inch > 0) {
        pointsWide = (frame->Right - frame->Left) * 72.0 / frame->Inch;
        pointsHigh = (frame->Bottom - frame->Top) * 72.0 / frame->Inch;
    } else {
        // Without such a header the size asked for at 72 dpi is the size in points, a point being
        // 1/72 inch.
        unsigned w = 0, h = 0;
        wmf_display_size(player_->api, &w, &h, 72, 72);
        pointsWide = w;
        pointsHigh = h;
    }
    Target &t = player_->target;
    t.canvas = &canvas;
    t.sx = pointsWide > 0 ? width / pointsWide : 1;
    t.sy = pointsHigh > 0 ? height / pointsHigh : 1;
    const wmf_error_t e = wmf_play(player_->api, 0, &player_->box);
    // Cleared on success and error alike, so the target keeps no pointer to a canvas that may be
    // gone by the next call.
    t.canvas = nullptr;
    if (e != wmf_E_None) {
        if (error)
            *error = describe(e);
        return false;
    }
    return true;
}

} // namespace zwp
