// Tajanlat: the price quotation's column: the price-list box, the issuer's and the
// customer's fields, the validity and the date, and the fill button.
#pragma once

#include "ui/documents/document_frame.h"

class QComboBox;
class QLabel;

namespace zwp::ui
{

class Tajanlat : public DocumentFrame
{
    Q_OBJECT
  public:
    explicit Tajanlat(QWidget *parent = nullptr);

    // The price-list box takes the session's lists and its choice.
    void bind(Session &session, Tprev &preview);
    void applyLanguage() override;
    void refresh() override;

    // arcomboChange: the chosen list prices the design again (a full recalculation).
    // The page is not filled again by itself.
    void arcomboChange(int index);

    QComboBox *arcombo; // the price-list titles
    QLabel *Label1;     // issuer heading
    QLabel *Label8;     // customer heading

  signals:
    // Another price list was chosen: the window's caption names it.
    void priceListChanged();

  protected:
    int layoutSheet(int top) override;

  private:
    void loadPriceLists();
};

} // namespace zwp::ui
