#include "canvas/qt/gui_app.h"

#include <QGuiApplication>

#include <clocale>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace zwp
{

QGuiApplication *ensureGuiApplication()
{
    if (QCoreApplication *existing = QCoreApplication::instance())
        return qobject_cast<QGuiApplication *>(existing);

    static int argc = 1;
    static char name[] = "zwp";
    static char *argv[] = {name, nullptr};
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Batch runs (CI, cron) have no session runtime directory; give Qt the one it would
    // pick itself so it does not warn on every command.
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
        const std::string dir = "/tmp/runtime-" + std::to_string(::getuid());
        struct stat st {
        };
        if (::mkdir(dir.c_str(), 0700) == 0 ||
            (::stat(dir.c_str(), &st) == 0 && st.st_uid == ::getuid() && (st.st_mode & 0777) == 0700))
            qputenv("XDG_RUNTIME_DIR", dir.c_str());
    }
    static std::unique_ptr<QGuiApplication> app = std::make_unique<QGuiApplication>(argc, argv);
    // Qt adopts the environment's locale for the C library too; numbers written by the
    // engine must keep the point whatever the user's language.
    std::setlocale(LC_NUMERIC, "C");
    return app.get();
}

} // namespace zwp
