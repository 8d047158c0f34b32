#include "ui/app/toolkit_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstring>

namespace zwp::ui
{

namespace
{

// Qt 6 asks for the file type names of the file dialogs ("Folder", "Drive") under a context
// the translation files of the distribution do not have; they hold them under the file dialog's.
class ToolkitTranslator : public QTranslator
{
  public:
    QString translate(const char *context, const char *source, const char *disambiguation, int n) const override
    {
        QString text = QTranslator::translate(context, source, disambiguation, n);
        if (text.isEmpty() && context && std::strcmp(context, "QAbstractFileIconProvider") == 0)
            text = QTranslator::translate("QFileDialog", source, nullptr, n);
        return text;
    }
};

} // namespace

void installToolkitTexts(int language)
{
    static const char *codes[] = {"", "hu", "en", "ro", "cs", "ru", "hr", "pl"};
    static ToolkitTranslator translator;
    QCoreApplication::removeTranslator(&translator);
    if (language < 1 || language > 7)
        return;
    if (translator.load(QStringLiteral("qtbase_") + QString::fromLatin1(codes[language]),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator);
}

} // namespace zwp::ui
