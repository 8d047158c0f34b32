/*
 * Adds a price-list box and two headed groups of fields to the shared document frame. Fields 0 to
 * 4 stand under the first heading and 5 to 11 under the second, an order that the constructor, the
 * captions and layoutSheet must share. Choosing a list goes to the session and is announced by a
 * signal, while refresh brings the session's choice back into the box.
 */
#include "ui/documents/quotation_frame.h"

#include "ui/widgets/ext_numedit.h"

#include "project/session.h"

#include <QComboBox>
#include <QLabel>

namespace zwp::ui
{

namespace
{

QString text(TextRow row) { return QString::fromStdString(Text(row)); }

QLabel *heading(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setStyleSheet(QStringLiteral("QLabel { color: #1c2a5c; font: bold 12px 'Liberation Sans';"
                                        " border-bottom: 1px solid #9aa8cf; padding-bottom: 2px; }"));
    return label;
}

} // namespace

Tajanlat::Tajanlat(QWidget *parent) : DocumentFrame(TextRow::QuotationTitle, PageForm::Quotation, parent)
{
    setObjectName(QStringLiteral("Tajanlat"));
    arcombo = new QComboBox(sheet());
    arcombo->setObjectName(QStringLiteral("arcombo"));
    // activated comes only from the user's choice, so the setCurrentIndex calls below do not
    // choose a price list again.
    connect(arcombo, &QComboBox::activated, this, &Tajanlat::arcomboChange);
    Label1 = heading(sheet(), "Label1");
    for (int i = 0; i < 5; ++i)
        addField(i < 4); // the issuer's data comes from the issuer dialog; the offer maker is typed
    Label8 = heading(sheet(), "Label8");
    for (int i = 0; i < 7; ++i)
        addField();
}

// The base bind is not virtual, so this one must be called on a Tajanlat for the box to be filled.
// The base call comes first because loadPriceLists needs the session.
void Tajanlat::bind(Session &session, Tprev &preview)
{
    DocumentFrame::bind(session, preview);
    loadPriceLists();
}

void Tajanlat::loadPriceLists()
{
    if (!session())
        return;
    const PriceBook &prices = session()->prices();
    arcombo->clear();
    for (const std::string &title : prices.priceListTitles)
        arcombo->addItem(QString::fromStdString(title));
    arcombo->setCurrentIndex(prices.selectedIndex);
}

void Tajanlat::refresh()
{
    DocumentFrame::refresh();
    // Only the selection is brought up to date here; the titles are read in bind.
    if (session() && arcombo->currentIndex() != session()->prices().selectedIndex)
        arcombo->setCurrentIndex(session()->prices().selectedIndex);
}

void Tajanlat::arcomboChange(int index)
{
    if (!session() || index < 0)
        return;
    // The list is chosen by its title, not by its position in the box.
    session()->choosePriceList(arcombo->itemText(index).toStdString());
    emit priceListChanged();
}

void Tajanlat::applyLanguage()
{
    Label1->setText(text(TextRow::OfferMaker));
    Label8->setText(text(TextRow::Customer));
    const TextRow captions[] = {TextRow::CompanyName, TextRow::Address,    TextRow::Telephone,  TextRow::Telefax,
                                TextRow::PersonName,  TextRow::PersonName, TextRow::Address,    TextRow::Telephone,
                                TextRow::Telefax,     TextRow::Email,      TextRow::ValidUntil, TextRow::Date};
    for (size_t i = 0; i < fields.size(); ++i)
        fields[i]->setCaption(text(captions[i]));
    DocumentFrame::applyLanguage();
}

int Tajanlat::layoutSheet(int top)
{
    arcombo->setGeometry(8, top, sheet()->width() - 16, arcombo->sizeHint().height());
    // bottom() is the box's last pixel row, so this leaves 11 free pixels above the heading.
    top = arcombo->geometry().bottom() + 12;
    top = placeHeading(Label1, top);
    for (int i = 0; i < 5; ++i)
        top = placeField(fields[i], top);
    top = placeHeading(Label8, top + 4);
    for (int i = 5; i < 12; ++i)
        top = placeField(fields[i], top);
    return top;
}

} // namespace zwp::ui
