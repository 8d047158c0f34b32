// DrawLinkCaption: paints a caption onto a blank button picture (navigation, title, tabs,
// headings) in the chosen language.
#pragma once

#include <QPixmap>
#include <QString>

class QLabel;
class QPainter;

namespace zwp::ui
{

// Black, Arial of character height `size`; the first character bold, twice, one pixel
// apart, then the rest in regular style after it.
void DrawLinkCaption(QPainter &canvas, const QString &text, int size);

// A copy of the template with the caption painted on it.
QPixmap captionPicture(const QPixmap &blank, const QString &text, int size);

// How far from the picture's left edge the painted caption reaches.
int linkCaptionWidth(const QString &text, int size);

// Sets `label`'s picture: the template with the caption, set smaller by a pixel where it
// would not reach its end (the template's chevron, if `chevron`, else its margin), and
// where even that is too wide shortened with "…", the full text then being the tooltip.
// The label keeps the full text and the one painted as the properties "fullText" and
// "shownText", the character height as "captionSize" and the room as "captionRoom".
void setCaptionPicture(QLabel *label, const QPixmap &blank, const QString &text, int size, bool chevron);

} // namespace zwp::ui
