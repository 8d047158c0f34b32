#include "ui/widgets/message_boxes.h"

#include <QApplication>

namespace zwp::ui
{

namespace
{

BoxResponder &responder()
{
    static BoxResponder r;
    return r;
}

QMessageBox::StandardButton show(QWidget *parent, const BoxRequest &request)
{
    if (responder())
        return responder()(request);
    QMessageBox box(request.kind == BoxKind::Error ? QMessageBox::Critical : QMessageBox::Question,
                    QStringLiteral("Vartek-ZWPSoft"), request.text, request.buttons, parent);
    box.setDefaultButton(request.kind == BoxKind::Error ? QMessageBox::Ok : QMessageBox::Yes);
    return QMessageBox::StandardButton(box.exec());
}

} // namespace

void setBoxResponder(BoxResponder r) { responder() = std::move(r); }

void errorBox(QWidget *parent, const QString &text) { show(parent, {BoxKind::Error, text, QMessageBox::Ok}); }

QMessageBox::StandardButton questionBox(QWidget *parent, const QString &text, QMessageBox::StandardButtons buttons)
{
    return show(parent, {BoxKind::Question, text, buttons});
}

} // namespace zwp::ui
