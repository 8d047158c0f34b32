// TExtNumedit: the field with its caption label attached (above it, 3 pixels apart). The
// label follows the field when it moves, hides or changes parent.
#pragma once

#include "ui/widgets/numedit_widget.h"

#include <QLabel>
#include <QPointer>

namespace zwp::ui
{

class TExtNumedit : public TNumEdit
{
    Q_OBJECT
  public:
    explicit TExtNumedit(const QString &caption = {}, QWidget *parent = nullptr);
    ~TExtNumedit() override;

    QLabel *editLabel() const { return label_; }
    void setCaption(const QString &caption);
    QString caption() const { return label_->text(); }

  protected:
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;

  private:
    void placeLabel();
    QPointer<QLabel> label_;
};

} // namespace zwp::ui
