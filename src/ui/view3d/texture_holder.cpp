/*
 * Builds a plain child widget with the object name textform.
 */
#include "ui/view3d/texture_holder.h"

namespace zwp::ui
{

Ttextform::Ttextform(QWidget *parent) : QWidget(parent) { setObjectName(QStringLiteral("textform")); }

} // namespace zwp::ui
