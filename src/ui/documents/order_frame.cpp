/*
 * Supplies the order form's nine fields, their captions and a plain top-to-bottom stacking to the
 * shared document frame.
 */
#include "ui/documents/order_frame.h"

#include "ui/widgets/ext_numedit.h"

namespace zwp::ui
{

Tmegrend::Tmegrend(QWidget *parent) : DocumentFrame(TextRow::OrderTitle, PageForm::Order, parent)
{
    setObjectName(QStringLiteral("Tmegrend"));
    for (int i = 0; i < 9; ++i)
        addField();
}

void Tmegrend::applyLanguage()
{
    // Captions are matched to fields by position, so this list must keep the order and number of
    // the fields added in the constructor.
    const TextRow captions[] = {
        TextRow::CustomerNameCode, TextRow::CustomerAddress, TextRow::PhoneFax, TextRow::DeliveryAddress,
        TextRow::ContactPerson,    TextRow::Email,           TextRow::Date,     TextRow::ValidUntil,
        TextRow::IssuedBy};
    for (size_t i = 0; i < fields.size(); ++i)
        fields[i]->setCaption(QString::fromStdString(Text(captions[i])));
    DocumentFrame::applyLanguage();
}

int Tmegrend::layoutSheet(int top)
{
    for (auto *field : fields)
        top = placeField(field, top);
    return top;
}

} // namespace zwp::ui
