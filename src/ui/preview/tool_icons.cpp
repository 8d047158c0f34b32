/*
 * Draws the tool bar icons on a grid of 24 by 24 units and returns each as a QIcon with a normal
 * and a double-density pixmap. documentToolIcon prepares the pixmap and the scaling, draw chooses
 * the picture for the tool, and small helpers supply the shapes. Helpers such as sheet leave their
 * pen and brush set in the painter, so a step that follows one must set its own.
 */
#include "ui/preview/tool_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace zwp::ui
{

namespace
{

const QColor kInk(28, 42, 92);
const QColor kAccent(58, 100, 216);

// A magnifying glass with a sign in its lens.
void magnifier(QPainter &p, bool plus)
{
    p.setPen(QPen(kInk, 2.2));
    p.setBrush(QColor(230, 238, 255));
    p.drawEllipse(QPointF(10, 10), 7, 7);
    p.setPen(QPen(kInk, 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(15.5, 15.5), QPointF(21, 21));
    p.setPen(QPen(kAccent, 2.2, Qt::SolidLine, Qt::RoundCap));
    // The level bar alone is the minus sign; the upright one crosses it at the lens centre (10,
    // 10) to make a plus.
    p.drawLine(QPointF(6.5, 10), QPointF(13.5, 10));
    if (plus)
        p.drawLine(QPointF(10, 6.5), QPointF(10, 13.5));
}

void sheet(QPainter &p, const QRectF &r)
{
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(Qt::white);
    p.drawRect(r);
}

void arrowHead(QPainter &p, QPointF tip, QPointF dir)
{
    // The direction turned by a quarter, so that the base lies across it. dir must have length one
    // for a head 4 long and 6 wide: tip (12, 5.5) with dir (0, -1) gives side (1, 0) and base
    // corners (15, 9.5) and (9, 9.5).
    const QPointF side(-dir.y(), dir.x());
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip - dir * 4 + side * 3);
    head.lineTo(tip - dir * 4 - side * 3);
    head.closeSubpath();
    p.fillPath(head, kAccent);
}

void draw(QPainter &p, DocumentTool tool)
{
    switch (tool) {
    case DocumentTool::ZoomOut:
        magnifier(p, false);
        break;
    case DocumentTool::ZoomIn:
        magnifier(p, true);
        break;
    case DocumentTool::Fill: {
        sheet(p, QRectF(4.5, 4.5, 15, 15));
        p.setPen(QPen(kAccent, 1.6));
        p.drawLine(QPointF(12, 8), QPointF(12, 16));
        p.drawLine(QPointF(8, 12), QPointF(16, 12));
        arrowHead(p, {12, 5.5}, {0, -1});
        arrowHead(p, {12, 18.5}, {0, 1});
        arrowHead(p, {5.5, 12}, {-1, 0});
        arrowHead(p, {18.5, 12}, {1, 0});
        break;
    }
    case DocumentTool::Fit:
        p.setPen(QPen(kInk, 1.2, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(2.5, 2.5, 19, 19));
        sheet(p, QRectF(7.5, 4.5, 9, 15));
        p.setPen(QPen(kAccent, 1.2));
        for (double y : {8.0, 11.0, 14.0})
            p.drawLine(QPointF(9.5, y), QPointF(14.5, y));
        break;
    case DocumentTool::ActualSize: {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(11);
        f.setBold(true);
        p.setFont(f);
        p.setPen(kInk);
        p.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter, QStringLiteral("1:1"));
        p.setPen(QPen(kAccent, 1.5));
        p.drawLine(QPointF(3, 19.5), QPointF(21, 19.5));
        break;
    }
    case DocumentTool::Print:
        sheet(p, QRectF(7.5, 2.5, 9, 7));
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(QColor(200, 210, 235));
        p.drawRoundedRect(QRectF(2.5, 9.5, 19, 8), 1.5, 1.5);
        // Drawn after the printer's body, so that the lower sheet covers its front edge.
        sheet(p, QRectF(6.5, 14.5, 11, 7));
        p.fillRect(QRectF(17, 11.5, 2, 2), kAccent);
        break;
    case DocumentTool::ExportPdf: {
        QPainterPath page;
        page.moveTo(5.5, 2.5);
        page.lineTo(14.5, 2.5);
        page.lineTo(18.5, 6.5);
        page.lineTo(18.5, 21.5);
        page.lineTo(5.5, 21.5);
        page.closeSubpath();
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(Qt::white);
        p.drawPath(page);
        p.fillRect(QRectF(2, 11, 20, 8), QColor(200, 40, 40));
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(8);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(2, 11, 20, 8), Qt::AlignCenter, QStringLiteral("PDF"));
        break;
    }
    }
}

} // namespace

QIcon documentToolIcon(DocumentTool tool, int size)
{
    QIcon icon;
    for (int scale : {1, 2}) {
        // With size 24 the two pixmaps are 24 and 48 pixels wide, and the painter scales the grid
        // by 1 and by 2.
        QPixmap pm(size * scale, size * scale);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(size * scale / 24.0, size * scale / 24.0);
        draw(p, tool);
        p.end();
        // Set after painting has ended: a painter opened on a pixmap that already had the ratio
        // would apply it on top of the scale above.
        pm.setDevicePixelRatio(scale);
        icon.addPixmap(pm);
    }
    return icon;
}

} // namespace zwp::ui
