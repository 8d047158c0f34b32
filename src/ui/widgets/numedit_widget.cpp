/*
 * Joins a QLineEdit to the NumEdit that holds its text and value. Typing goes straight into
 * field_.Text; in the other direction the setters change the field and showField() copies its text
 * to the widget. Leaving the field runs leaveField(), and decideKey() judges Enter and the arrows,
 * while this class carries out the focus move and the signal.
 */
#include "ui/widgets/numedit_widget.h"

#include "ui/widgets/message_boxes.h"

#include "controls/user_locale.h"

#include <QKeyEvent>
#include <QMetaMethod>

namespace zwp::ui
{

TNumEdit::TNumEdit(QWidget *parent) : TNumEdit(NumEdit{}, parent) {}

TNumEdit::TNumEdit(NumEdit field, QWidget *parent) : QLineEdit(parent), field_(std::move(field))
{
    field_.locale = userNumberLocale();
    // textEdited comes from the user's changes and not from setText(), so showField() does not
    // feed back into the field.
    connect(this, &QLineEdit::textEdited, this, [this](const QString &t) { field_.Text = t.toStdString(); });
    showField();
}

void TNumEdit::showField()
{
    const QString t = QString::fromStdString(field_.Text);
    // setText() would move the cursor and drop the selection and undo history, so an equal text is
    // left alone.
    if (t != text())
        setText(t);
}

void TNumEdit::setKind(TEditKind kind)
{
    zwp::setKind(field_, kind);
    showField();
}

bool TNumEdit::setValue(long double value)
{
    // On a refusal the shown text stays as it was.
    if (auto error = zwp::setValue(field_, value)) {
        errorBox(this, QString::fromStdString(*error));
        return false;
    }
    showField();
    return true;
}

void TNumEdit::setPrecision(int16_t precision)
{
    zwp::setPrecision(field_, precision);
    showField();
}

void TNumEdit::setLanguage(TLanguage language)
{
    zwp::setLanguage(field_, language);
    showField();
}

void TNumEdit::setLimits(TCompare lower, long double lowerValue, TCompare higher, long double higherValue)
{
    zwp::setCheckLower(field_, lower);
    zwp::setCheckHigher(field_, higher);
    field_.LowerValue = lowerValue;
    field_.HigherValue = higherValue;
}

void TNumEdit::setGrouping(bool on)
{
    field_.Grouping = on;
    reformat(field_);
    showField();
}

void TNumEdit::setMeasure(const std::string &measure)
{
    field_.Measure = measure;
    reformat(field_);
    showField();
}

void TNumEdit::setNumberLocale(const NumberLocale &locale)
{
    field_.locale = locale;
    reformat(field_);
    showField();
}

void TNumEdit::setFieldText(const std::string &text)
{
    field_.Text = text;
    showField();
}

void TNumEdit::keyPressEvent(QKeyEvent *event)
{
    EditKey key;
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
        QLineEdit::keyPressEvent(event);
        return;
    }
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    // The decision also takes in whether anything is connected to enterPressed.
    const bool enterAssigned = isSignalConnected(QMetaMethod::fromSignal(&TNumEdit::enterPressed));
    const KeyDecision d = decideKey(field_, key, shift, enterAssigned);
    // The focus moves before the signal goes out, so when the field does lose it, focusOutEvent()
    // has already run and the slots see the rewritten text.
    if (d.move != FocusMove::None)
        focusNextPrevChild(d.move == FocusMove::Next);
    switch (d.event) {
    case FieldEvent::OnEnterPressed:
        emit enterPressed();
        break;
    case FieldEvent::OnUpPressed:
        emit upPressed();
        break;
    case FieldEvent::OnDownPressed:
        emit downPressed();
        break;
    case FieldEvent::OnSUpPressed:
        emit sUpPressed();
        break;
    case FieldEvent::OnSDownPressed:
        emit sDownPressed();
        break;
    case FieldEvent::None:
        break;
    }
    if (d.consumed)
        event->accept();
    else
        QLineEdit::keyPressEvent(event);
}

void TNumEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Read again from the widget, since a text put in by setText() did not pass through
    // textEdited.
    field_.Text = text().toStdString();
    const auto error = leaveField(field_);
    // The rewritten text is on show before the error box opens; exited() comes last, after an
    // error too.
    showField();
    if (error)
        errorBox(this, QString::fromStdString(*error));
    emit exited();
}

} // namespace zwp::ui
