#include "ui/app/link_caption.h"

#include <QFontMetrics>
#include <QPainter>

namespace zwp::ui
{

void DrawLinkCaption(QPainter &canvas, const QString &text, int size)
{
    if (text.isEmpty())
        return;
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(size);
    canvas.setPen(Qt::black);
    canvas.setBackgroundMode(Qt::TransparentMode);

    // The first character may be a surrogate pair (never in our texts, but cheap to keep whole).
    const int firstLen = text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1;
    const QString first = text.left(firstLen);
    QFont bold = font;
    bold.setBold(true);
    canvas.setFont(bold);
    const int ascent = QFontMetrics(bold).ascent();
    canvas.drawText(QPoint(2, 1 + ascent), first);
    canvas.drawText(QPoint(3, 1 + ascent), first);

    canvas.setFont(font);
    const QFontMetrics regular(font);
    canvas.drawText(QPoint(regular.horizontalAdvance(first) + 3, 1 + regular.ascent()), text.mid(firstLen));
}

QPixmap captionPicture(const QPixmap &blank, const QString &text, int size)
{
    QPixmap picture = blank;
    QPainter p(&picture);
    p.setRenderHint(QPainter::TextAntialiasing);
    DrawLinkCaption(p, text, size);
    return picture;
}

} // namespace zwp::ui
