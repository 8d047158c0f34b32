// setup: installs the program from the distribution folder it stands in.
#include "base/paths.h"
#include "install/install_env.h"
#include "setup/message_box.h"
#include "setup/setup_options.h"
#include "setup/setup_window.h"
#include "setup/unattended_setup.h"

#include <QApplication>

#include <algorithm>
#include <iostream>

// Runs the installation on one of two paths, chosen by a plain search for --unattended before the
// options are parsed. The unattended path ends with the installer's own result, the other opens
// the window and ends with the event loop's. On both, a parse that yields no options prints its
// message and ends with the code it set.
int main(int argc, char **argv)
{
    using namespace zwp;
    std::vector<std::string> args(argv, argv + argc);
    std::string message;
    int exitCode = 0;
    // The unattended installer needs no display, so it runs before any Qt application exists.
    if (std::find(args.begin(), args.end(), "--unattended") != args.end()) {
        std::optional<SetupOptions> options = parseSetupOptions(args, &message, &exitCode);
        if (!options) {
            std::cerr << message;
            return exitCode;
        }
        return runUnattendedSetup(*options, installEnvFromProcess(), std::cout, std::cerr);
    }

    QApplication app(argc, argv);
    // QApplication takes Qt's own options, such as -style, out of the arguments; the parser does
    // not know them, so it gets the remaining list.
    args.clear();
    for (const QString &a : QCoreApplication::arguments())
        args.push_back(a.toStdString());
    std::optional<SetupOptions> options = parseSetupOptions(args, &message, &exitCode);
    if (!options) {
        std::cerr << message;
        return exitCode;
    }
    QApplication::setFont(QFont("Liberation Sans", 9));
    useHungarianDialogTexts();
    SetupWindow window(installEnvFromProcess(), installSources(options->source.value_or(executableDir())));
    // The constructor has already filled in the defaults; a given option overwrites them.
    if (options->target)
        window.setTarget(*options->target);
    if (options->group)
        window.setGroup(*options->group);
    window.show();
    return app.exec();
}
