/*
 * Shows a modal message box with Hungarian captions and returns the chosen button; a separate call
 * loads Qt's own Hungarian texts for the whole application. Both need an existing QApplication.
 */
#include "setup/message_box.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTranslator>

namespace zwp
{

QMessageBox::StandardButton messageBox(QWidget *parent, const char *caption, QMessageBox::Icon icon,
                                       const std::string &text, QMessageBox::StandardButtons buttons,
                                       QMessageBox::StandardButton preferred)
{
    QMessageBox box(icon, QString::fromUtf8(caption), QString::fromStdString(text), buttons, parent);
    const std::pair<QMessageBox::StandardButton, const char *> captions[] = {
        {QMessageBox::Yes, "&Igen"},    {QMessageBox::No, "&Nem"}, {QMessageBox::Retry, "Ú&jra"},
        {QMessageBox::Cancel, "Mégse"}, {QMessageBox::Ok, "OK"},
    };
    // button() gives null for a button the box does not have, so one table serves boxes with
    // different buttons.
    for (const auto &[which, text] : captions)
        if (QAbstractButton *b = box.button(which))
            b->setText(QString::fromUtf8(text));
    box.setDefaultButton(preferred);
    // Override cursors form a stack: the arrow covers an hourglass set by the caller, and the
    // restore takes off just the arrow.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const auto answer = QMessageBox::StandardButton(box.exec());
    QApplication::restoreOverrideCursor();
    return answer;
}

void useHungarianDialogTexts()
{
    auto *translator = new QTranslator(qApp);
    // If the file does not load, nothing is installed and Qt's texts stay as they are.
    if (translator->load(QStringLiteral("qtbase_hu"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}

} // namespace zwp
