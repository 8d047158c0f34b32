// VartekZWPSoft2: the desktop configurator.
#include "ui/app/apply_language.h"
#include "ui/app/main_window.h"
#include "ui/app/start_screen.h"
#include "ui/app/startup_trace.h"
#include "ui/app/windows.h"

#include <QApplication>

#include <clocale>

int main(int argc, char **argv)
{
    zwp::ui::traceStartup("main");
    QApplication app(argc, argv);
    // Qt adopts the environment's locale for the C library; numbers written by the engine
    // must keep the point whatever the user's language.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("VartekZWPSoft2"));

    auto windows = zwp::ui::createWindows();
    zwp::ui::traceStartup("windows-created");
    windows->startpic->setApplyLanguage([&windows] { zwp::ui::ApplyLanguage(*windows); });
    windows->form1->show();
    const int rc = QApplication::exec();
    windows.reset();
    return rc;
}
