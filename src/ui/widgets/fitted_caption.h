// Captions of buttons that keep a designed width: shortened with "…" where a language's
// text is longer, the full text then shown as the tooltip.
#pragma once

#include <QString>

class QAbstractButton;

namespace zwp::ui
{

// Sets `button`'s caption at its present width; the full text stays as property "fullText".
void setFittedCaption(QAbstractButton *button, const QString &text, Qt::TextElideMode mode = Qt::ElideRight);

} // namespace zwp::ui
