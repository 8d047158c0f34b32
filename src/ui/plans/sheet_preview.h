// What the plan documentation and joints frames need of the document preview: where a
// page goes, and which file the shared document picture was loaded from (empty when a
// work area drew it), so that a sheet already shown is not loaded again.
#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <string>

class QWidget;

namespace zwp::ui
{

struct SheetPreview {
    std::function<void(const QImage &picture, const QString &sourceFile)> show;
    std::function<QString()> shownFile;

    QString current() const { return shownFile ? shownFile() : QString(); }
};

// Loads a statics sheet or joint picture (a metafile at four times its size, or a
// bitmap), keeps it at one byte a pixel and shows it. A missing or unreadable file gives
// the missing-file box, shows nothing and returns false.
bool showSheetFile(QWidget *parent, const std::string &path, const SheetPreview &preview);

} // namespace zwp::ui
