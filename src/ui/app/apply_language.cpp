#include "ui/app/apply_language.h"

#include "ui/app/issuer_dialog.h"
#include "ui/app/link_caption.h"
#include "ui/app/main_window.h"
#include "ui/app/pictures.h"
#include "ui/app/toolkit_texts.h"
#include "ui/app/windows.h"
#include "ui/bom/grid_frame.h"
#include "ui/documents/order_frame.h"
#include "ui/documents/quotation_frame.h"
#include "ui/editing/frame2.h"
#include "ui/editing/frame3.h"
#include "ui/editing/module_dialog.h"
#include "ui/joints/joints_frame.h"
#include "ui/plans/plan_frame.h"
#include "ui/view3d/cam_form.h"

#include "lang/dictionary.h"
#include "lang/language.h"
#include "lang/texts.h"
#include "project/session.h"
#include "screen/navigation.h"

#include <QLabel>

namespace zwp::ui
{

namespace
{

QString text(TextRow row) { return QString::fromStdString(Text(row)); }

void paint(QLabel *label, const char *blank, const QString &caption, int size, bool chevron = true)
{
    setCaptionPicture(label, shellPicture(blank), caption, size, chevron);
}

} // namespace

void ApplyLanguage(Windows &w)
{
    // The language's dictionary and data directory.
    w.form1->session().setLanguage(languageIndex());
    // The character set of the language needs no step here: Qt's fonts are Unicode and
    // the fonts shipped with the program cover Latin and Cyrillic alike. Qt's own texts
    // follow the language instead.
    installToolkitTexts(languageIndex());

    w.formModul->applyLanguage();

    MainWindow &form1 = *w.form1;
    form1.csp->applyLanguage();
    form1.megrend->applyLanguage();
    form1.ajanlat1->applyLanguage();
    form1.stat->applyLanguage();
    w.camform->applyLanguage();
    form1.szerkesztes->frame3->applyLanguage();
    form1.szerkesztes->applyLanguage();
    form1.gridfr->applyLanguage();
    form1.applyLanguage();
    w.issuer->applyLanguage();

    // Caption pictures of the frames.
    paint(form1.szerkesztes->title, "title", text(TextRow::NavEdit), screen::kNavCaptionSize);
    const TextRow tabs[] = {TextRow::TabMainFeatures, TextRow::TabCladdings, TextRow::TabWallsOpenings};
    for (int i = 0; i < 3; ++i)
        paint(form1.szerkesztes->frame3->tabs[i], ("tab" + std::to_string(i + 1)).c_str(), text(tabs[i]),
              screen::kNavCaptionSize);
    const QString headings[] = {text(TextRow::NavSteelStructure), text(TextRow::NavCladdings),
                                QString::fromStdString(Translate("Ereszcsatorna"))};
    for (int i = 0; i < 3; ++i)
        paint(form1.gridfr->headings[i], ("heading" + std::to_string(i + 1)).c_str(), headings[i], 16, false);
}

} // namespace zwp::ui
