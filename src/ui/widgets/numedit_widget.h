// TNumEdit: the single-line field of every form, a text field or a number field. The field
// logic (parsing, limits, formatting, keys) is zwp::NumEdit; this widget forwards typing,
// leaving and keys to it and shows its error texts in error boxes.
#pragma once

#include "controls/numedit.h"

#include <QLineEdit>

namespace zwp::ui
{

class TNumEdit : public QLineEdit
{
    Q_OBJECT
  public:
    explicit TNumEdit(QWidget *parent = nullptr);

    const NumEdit &field() const { return field_; }

    void setKind(TEditKind kind);
    // Shows the refusal in an error box when the value is out of range; returns whether it took.
    bool setValue(long double value);
    long double value() const { return field_.Value; }
    void setPrecision(int16_t precision);
    void setLanguage(TLanguage language);
    void setLimits(TCompare lower, long double lowerValue, TCompare higher, long double higherValue);
    void setGrouping(bool on);
    void setMeasure(const std::string &measure);
    void setEnterMoves(bool on) { field_.EnterMoves = on; }
    void setArrowsMoves(bool on) { field_.ArrowsMoves = on; }
    void setNumberLocale(const NumberLocale &locale);
    // The field's text (UTF-8); for a text field what the user typed.
    std::string fieldText() const { return text().toStdString(); }
    void setFieldText(const std::string &text);

  signals:
    void enterPressed();
    void upPressed();
    void downPressed();
    void sUpPressed();
    void sDownPressed();
    // Focus left the field after it was read and rewritten: the form's own exit handlers.
    void exited();

  protected:
    explicit TNumEdit(NumEdit field, QWidget *parent);
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

    void showField(); // puts the field's text into the widget
    NumEdit field_;
};

} // namespace zwp::ui
