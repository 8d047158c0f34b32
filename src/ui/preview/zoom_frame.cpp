/*
 * Builds a row of tool buttons and ties them to a preview. The zoom buttons call the preview's
 * slots directly, while print and PDF export go through handlers here that read the page the
 * preview holds. In return the preview's viewChanged signal runs updateButtons, so the buttons are
 * enabled while there is a page and, for the zoom steps, while there is room to go further. Until
 * setPreview is called the buttons stay disabled.
 */
#include "ui/preview/zoom_frame.h"

#include "ui/preview/document_print.h"
#include "ui/preview/preview_frame.h"
#include "ui/preview/tool_icons.h"
#include "ui/widgets/file_dialogs.h"
#include "ui/widgets/message_boxes.h"

#include "lang/dictionary.h"

#include <QToolButton>

namespace zwp::ui
{

namespace
{

QString translated(const char *hungarian) { return QString::fromStdString(Translate(hungarian)); }

constexpr int kButtonSize = 34;
constexpr int kButtonStep = 36;
constexpr int kButtonLeft = 6;
constexpr int kButtonTop = 8;

} // namespace

Tzoomfr::Tzoomfr(QWidget *parent) : WorkArea(parent)
{
    setObjectName(QStringLiteral("Tzoomfr"));
    setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    setStyleSheet(QStringLiteral(
        "zwp--ui--Tzoomfr { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #dfe5f3);"
        " border: 1px solid #9aa8cf; }"
        "QToolButton { border: 1px solid transparent; border-radius: 4px; background: transparent; }"
        "QToolButton:hover { border-color: #6b95ff; background: #e8efff; }"
        "QToolButton:pressed { background: #c9d8ff; }"
        "QToolButton:disabled { background: transparent; }"));
    // Both arrays are indexed by the Button enum and must keep its order; a new button needs an
    // entry in each of them and in the tips of applyLanguage.
    const DocumentTool tools[] = {DocumentTool::ZoomOut,  DocumentTool::ZoomIn,     DocumentTool::Fill,
                                  DocumentTool::Fit,      DocumentTool::ActualSize, DocumentTool::Print,
                                  DocumentTool::ExportPdf};
    const char *names[] = {"zoomOut", "zoomIn", "fill", "fit", "actualSize", "print", "exportPdf"};
    for (int i = 0; i < ButtonCount; ++i) {
        auto *b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(names[i]));
        b->setIcon(documentToolIcon(tools[i]));
        b->setIconSize(QSize(24, 24));
        b->setAutoRaise(true);
        b->setCursor(Qt::PointingHandCursor);
        // A width of 34 at a step of 36 leaves 2 pixels between neighbours: the first button
        // starts at x 6, the second at 42. Print has index 5, so it lands on 186 and is then moved
        // to 190.
        b->setGeometry(kButtonLeft + i * kButtonStep, kButtonTop, kButtonSize, kButtonSize);
        buttons[i] = b;
    }
    // Print and export stand apart from the zoom buttons.
    for (int i = Print; i < ButtonCount; ++i)
        buttons[i]->move(buttons[i]->x() + 4, kButtonTop);
    connect(buttons[Print], &QToolButton::clicked, this, &Tzoomfr::printClick);
    connect(buttons[ExportPdf], &QToolButton::clicked, this, &Tzoomfr::exportPdfClick);
    updateButtons();
}

void Tzoomfr::setPreview(Tprev *preview)
{
    preview_ = preview;
    // Connections add up in Qt, so a second call with the same preview would make one click act
    // twice; this is to be called once.
    connect(buttons[ZoomOut], &QToolButton::clicked, preview, &Tprev::zoomOut);
    connect(buttons[ZoomIn], &QToolButton::clicked, preview, &Tprev::zoomIn);
    connect(buttons[Fill], &QToolButton::clicked, preview, &Tprev::fill);
    connect(buttons[Fit], &QToolButton::clicked, preview, &Tprev::fit);
    connect(buttons[ActualSize], &QToolButton::clicked, preview, &Tprev::actualSize);
    connect(preview, &Tprev::viewChanged, this, &Tzoomfr::updateButtons);
    updateButtons();
}

void Tzoomfr::applyLanguage()
{
    const char *tips[] = {"Kicsinyítés",         "Nagyítás", "Kitöltés", "Egész oldal", "Eredeti méret", "Nyomtatás…",
                          "Mentés PDF formában…"};
    for (int i = 0; i < ButtonCount; ++i)
        buttons[i]->setToolTip(translated(tips[i]));
}

void Tzoomfr::updateButtons()
{
    const bool shown = preview_ && !preview_->document().empty();
    // The preview's view is asked for only when a page is there; otherwise the default value
    // stands in and shown keeps the buttons off.
    const screen::PreviewView v = shown ? preview_->view() : screen::PreviewView{};
    buttons[ZoomOut]->setEnabled(shown && v.zoomOutEnabled);
    buttons[ZoomIn]->setEnabled(shown && v.zoomInEnabled);
    for (int i : {Fill, Fit, ActualSize, Print, ExportPdf})
        buttons[i]->setEnabled(shown);
}

void Tzoomfr::printClick()
{
    // An empty page is left to printDocument, which returns without printing.
    if (preview_)
        printDocument(this, preview_->document());
}

void Tzoomfr::exportPdfClick()
{
    // The button is disabled without a page, but this method is public and can be called directly,
    // so it checks again.
    if (!preview_ || preview_->document().empty())
        return;
    const DocumentPage &page = preview_->document();
    const QString name = askSaveFile(this, translated("Mentés PDF formában…"), page.title + QStringLiteral(".pdf"),
                                     translated("PDF dokumentum (*.pdf)"));
    if (name.isEmpty())
        return;
    if (!exportDocumentPdf(page, name.toStdString()))
        errorBox(this, translated("A fájl nem írható: ") + name);
}

} // namespace zwp::ui
