// Tform1: the main window. It hosts every work area in the 3D panel, runs the navigation,
// the File button with its drop-down panels and popup menu, and the animations.
#pragma once

#include "ui/app/animation_driver.h"
#include "ui/plans/sheet_preview.h"
#include "ui/widgets/message_boxes.h"

#include <QWidget>

#include <array>
#include <memory>

namespace zwp
{
class Session;
}
namespace zwp::screen
{
enum class NavAction;
}

class QMenu;
class QPushButton;
class QLabel;

namespace zwp::ui
{

class ClickImage;
class GlPanel;
class TFrame2;
class Tcsp;
class Tgridfr;
class Tajanlat;
class Tmegrend;
class Tstat;
class Tprev;
class Tzoomfr;
class WorkArea;
struct Windows;

class MainWindow : public QWidget
{
    Q_OBJECT
  public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The other windows, created after this one; needed from the first show on.
    void setWindows(Windows *windows) { windows_ = windows; }

    // The running program's state: the design, price lists, joint data, file name.
    Session &session() { return *session_; }
    // The caption after a change of file or price list.
    void updateTitle();
    // A new or loaded design: title and the views that show it.
    void designChanged();

    // Navigation picture i (0..9) clicked.
    void linkClicked(int i);
    // What a navigation picture does, also for the commands that pass through another area.
    void navigate(screen::NavAction action);
    // Menu commands.
    void fileNew();
    void fileOpen();
    void fileSave();
    void fileSaveAs();
    void fileAbout();
    void fileExit();
    void fileButtonClicked(); // Panel3: drop the six panels
    // Save (as Save As while untitled) and Save As; false when nothing was written.
    bool saveDesign();
    bool saveDesignAs();

    // The language pass of this window: captions and the navigation pictures.
    void applyLanguage();

    bool editingFrameOpen() const { return frameOpen_; }
    AnimationDriver &animation() { return animation_; }
    // The File menu's mouse check (the one-second watch and mouse moves), pointer in
    // window coordinates.
    void checkFileMenu(QPoint pointer);
    // Every work area that the navigation shows and hides.
    std::array<WorkArea *, 7> workAreas() const;

    // Controls, named as the rest of the program refers to them.
    QWidget *Panel1 = nullptr;
    QLabel *logo1 = nullptr, *logo2 = nullptr, *logo3 = nullptr;
    QWidget *Panel2 = nullptr;
    QPushButton *menu1 = nullptr, *menu2 = nullptr;
    ClickImage *Panel3 = nullptr;
    std::array<ClickImage *, 6> filePanels{}; // Panel6 … Panel11
    QMenu *filemenu = nullptr;
    std::array<ClickImage *, 10> links{};
    GlPanel *glpanel = nullptr;
    TFrame2 *szerkesztes = nullptr;
    Tcsp *csp = nullptr;
    Tgridfr *gridfr = nullptr;
    Tajanlat *ajanlat1 = nullptr;
    Tmegrend *megrend = nullptr;
    Tstat *stat = nullptr;
    Tprev *prev = nullptr;
    Tzoomfr *zoomfr = nullptr;

  signals:
    void openingFinished();

  protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void createControls();
    void layoutWindow();
    void layoutWorkAreas();
    void applyFrame(const screen::AnimationFrame &frame);
    screen::AnimationGeometry animationGeometry() const;
    void showOnly(WorkArea *area, bool withPreview);
    void startUp(); // the first show: start screen, issuer data, price list, new design

    void installViewHooks();
    // The plan documentation and joints areas: their pictures go to the document preview.
    SheetPreview sheetPreview();
    void bindSheetAreas();
    // The plan area's 3D picture: taken from the 3D view, then back to the plan area.
    void save3DPicture(const QString &path);

    Windows *windows_ = nullptr;
    WidgetMessageBoxes boxes_;
    std::unique_ptr<Session> session_;
    bool jointDataDeferred_ = false; // missing at creation: read (and reported) in a language
    AnimationDriver animation_;
    QTimer cursorWatch_;
    bool frameOpen_ = false;
    bool started_ = false;
    bool tracedPaint_ = false;
};

} // namespace zwp::ui
