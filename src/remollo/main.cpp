// remollo: removes an installation, given the path of its uninstall.dat.
#include "install/install_env.h"
#include "remollo/remollo_window.h"
#include "remollo/unattended_remollo.h"
#include "setup/message_box.h"

#include <QApplication>
#include <QScreen>

#include <cstring>
#include <iostream>

int main(int argc, char **argv)
{
    using namespace zwp;
    // Handled before QApplication is created, so the unattended run needs no display.
    if (argc >= 2 && std::strcmp(argv[1], "--unattended") == 0) {
        // Exactly program, switch and path; a wrong count returns 2, which keeps it apart from a
        // failed removal's 1.
        if (argc != 3) {
            std::cerr << "usage: remollo --unattended PATH/uninstall.dat\n";
            return 2;
        }
        return runUnattendedRemollo(argv[2], installEnvFromProcess(), std::cout, std::cerr);
    }
    QApplication app(argc, argv);
    useHungarianDialogTexts();
    // Read after QApplication has taken out the options meant for Qt, so the first one left is the
    // list path.
    const QStringList args = QCoreApplication::arguments();
    RemolloWindow window(installEnvFromProcess(), args.size() > 1 ? args[1].toStdString() : std::string());
    // Also maximised where no window manager does it.
    window.setGeometry(window.screen()->availableGeometry());
    window.showMaximized();
    return app.exec();
}
