/*
 * Builds the windows into one owning struct, the main window first because four of the others are
 * constructed with its pointer.
 */
#include "ui/app/windows.h"

#include "ui/app/about_box.h"
#include "ui/app/issuer_dialog.h"
#include "ui/app/main_window.h"
#include "ui/app/start_screen.h"
#include "ui/editing/module_dialog.h"
#include "ui/view3d/cam_form.h"
#include "ui/view3d/texture_holder.h"

namespace zwp::ui
{

// Defined here, where the window classes are complete: unique_ptr needs the full type to delete
// its object.
Windows::Windows() = default;
Windows::~Windows() = default;

std::unique_ptr<Windows> createWindows()
{
    auto w = std::make_unique<Windows>();
    w->form1 = std::make_unique<MainWindow>();
    w->camform = std::make_unique<Tcamform>(w->form1.get());
    w->textform = std::make_unique<Ttextform>();
    w->startpic = std::make_unique<Tstartpic>();
    w->issuer = std::make_unique<TIssuerDialog>(w->form1.get());
    w->about = std::make_unique<Tabout>(w->form1.get());
    w->formModul = std::make_unique<TFormModul>(w->form1.get());
    w->form1->setWindows(w.get());
    return w;
}

} // namespace zwp::ui
