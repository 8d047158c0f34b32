// The program's windows, created at start in a fixed order and destroyed in the reverse
// one at program end (the start screen then writes the dictionary).
#pragma once

#include <memory>

namespace zwp::ui
{

class MainWindow;
class Tcamform;
class Ttextform;
class Tstartpic;
class TIssuerDialog;
class Tabout;
class TFormModul;

struct Windows {
    std::unique_ptr<MainWindow> form1;
    std::unique_ptr<Tcamform> camform;
    std::unique_ptr<Ttextform> textform;
    std::unique_ptr<Tstartpic> startpic;
    std::unique_ptr<TIssuerDialog> issuer;
    std::unique_ptr<Tabout> about;
    std::unique_ptr<TFormModul> formModul;

    Windows();
    ~Windows();
};

// Main window, 3D settings, texture holder, start screen, issuer data, About box,
// wall-module dialog.
std::unique_ptr<Windows> createWindows();

} // namespace zwp::ui
