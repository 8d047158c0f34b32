/*
 * Sends each message through show(), which hands the request to the installed responder or else
 * runs a modal QMessageBox, and returns the button. The free functions build the request.
 * WidgetMessageBoxes translates the engine's strings, button sets and answers to Qt's and back, so
 * engine messages reach the same responder.
 */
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
    // Checked before the box is built, so an answered request opens no window.
    if (responder())
        return responder()(request);
    const QMessageBox::Icon icon = request.kind == BoxKind::Error         ? QMessageBox::Critical
                                   : request.kind == BoxKind::Information ? QMessageBox::Information
                                                                          : QMessageBox::Question;
    QMessageBox box(icon, QStringLiteral("Vartek-ZWPSoft"), request.text, request.buttons, parent);
    // Enter means Yes for a question and OK for the other kinds.
    box.setDefaultButton(request.kind == BoxKind::Question ? QMessageBox::Yes : QMessageBox::Ok);
    return QMessageBox::StandardButton(box.exec());
}

} // namespace

void setBoxResponder(BoxResponder r) { responder() = std::move(r); }

void errorBox(QWidget *parent, const QString &text) { show(parent, {BoxKind::Error, text, QMessageBox::Ok}); }

void informationBox(QWidget *parent, const QString &text)
{
    show(parent, {BoxKind::Information, text, QMessageBox::Ok});
}

QMessageBox::StandardButton questionBox(QWidget *parent, const QString &text, QMessageBox::StandardButtons buttons)
{
    return show(parent, {BoxKind::Question, text, buttons});
}

void WidgetMessageBoxes::error(const std::string &text) { errorBox(parent_, QString::fromStdString(text)); }

void WidgetMessageBoxes::information(const std::string &text) { informationBox(parent_, QString::fromStdString(text)); }

Answer WidgetMessageBoxes::question(const std::string &text, QuestionButtons buttons)
{
    const auto pressed =
        questionBox(parent_, QString::fromStdString(text),
                    buttons == QuestionButtons::YesNoCancel ? QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel
                                                            : QMessageBox::Yes | QMessageBox::No);
    // Whatever is neither Yes nor No counts as Cancel, even after a plain Yes/No question, for
    // instance when a responder returns some other button.
    return pressed == QMessageBox::Yes ? Answer::Yes : pressed == QMessageBox::No ? Answer::No : Answer::Cancel;
}

} // namespace zwp::ui
