// The program's open and save dialogs. Tests put a responder in front of them that picks
// a file (or cancels, with an empty name) instead of a user.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace zwp::ui
{

struct FileRequest {
    bool save;
    QString title;
    QString initialName;
    QString filter;
};

using FileResponder = std::function<QString(const FileRequest &)>;
void setFileResponder(FileResponder responder);

// The chosen file, empty when cancelled. The save dialog asks before replacing a file.
QString askOpenFile(QWidget *parent, const QString &title, const QString &initialName, const QString &filter);
QString askSaveFile(QWidget *parent, const QString &title, const QString &initialName, const QString &filter);

} // namespace zwp::ui
