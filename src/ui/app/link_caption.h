// DrawLinkCaption: paints a caption onto a blank button picture (navigation, title, tabs,
// headings) in the chosen language.
#pragma once

#include <QPixmap>
#include <QString>

class QPainter;

namespace zwp::ui
{

// Black, Arial of character height `size`; the first character bold, twice, one pixel
// apart, then the rest in regular style after it.
void DrawLinkCaption(QPainter &canvas, const QString &text, int size);

// A copy of the template with the caption painted on it.
QPixmap captionPicture(const QPixmap &blank, const QString &text, int size);

} // namespace zwp::ui
