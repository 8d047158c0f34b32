// The program's modal message boxes: an error box with OK and questions with Yes/No or
// Yes/No/Cancel. Tests (and a batch run) put a responder in front of them, which answers
// instead of a user and sees every text.
#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

namespace zwp::ui
{

enum class BoxKind { Error, Question };

struct BoxRequest {
    BoxKind kind;
    QString text;
    QMessageBox::StandardButtons buttons;
};

// Returns the button pressed; installed for the lifetime of a test.
using BoxResponder = std::function<QMessageBox::StandardButton(const BoxRequest &)>;
void setBoxResponder(BoxResponder responder);

void errorBox(QWidget *parent, const QString &text);
QMessageBox::StandardButton questionBox(QWidget *parent, const QString &text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No);

} // namespace zwp::ui
