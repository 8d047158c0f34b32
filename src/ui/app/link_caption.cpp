/*
 * Paints captions onto blank pictures and makes them fit. setCaptionPicture picks a size, shortens
 * the text if needed and paints it through captionPicture and DrawLinkCaption. linkCaptionWidth
 * must use the same offsets and fonts as DrawLinkCaption, or the fit is measured wrongly.
 */
#include "ui/app/link_caption.h"

#include "screen/caption_fit.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

namespace zwp::ui
{

namespace
{

QFont captionFont(int size, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(size);
    font.setBold(bold);
    return font;
}

int firstLength(const QString &text)
{
    // The first character may be a surrogate pair (never in our texts, but cheap to keep whole).
    return text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1;
}

} // namespace

void DrawLinkCaption(QPainter &canvas, const QString &text, int size)
{
    if (text.isEmpty())
        return;
    const QFont font = captionFont(size, false);
    canvas.setPen(Qt::black);
    canvas.setBackgroundMode(Qt::TransparentMode);

    const int firstLen = firstLength(text);
    const QString first = text.left(firstLen);
    const QFont bold = captionFont(size, true);
    canvas.setFont(bold);
    const int ascent = QFontMetrics(bold).ascent();
    canvas.drawText(QPoint(2, 1 + ascent), first);
    canvas.drawText(QPoint(3, 1 + ascent), first);

    canvas.setFont(font);
    const QFontMetrics regular(font);
    // The rest starts after the regular width of the first character, not its bold width. With a
    // regular width of 11 it starts at x = 14.
    canvas.drawText(QPoint(regular.horizontalAdvance(first) + 3, 1 + regular.ascent()), text.mid(firstLen));
}

QPixmap captionPicture(const QPixmap &blank, const QString &text, int size)
{
    // The pixmap copy is shared until the painter opens on it and detaches it, so the blank stays
    // unpainted.
    QPixmap picture = blank;
    QPainter p(&picture);
    p.setRenderHint(QPainter::TextAntialiasing);
    DrawLinkCaption(p, text, size);
    return picture;
}

int linkCaptionWidth(const QString &text, int size)
{
    if (text.isEmpty())
        return 0;
    const int firstLen = firstLength(text);
    const QFontMetrics regular(captionFont(size, false));
    const int boldEnd = 3 + QFontMetrics(captionFont(size, true)).horizontalAdvance(text.left(firstLen));
    const int restEnd =
        regular.horizontalAdvance(text.left(firstLen)) + 3 + regular.horizontalAdvance(text.mid(firstLen));
    // For a one-character caption the bold part can reach further: bold width 12 ends at 15, while
    // regular width 11 with no rest ends at 14.
    return std::max(boldEnd, restEnd);
}

void setCaptionPicture(QLabel *label, const QPixmap &blank, const QString &text, int size, bool chevron)
{
    const int room = screen::captionRoom(blank.width(), chevron);
    const screen::CaptionFit fit =
        screen::fitCaption(size, size - 1, room, [&text](int s) { return linkCaptionWidth(text, s); });
    QString shown = text;
    if (fit.cut) {
        const QFontMetrics regular(captionFont(fit.size, false));
        // elidedText knows nothing of the 3-pixel offset or the bold first character, so a text
        // cut to `room` can still be too wide. Each pass cuts the full text again, one pixel
        // narrower, until the painted width fits or r reaches 0.
        for (int r = room; r > 0 && linkCaptionWidth(shown, fit.size) > room; --r)
            shown = regular.elidedText(text, Qt::ElideRight, r);
    }
    const QPixmap picture = captionPicture(blank, shown, fit.size);
    label->setPixmap(picture);
    label->resize(picture.size());
    label->setToolTip(shown == text ? QString() : text);
    label->setProperty("fullText", text);
    label->setProperty("shownText", shown);
    label->setProperty("captionSize", fit.size);
    label->setProperty("captionRoom", room);
}

} // namespace zwp::ui
