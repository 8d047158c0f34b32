// The window tests need one QApplication for the whole test program.
#pragma once

#include <QApplication>

namespace zwp::test
{

inline QApplication *widgetsApp()
{
    static int argc = 1;
    static char name[] = "install_tests";
    static char *argv[] = {name, nullptr};
    static QApplication *app = qobject_cast<QApplication *>(QCoreApplication::instance())
                                   ? qobject_cast<QApplication *>(QCoreApplication::instance())
                                   : new QApplication(argc, argv);
    return app;
}

} // namespace zwp::test
