/*
 * Passes Enter, Up and Down in a line edit to the shared decideKey, which says where the focus
 * goes and whether the key is used up; other keys are ordinary QLineEdit input.
 */
#include "setup/edit_field.h"

#include <QKeyEvent>

namespace zwp
{

EditField::EditField(QWidget *parent) : QLineEdit(parent) {}

void EditField::keyPressEvent(QKeyEvent *event)
{
    std::optional<EditKey> key;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        key = EditKey::Enter;
        break;
    case Qt::Key_Up:
        key = EditKey::Up;
        break;
    case Qt::Key_Down:
        key = EditKey::Down;
        break;
    default:
        break;
    }
    if (!key) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const KeyDecision d = decideKey(field_, *key, event->modifiers() & Qt::ShiftModifier, false);
    if (d.move == FocusMove::Next)
        focusNextChild();
    else if (d.move == FocusMove::Previous)
        focusPreviousChild();
    // Moving the focus does not by itself use up the key: an unconsumed one still reaches
    // QLineEdit.
    if (d.consumed)
        event->accept();
    else
        QLineEdit::keyPressEvent(event);
}

} // namespace zwp
