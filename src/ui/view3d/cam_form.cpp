#include "ui/view3d/cam_form.h"

#include "lang/language.h"
#include "lang/texts.h"

namespace zwp::ui
{

Tcamform::Tcamform(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("camform"));
    create();
}

void Tcamform::create() {}

void Tcamform::applyLanguage()
{
    setWindowTitle(QString::fromStdString(Text(TextRow::Settings3D)));
    create();
}

} // namespace zwp::ui
