// The program's modal message boxes: an error box with OK and questions with Yes/No or
// Yes/No/Cancel. Tests (and a batch run) put a responder in front of them, which answers
// instead of a user and sees every text.
#pragma once

#include "base/message_boxes.h"

#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

namespace zwp::ui
{

enum class BoxKind { Error, Information, Question };

struct BoxRequest {
    BoxKind kind;
    QString text;
    QMessageBox::StandardButtons buttons;
};

// Returns the button pressed; installed for the lifetime of a test.
using BoxResponder = std::function<QMessageBox::StandardButton(const BoxRequest &)>;
void setBoxResponder(BoxResponder responder);

void errorBox(QWidget *parent, const QString &text);
void informationBox(QWidget *parent, const QString &text);
QMessageBox::StandardButton questionBox(QWidget *parent, const QString &text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No);

// The engine's message boxes shown as the program's modal boxes over `parent`.
class WidgetMessageBoxes : public MessageBoxes
{
  public:
    explicit WidgetMessageBoxes(QWidget *parent = nullptr) : parent_(parent) {}
    void setParent(QWidget *parent) { parent_ = parent; }

    void error(const std::string &text) override;
    void information(const std::string &text) override;
    Answer question(const std::string &text, QuestionButtons buttons) override;

  private:
    QWidget *parent_;
};

} // namespace zwp::ui
