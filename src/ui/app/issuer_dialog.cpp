/*
 * Asks for four issuer values in a modal dialog and hands them back once they are complete and
 * confirmed. run() is the way in: it fills the fields through prepare(), blocks in exec() and
 * reads them back with values(). The button, the close box, Escape and Enter in the last field all
 * lead to tryClose(), which alone accepts the dialog. The captions stay empty until
 * applyLanguage() is called.
 */
#include "ui/app/issuer_dialog.h"

#include "ui/widgets/message_boxes.h"
#include "ui/widgets/numedit_widget.h"

#include "lang/texts.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zwp::ui
{

namespace
{
QString text(TextRow row) { return QString::fromStdString(Text(row)); }
} // namespace

TIssuerDialog::TIssuerDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("issuer"));
    setWindowTitle(QStringLiteral("Vartek-ZWPSoft"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    explanation = new QLabel(this);
    QFont bold = explanation->font();
    bold.setBold(true);
    explanation->setFont(bold);
    auto *form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight);
    for (int i = 0; i < 4; ++i) {
        labels[i] = new QLabel(this);
        fields[i] = new TNumEdit(this);
        fields[i]->setMinimumWidth(320);
        form->addRow(labels[i], fields[i]);
    }
    next = new QPushButton(this);
    connect(next, &QPushButton::clicked, this, &TIssuerDialog::tryClose);
    // Enter moves down the fields; in the last one it goes on, as the button does.
    fields[3]->setEnterMoves(false);
    connect(fields[3], &TNumEdit::enterPressed, this, &TIssuerDialog::tryClose);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(next);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addSpacing(6);
    layout->addLayout(form);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TIssuerDialog::applyLanguage()
{
    explanation->setText(text(TextRow::IssuerExplanation));
    const TextRow rows[] = {TextRow::IssuerCompanyName, TextRow::IssuerAddress, TextRow::IssuerTelephone,
                            TextRow::IssuerTelefax};
    for (int i = 0; i < 4; ++i)
        labels[i]->setText(text(rows[i]));
    next->setText(text(TextRow::Next));
}

void TIssuerDialog::prepare(const screen::IssuerFields &stored)
{
    // Which fields are locked is decided once from the stored values, so a field does not lock
    // while the user is filling it.
    const auto readOnly = screen::issuerReadOnly(stored);
    for (int i = 0; i < 4; ++i) {
        fields[i]->setFieldText(stored[i]);
        fields[i]->setReadOnly(readOnly[i]);
    }
}

screen::IssuerFields TIssuerDialog::values() const
{
    screen::IssuerFields v;
    for (int i = 0; i < 4; ++i)
        v[i] = fields[i]->fieldText();
    return v;
}

std::optional<screen::IssuerFields> TIssuerDialog::run(const screen::IssuerFields &stored)
{
    if (!screen::issuerDialogNeeded(stored))
        return std::nullopt;
    prepare(stored);
    fields[0]->setFocus();
    // The result of exec() needs no check, because the ways of closing all pass through
    // tryClose(), which ends the dialog only with accept().
    exec();
    return values();
}

void TIssuerDialog::tryClose()
{
    const auto v = values();
    if (screen::issuerCloseStep(v) == screen::IssuerClose::RefuseBlank) {
        errorBox(this, text(TextRow::FillAllFields));
        return;
    }
    // Answering No leaves the dialog open with the typed values untouched.
    if (questionBox(this, text(TextRow::DataCorrect), QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
        accept();
}

void TIssuerDialog::closeEvent(QCloseEvent *event)
{
    // The event is refused first, so the dialog stays open unless tryClose() accepts it.
    event->ignore();
    tryClose();
}

// QDialog turns Escape into reject(), which would otherwise close the dialog without the checks.
void TIssuerDialog::reject() { tryClose(); }

} // namespace zwp::ui
