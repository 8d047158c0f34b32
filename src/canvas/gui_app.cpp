#include "canvas/gui_app.h"

#include <QGuiApplication>

#include <clocale>
#include <memory>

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
    static std::unique_ptr<QGuiApplication> app = std::make_unique<QGuiApplication>(argc, argv);
    // Qt adopts the environment's locale for the C library too; numbers written by the
    // engine must keep the point whatever the user's language.
    std::setlocale(LC_NUMERIC, "C");
    return app.get();
}

} // namespace zwp
