/*
 * Builds a fixed-size modal dialog with a picture, a read-only text and an OK button that accepts
 * it. The constructor makes and lays out everything once, and showEvent puts the dialog in the
 * middle of the primary screen each time it is shown.
 */
#include "ui/app/about_box.h"

#include "ui/app/pictures.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace zwp::ui
{

Tabout::Tabout(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("about"));
    setWindowTitle(QStringLiteral("About"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);

    auto *mark = new QLabel(this);
    mark->setPixmap(shellPicture("icon"));
    mark->setAlignment(Qt::AlignTop);
    memo = new QPlainTextEdit(this);
    memo->setReadOnly(true);
    memo->setPlainText(QStringLiteral("Vartek-ZWPSoft v2.0\n"
                                      "****************************************\n"
                                      "Fordítás időpontja/Compiled:\n"
                                      "2005.03.06."));
    memo->setFixedSize(300, 96);
    ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    ok->setAutoDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *row = new QHBoxLayout;
    row->addWidget(mark);
    row->addWidget(memo);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);
    // The layout holds the dialog at its size hint, which follows from the fixed memo size.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void Tabout::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // QDialog's own handler may place the dialog by its parent, so this move comes after it. On a
    // 1920x1080 screen at the origin, a 400x150 dialog goes to (959 - 199, 539 - 74) = (760, 465).
    if (const QScreen *screen = QApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

} // namespace zwp::ui
