/*
 * Keeps a caption label in place above a number field. The label is a sibling of the field, not
 * its child, so the field's move, show, hide, font and parent changes each have to carry it along,
 * mostly through placeLabel().
 */
#include "ui/widgets/ext_numedit.h"

#include "controls/user_locale.h"

#include <QEvent>

namespace zwp::ui
{

TExtNumedit::TExtNumedit(const QString &caption, QWidget *parent)
    : TNumEdit(makeExtNumedit(caption.toStdString(), userNumberLocale()), parent), label_(new QLabel(caption, parent))
{
    label_->setBuddy(this);
    placeLabel();
}

TExtNumedit::~TExtNumedit()
{
    // The parent they share may have deleted the label first; the QPointer is null then.
    if (label_)
        label_->deleteLater();
}

void TExtNumedit::setCaption(const QString &caption)
{
    field_.EditLabel = caption.toStdString();
    label_->setText(caption);
    placeLabel();
}

void TExtNumedit::placeLabel()
{
    if (!label_)
        return;
    if (label_->parentWidget() != parentWidget())
        label_->setParent(parentWidget());
    label_->adjustSize();
    // A field at y 50 with a label 16 high and a spacing of 3 puts the label at y 31.
    label_->move(x(), y() - label_->height() - field_.LabelSpacing);
    label_->setVisible(!isHidden());
}

void TExtNumedit::moveEvent(QMoveEvent *event)
{
    TNumEdit::moveEvent(event);
    placeLabel();
}

void TExtNumedit::showEvent(QShowEvent *event)
{
    TNumEdit::showEvent(event);
    placeLabel();
}

void TExtNumedit::hideEvent(QHideEvent *event)
{
    TNumEdit::hideEvent(event);
    // A hide event also comes when just an ancestor is hidden; isHidden() is false then and the
    // label keeps its own state.
    if (label_ && isHidden())
        label_->hide();
}

void TExtNumedit::changeEvent(QEvent *event)
{
    TNumEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        placeLabel();
    if (event->type() == QEvent::EnabledChange && label_)
        label_->setEnabled(isEnabled());
}

bool TExtNumedit::event(QEvent *event)
{
    const bool done = TNumEdit::event(event);
    if (event->type() == QEvent::ParentChange)
        placeLabel();
    return done;
}

} // namespace zwp::ui
