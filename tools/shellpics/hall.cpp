/*
 * Paints a steel hall in perspective from a few dimensions, with x across the span, y along the
 * length and z upwards. Camera turns points in space into picture points and has to be fitted to
 * the target before it is used for drawing. There is no depth test: what is nearer hides what is
 * farther only because it is painted later, so the order of the calls in drawHall is part of the
 * result. The helpers leave their pen and brush set, and drawHall saves and restores the painter
 * around everything.
 */
#include "hall.h"

#include "palette.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace shellpics
{

namespace
{

struct V3 {
    double x, y, z;
};

V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
// The vector must not be zero, as its length is the divisor.
V3 unit(V3 a)
{
    const double n = std::sqrt(dot(a, a));
    return {a.x / n, a.y / n, a.z / n};
}

// A pinhole camera looking at the building from the front left, above the eaves.
class Camera
{
  public:
    Camera(V3 eye, V3 at) : eye_(eye)
    {
        fwd_ = unit(at - eye);
        // Fails for a camera looking straight up or down, where the cross product with the
        // vertical is zero. up_ needs no scaling because the other two are unit vectors at right
        // angles.
        right_ = unit(cross(fwd_, {0, 0, 1}));
        up_ = cross(right_, fwd_);
    }
    QPointF raw(V3 p) const
    {
        const V3 d = p - eye_;
        // The distance along the view direction is the divisor that makes far things small: at
        // twice the depth an offset is halved. Points must lie in front of the eye. The vertical
        // part is negated because the painter's y grows downwards.
        const double z = dot(d, fwd_);
        return {dot(d, right_) / z, -dot(d, up_) / z};
    }
    double depth(V3 p) const { return dot(p - eye_, fwd_); }
    void fit(const std::vector<V3> &points, const QRectF &target)
    {
        QRectF box;
        for (const V3 &p : points) {
            const QPointF q = raw(p);
            // The tiny size keeps a single point from being a null rectangle, which united would
            // ignore and isNull would mistake for the empty start.
            box = box.isNull() ? QRectF(q, QSizeF(1e-9, 1e-9)) : box.united(QRectF(q, QSizeF(1e-9, 1e-9)));
        }
        // The smaller ratio keeps the proportions and fits both ways. A box of 2 x 1 in a target
        // of 400 x 300 gets scale 200 and fills 400 x 200, centred by the offset.
        scale_ = std::min(target.width() / box.width(), target.height() / box.height());
        offset_ = target.center() - box.center() * scale_;
    }
    QPointF operator()(V3 p) const { return raw(p) * scale_ + offset_; }

  private:
    V3 eye_, fwd_{}, right_{}, up_{};
    double scale_ = 1;
    QPointF offset_;
};

// The tangent of this angle is about 0.332, so a hall 10 wide has its ridge about 1.66 above the
// eaves.
constexpr double kPitch = 18.38 * M_PI / 180.0;

struct Hall {
    // Only a reference, so the view must outlive the Hall.
    const HallView &v;
    double ridge() const { return v.eaves + v.width / 2 * std::tan(kPitch); }
    // Point of the roof line at x across the span, height z above the eaves line.
    double roofZ(double x) const
    {
        // Measures from the nearer eaves, which makes both slopes alike: with a width of 10, x = 2
        // and x = 8 both lie about 0.66 above the eaves.
        const double half = v.width / 2;
        return v.eaves + (half - std::abs(x - half)) * std::tan(kPitch);
    }
};

QPolygonF quad(const Camera &cam, V3 a, V3 b, V3 c, V3 d) { return QPolygonF({cam(a), cam(b), cam(c), cam(d)}); }

// A C-section member: a dark edge under a lit face.
void member(QPainter &p, const Camera &cam, V3 a, V3 b, const QColor &c, double w)
{
    // The dark line is 1.1 wider, so 0.55 of it stays visible on each side of the lit one. Widths
    // are in painter units and do not shrink with distance by themselves.
    p.setPen(QPen(c.darker(190), w + 1.1, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(cam(a), cam(b));
    p.setPen(QPen(c, w, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(cam(a), cam(b));
}

// A sheet between two roof or wall edges with its trapezoidal ribs.
void sheet(QPainter &p, const Camera &cam, V3 a, V3 b, V3 c, V3 d, const QColor &face, const QColor &rib, int ribs,
           bool ribsAlongAB)
{
    const QPolygonF poly = quad(cam, a, b, c, d);
    QLinearGradient g(poly.boundingRect().topLeft(), poly.boundingRect().bottomRight());
    g.setColorAt(0, face.lighter(112));
    g.setColorAt(1, face.darker(112));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPolygon(poly);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(rib, 0.7));
    // `ribs` counts the strips, not the lines: 5 gives four lines at 0.2 to 0.8, and the outline
    // drawn last supplies the edges. Points are interpolated in space and then projected, so the
    // ribs crowd together with distance.
    for (int i = 1; i < ribs; ++i) {
        const double t = double(i) / ribs;
        auto lerp = [t](V3 u, V3 w) { return V3{u.x + (w.x - u.x) * t, u.y + (w.y - u.y) * t, u.z + (w.z - u.z) * t}; };
        // Either the ribs run parallel to AB and step from A towards D, or they step along AB and
        // run across to the side DC.
        if (ribsAlongAB)
            p.drawLine(cam(lerp(a, d)), cam(lerp(b, c)));
        else
            p.drawLine(cam(lerp(a, b)), cam(lerp(d, c)));
    }
    p.setPen(QPen(rib.darker(130), 0.8));
    p.drawPolygon(poly);
}

} // namespace

// The length must be above zero, since the line widths are scaled by it. Frames stand at whole
// numbers of y, so a whole length puts the last frame in the plane of the back gable.
void drawHall(QPainter &p, const HallView &v)
{
    const Hall h{v};
    const double W = v.width, L = v.length, E = v.eaves, R = h.ridge();
    // The eye has negative x and y, so the wall at x = 0 and the front at y = 0 face the viewer.
    // The painting order below depends on this; moving the eye to another side means reordering
    // it.
    Camera cam({-11.0, -15.0, 10.5}, {W * 0.55, L * 0.5, 1.2});
    // Fits the ground plan with a margin of 1.5 and both ridge ends. The ground grid reaches 3
    // beyond the building and is not part of the fit.
    cam.fit(
        {{-1.5, -1.5, 0}, {W + 1.5, -1.5, 0}, {W + 1.5, L + 1.5, 0}, {-1.5, L + 1.5, 0}, {W / 2, 0, R}, {W / 2, L, R}},
        v.target);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    // Ground: a soft glow under the building and the slab.
    const QPointF centre = cam({W / 2, L / 2, 0});
    // The gradient fades out at 0.6 of the target width, just inside the ellipse's 0.62, so no
    // edge shows left and right.
    QRadialGradient glow(centre, v.target.width() * 0.6);
    glow.setColorAt(0, QColor(120, 160, 255, v.night ? 70 : 40));
    glow.setColorAt(1, QColor(120, 160, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, v.target.width() * 0.62, v.target.height() * 0.34);
    p.setPen(QPen(QColor(150, 180, 255, v.night ? 45 : 60), 0.6));
    for (int i = -3; i <= int(L) + 3; i += 2)
        p.drawLine(cam({-3, double(i), 0}), cam({W + 3, double(i), 0}));
    for (int i = -3; i <= int(W) + 3; i += 2)
        p.drawLine(cam({double(i), -3, 0}), cam({double(i), L + 3, 0}));
    p.setPen(Qt::NoPen);
    {
        // Painted over the grid, so the grid lines end at the slab's edge.
        const QPolygonF slab = quad(cam, {-0.3, -0.3, 0}, {W + 0.3, -0.3, 0}, {W + 0.3, L + 0.3, 0}, {-0.3, L + 0.3, 0});
        QLinearGradient concrete(slab.boundingRect().topLeft(), slab.boundingRect().bottomRight());
        concrete.setColorAt(0, QColor(150, 158, 178));
        concrete.setColorAt(1, QColor(112, 120, 142));
        p.setBrush(concrete);
        p.drawPolygon(slab);
    }
    p.setBrush(QColor(86, 94, 116));
    // Only the front and left edges of the slab, 0.25 deep, are turned to the camera.
    p.drawPolygon(quad(cam, {-0.3, -0.3, 0}, {W + 0.3, -0.3, 0}, {W + 0.3, -0.3, -0.25}, {-0.3, -0.3, -0.25}));
    p.drawPolygon(quad(cam, {-0.3, -0.3, 0}, {-0.3, L + 0.3, 0}, {-0.3, L + 0.3, -0.25}, {-0.3, -0.3, -0.25}));

    const QColor wallFace(204, 212, 228), wallRib(150, 162, 188);
    const QColor roofFace(58, 96, 196), roofRib(36, 62, 140);
    const QColor innerFace(120, 132, 162), innerRib(96, 108, 138);
    const QColor steel(226, 232, 244), steelShade(120, 136, 170);
    // Bays nearer than this y stay open and show the structure. The far wall gets four strips per
    // unit of length: clad from 5 to 12, that is 28.
    const double C = v.cladFrom;

    // The far side wall seen from inside, then the back gable, then bay by bay forwards.
    sheet(p, cam, {W, C, 0}, {W, L, 0}, {W, L, E}, {W, C, E}, innerFace, innerRib, int(L - C) * 4, false);
    {
        QPolygonF gable({cam({0, L, 0}), cam({W, L, 0}), cam({W, L, E}), cam({W / 2, L, R}), cam({0, L, E})});
        p.setPen(Qt::NoPen);
        p.setBrush(innerFace.darker(105));
        p.drawPolygon(gable);
    }
    const double rails[] = {1.3, 2.6};
    // Runs from the far frame to the near one, so each frame covers what lies behind it. A length
    // of 12 gives 13 frames and 12 bays.
    for (int y = int(L); y >= 0; --y) {
        const double fy = y;
        // Purlins and wall rails of the bay in front of this frame.
        if (y < int(L)) {
            // These members reach from this frame to the next farther one, so they are painted
            // before the frame, and the farthest frame has none.
            for (double z : rails) {
                member(p, cam, {W, fy, z}, {W, fy + 1, z}, steelShade, 1.6);
                member(p, cam, {0, fy, z}, {0, fy + 1, z}, steel, 1.6);
            }
            for (int k = 0; k <= 4; ++k) {
                // Five lines per slope, mirrored about the ridge: with W = 10, x1 is 0, 1.25, 2.5,
                // 3.75 and 5, so both sides meet at k = 4. The lift of 0.18 lays them on the
                // rafters and just under the roof sheets at 0.2.
                const double x1 = W / 2 * k / 4.0, x2 = W - x1;
                member(p, cam, {x2, fy, h.roofZ(x2) + 0.18}, {x2, fy + 1, h.roofZ(x2) + 0.18}, steelShade, 1.4);
                member(p, cam, {x1, fy, h.roofZ(x1) + 0.18}, {x1, fy + 1, h.roofZ(x1) + 0.18}, steel, 1.6);
            }
        }
        // The portal frame: two columns, two rafters, a knee brace each side.
        const double w = 2.2 - 1.2 * fy / L;
        // The line width stands in for perspective, falling from 2.2 at the front to 1.0 at the
        // back; halfway it is 1.6. The far column comes first and the near one last, slightly
        // thicker.
        member(p, cam, {W, fy, 0}, {W, fy, E}, steelShade, w);
        member(p, cam, {W, fy, E}, {W / 2, fy, R}, steelShade, w);
        member(p, cam, {0, fy, E}, {W / 2, fy, R}, steel, w);
        member(p, cam, {0, fy, 0}, {0, fy, E}, steel, w + 0.4);
        member(p, cam, {0, fy, E - 0.9}, {1.1, fy, h.roofZ(1.1)}, steel, w * 0.6);
        member(p, cam, {W, fy, E - 0.9}, {W - 1.1, fy, h.roofZ(W - 1.1)}, steelShade, w * 0.6);
        // Cladding of the bay behind this frame, over the structure.
        if (fy >= C && y < int(L)) {
            // Covers the members just painted, while the next nearer frame is still to be painted
            // over it. The slope turned away goes before the one facing the camera. A bay is clad
            // only if its near frame is at or past C, so C = 4.5 starts the cladding at 5.
            sheet(p, cam, {0, fy, 0}, {0, fy + 1, 0}, {0, fy + 1, E}, {0, fy, E}, wallFace, wallRib, 5, false);
            sheet(p, cam, {W / 2, fy, R + 0.2}, {W / 2, fy + 1, R + 0.2}, {W, fy + 1, E + 0.2}, {W, fy, E + 0.2},
                  roofFace.darker(115), roofRib, 6, true);
            sheet(p, cam, {0, fy, E + 0.2}, {0, fy + 1, E + 0.2}, {W / 2, fy + 1, R + 0.2}, {W / 2, fy, R + 0.2},
                  roofFace, roofRib, 6, true);
        }
    }
    // A sectional door and a window band in the clad side wall.
    {
        // The x of -0.02 puts door and window just outside the wall plane. The door ends at C + 5
        // and the window starts at L - 5, so they stay apart only if the clad part is at least 10
        // long.
        const double d0 = C + 2.0, d1 = C + 5.0, dh = 3.0;
        const QPolygonF door = quad(cam, {-0.02, d0, 0}, {-0.02, d1, 0}, {-0.02, d1, dh}, {-0.02, d0, dh});
        p.setPen(QPen(QColor(70, 80, 104), 1.2));
        p.setBrush(QColor(236, 240, 248));
        p.drawPolygon(door);
        p.setPen(QPen(QColor(150, 160, 184), 0.8));
        // Five lines divide the door into six equal sections.
        for (int i = 1; i < 6; ++i) {
            const double z = dh * i / 6.0;
            p.drawLine(cam({-0.02, d0, z}), cam({-0.02, d1, z}));
        }
        const double w0 = L - 5.0, w1 = L - 1.0;
        const QPolygonF band = quad(cam, {-0.02, w0, 1.5}, {-0.02, w1, 1.5}, {-0.02, w1, 2.4}, {-0.02, w0, 2.4});
        QLinearGradient glass(band.boundingRect().topLeft(), band.boundingRect().bottomRight());
        glass.setColorAt(0, QColor(150, 200, 255));
        glass.setColorAt(1, QColor(40, 70, 140));
        p.setPen(QPen(QColor(230, 236, 248), 1.2));
        p.setBrush(glass);
        p.drawPolygon(band);
        // The band is 4 long, so three bars one unit apart make four panes.
        for (int i = 1; i < 4; ++i)
            p.drawLine(cam({-0.02, w0 + i, 1.5}), cam({-0.02, w0 + i, 2.4}));
    }
    // Ridge cap and eaves flashing along the clad part.
    member(p, cam, {W / 2, C, R + 0.22}, {W / 2, L, R + 0.22}, QColor(230, 236, 250), 2.0);
    // Lies at the height of the roof sheets' lower edge and hides the joint with the wall.
    member(p, cam, {0, C, E + 0.2}, {0, L, E + 0.2}, QColor(236, 240, 250), 1.6);
    // Wind bracing crosses in the first bay, as on every real frame.
    const QColor brace(255, 205, 90);
    // The crosses span y = 1 to 2, on the near wall and the near slope. Being painted last, they
    // would show on top of the sheets if the cladding began at 1 or before.
    member(p, cam, {0, 1, 0}, {0, 2, E}, brace, 1.0);
    member(p, cam, {0, 2, 0}, {0, 1, E}, brace, 1.0);
    member(p, cam, {0, 1, E}, {W / 2, 2, R}, brace, 0.9);
    member(p, cam, {0, 2, E}, {W / 2, 1, R}, brace, 0.9);
    p.restore();
}

} // namespace shellpics
