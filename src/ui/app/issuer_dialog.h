// The issuer data dialog: the company name, address, telephone and fax that the price
// quotation prints. Shown at start only while one of them is missing; there is no way out
// until all four are filled and confirmed.
#pragma once

#include "screen/issuer_rules.h"

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;

namespace zwp::ui
{

class TNumEdit;

class TIssuerDialog : public QDialog
{
    Q_OBJECT
  public:
    explicit TIssuerDialog(QWidget *parent = nullptr);

    // Shows the dialog modally when a value is blank and returns the confirmed values;
    // returns nothing, without showing anything, when all four are filled.
    std::optional<screen::IssuerFields> run(const screen::IssuerFields &stored);
    // Puts the values into the fields and sets which ones can be typed in.
    void prepare(const screen::IssuerFields &stored);
    screen::IssuerFields values() const;

    void applyLanguage();

    QLabel *explanation = nullptr;
    std::array<QLabel *, 4> labels{};
    std::array<TNumEdit *, 4> fields{};
    QPushButton *next = nullptr;

    // A close attempt (the button, the close box, Escape); closes when the rules allow.
    void tryClose();

  protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;
};

} // namespace zwp::ui
