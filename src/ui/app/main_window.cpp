/*
 * Runs the main window: it builds the controls, ties them to the session and switches between the
 * 3D view and the work areas. Movement goes through the single animation_ driver: clicks start it
 * at a tick, applyFrame carries out each frame, and the end frame updates frameOpen_ or hides the
 * file menu. layoutWindow places the controls from the window size, frameOpen_ and, while the
 * editing frame moves, its current position. Changes to the design come back through the hooks set
 * in installViewHooks. Captions are filled in by applyLanguage, which lays the window out again.
 */
#include "ui/app/main_window.h"

#include "ui/app/link_caption.h"
#include "ui/app/pictures.h"
#include "ui/app/windows.h"
#include "ui/bom/grid_frame.h"
#include "ui/documents/order_frame.h"
#include "ui/documents/quotation_frame.h"
#include "ui/editing/frame2.h"
#include "ui/joints/joints_frame.h"
#include "ui/plans/plan_frame.h"
#include "ui/preview/preview_frame.h"
#include "ui/preview/zoom_frame.h"
#include "ui/view3d/cam_form.h"
#include "ui/view3d/gl_panel.h"
#include "ui/widgets/click_image.h"

#include "base/files.h"
#include "bom/joint_data.h"
#include "lang/texts.h"
#include "project/session.h"
#include "screen/main_layout.h"
#include "screen/navigation.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace zwp::ui
{

namespace sc = zwp::screen;

namespace
{

QString text(TextRow row) { return QString::fromStdString(Text(row)); }

// The caption bar: the navy gradient behind the logos.
class CaptionBar : public QWidget
{
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, QColor(49, 73, 160));
        g.setColorAt(0.55, QColor(28, 42, 92));
        g.setColorAt(1, QColor(16, 24, 54));
        p.fillRect(rect(), g);
    }
};

const char *kFilePanelStyle = "QLabel { color: #1c2a5c; font: bold 12px 'Arial'; padding-left: 6px;"
                              " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #dfe5f3);"
                              " border: 1px solid #9aa8cf; }"
                              "QLabel:hover { color: white; background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
                              " stop:0 #6b95ff, stop:1 #3a64d8); border-color: #2a4bb0; }";

const char *kFileButtonStyle =
    "QLabel { color: white; font: bold 12px 'Arial'; padding-left: 6px;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #6b95ff, stop:1 #2f55c4);"
    " border: 1px solid #1c2a5c; border-radius: 3px; }"
    "QLabel:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8aaeff, stop:1 #4e80ff); }";

// The gradient is bound to the object name Panel2, so the buttons inside do not inherit it;
// createControls has to set that name.
const char *kStripStyle =
    "QWidget#Panel2 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #9c9dc4, stop:1 #797aa7); }"
    "QPushButton { color: white; font: bold 11px 'Arial'; border: none; padding: 0 8px; background: transparent; }"
    "QPushButton:hover { background: #4e80ff; }";

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QWidget(parent),
      animation_([this] { return animationGeometry(); }, [this](const sc::AnimationFrame &f) { applyFrame(f); })
{
    setObjectName(QStringLiteral("Form1"));
    setWindowIcon(shellPicture("icon"));
    boxes_.setParent(this);
    // The user's number format, the settings store and the data directory.
    session_ = std::make_unique<Session>(boxes_);
    // The controls have to exist before the hooks, the bind calls and the layout below, which all
    // use their pointers.
    createControls();

    // The joint reference data. A missing file can only be reported in a language, so it
    // is looked for again once the start screen has closed.
    if (fileExists(joinPath(session_->dataDir(), kJointDataFile)))
        session_->loadJointData();
    else
        jointDataDeferred_ = true;
    // The price lists; the quotation's price-list box shows them.
    session_->listPriceLists();
    installViewHooks();
    szerkesztes->bind(*session_);
    gridfr->bind(*session_);
    ajanlat1->bind(*session_, *prev);
    megrend->bind(*session_, *prev);
    bindSheetAreas();
    zoomfr->setPreview(prev);
    // Another price list prices the design again (its hooks show the new grids); the page
    // already filled stays until it is filled again.
    connect(ajanlat1, &Tajanlat::priceListChanged, this, &MainWindow::updateTitle);

    // The window takes the screen's size; the editing frame waits below the client area.
    if (const QScreen *screen = QApplication::primaryScreen())
        resize(screen->availableGeometry().size());
    frameOpen_ = false;
    // A window not yet shown gets its resizeEvent only when it is shown, so the layout is run here
    // for the start positions below. The later run leaves logo2, logo3 and the links where they
    // are.
    layoutWindow();

    // Start positions of the opening animation.
    logo2->move(Panel1->width(), 3);
    // The logos are children of Panel1, so at x = its width they lie just past its right edge and
    // are clipped until applyFrame moves them.
    logo3->move(Panel1->width(), 3);
    Panel3->hide();
    glpanel->hide();
    // The panel starts in the window's own background colour; applyFrame shows it with the first
    // frame that carries a colour.
    glpanel->setColour(palette().color(QPalette::Window));
    // The top of each link is set only here, because applyFrame changes just the left position.
    for (int i = 0; i < sc::kNavCount; ++i)
        links[i]->move(-200, sc::navLinks()[i].top);
    for (auto *p : filePanels) {
        p->move(Panel3->x(), Panel3->y());
        p->hide();
    }
    for (auto *area : workAreas())
        area->hide();
    gridfr->exportButton->hide();

    // No MouseMove arrives once the pointer has left the window, so the position is also polled
    // once a second to let the file menu rise.
    cursorWatch_.setInterval(1000);
    connect(&cursorWatch_, &QTimer::timeout, this, [this] { checkFileMenu(mapFromGlobal(QCursor::pos())); });
    cursorWatch_.start();
    qApp->installEventFilter(this);
}

// session_ and the other members are destroyed right after this body, the child widgets only later
// in ~QWidget. Whatever could still reach the session from a child must therefore be released
// here.
MainWindow::~MainWindow()
{
    qApp->removeEventFilter(this);
    szerkesztes->unbind(); // the session goes before the frame
}

// The order matters: the work areas need glpanel as their parent, and the file menu takes the undo
// and redo actions from szerkesztes.
void MainWindow::createControls()
{
    QPalette face = palette();
    face.setColor(QPalette::Window, QColor(232, 236, 245));
    setPalette(face);
    setAutoFillBackground(true);

    Panel1 = new CaptionBar(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    logo2 = new QLabel(Panel1);
    logo2->setPixmap(shellPicture("logo2"));
    logo2->adjustSize();
    logo3 = new QLabel(Panel1);
    logo3->setPixmap(shellPicture("logo3"));
    logo3->adjustSize();
    logo1 = new QLabel(this);
    logo1->setPixmap(shellPicture("logo1"));
    logo1->adjustSize();

    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setAttribute(Qt::WA_StyledBackground);
    Panel2->setStyleSheet(QString::fromLatin1(kStripStyle));
    menu1 = new QPushButton(Panel2);
    menu1->setObjectName(QStringLiteral("menu1"));
    menu2 = new QPushButton(QStringLiteral("▾"), Panel2);
    menu2->setObjectName(QStringLiteral("menu2"));
    menu2->setFixedSize(22, sc::kMenuStripHeight);
    connect(menu1, &QPushButton::clicked, this, [this] {
        if (windows_ && windows_->camform)
            windows_->camform->exec();
    });
    connect(menu2, &QPushButton::clicked, this,
            [this] { filemenu->popup(menu2->mapToGlobal(QPoint(menu2->width(), menu2->height()))); });

    // The work areas are children of glpanel, so their positions are relative to it and they are
    // clipped when it shrinks.
    glpanel = new GlPanel(this);
    csp = new Tcsp(glpanel);
    gridfr = new Tgridfr(glpanel);
    ajanlat1 = new Tajanlat(glpanel);
    megrend = new Tmegrend(glpanel);
    stat = new Tstat(glpanel);
    prev = new Tprev(glpanel);
    zoomfr = new Tzoomfr(glpanel);

    for (int i = 0; i < sc::kNavCount; ++i) {
        const auto &link = sc::navLinks()[i];
        links[i] = new ClickImage(this);
        links[i]->setObjectName(QString::fromLatin1(link.name));
        links[i]->resize(sc::kNavPictureSize.width, sc::kNavPictureSize.height);
        switch (link.action) {
        case sc::NavAction::Heading:
            break;
        case sc::NavAction::NotClickable:
            links[i]->setCursor(Qt::ForbiddenCursor);
            break;
        default:
            links[i]->setCursor(Qt::PointingHandCursor);
        }
        // Headings and NotClickable links are connected as well; navigate() does nothing for them.
        connect(links[i], &ClickImage::clicked, this, [this, i] { linkClicked(i); });
    }

    szerkesztes = new TFrame2(this);
    connect(szerkesztes, &TFrame2::closeClicked, this, [this] { animation_.start(sc::kFrameOutStart); });

    Panel3 = new ClickImage(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setStyleSheet(QString::fromLatin1(kFileButtonStyle));
    Panel3->setCursor(Qt::PointingHandCursor);
    Panel3->resize(sc::kFileButtonSize.width, sc::kFileButtonSize.height);
    connect(Panel3, &ClickImage::clicked, this, &MainWindow::fileButtonClicked);

    filemenu = new QMenu(this);
    filemenu->setObjectName(QStringLiteral("filemenu"));
    using Command = void (MainWindow::*)();
    // The index i ties together commands, keys, filePanels and the rows in applyLanguage: New,
    // Open, Save, Save As, About, Exit. A change of order has to be made in all of them, and in
    // the separator positions below.
    const Command commands[] = {&MainWindow::fileNew,    &MainWindow::fileOpen,  &MainWindow::fileSave,
                                &MainWindow::fileSaveAs, &MainWindow::fileAbout, &MainWindow::fileExit};
    const QKeySequence keys[] = {QKeySequence(Qt::CTRL | Qt::Key_N),
                                 QKeySequence(Qt::CTRL | Qt::Key_O),
                                 QKeySequence(Qt::CTRL | Qt::Key_S),
                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                                 QKeySequence(),
                                 QKeySequence(Qt::CTRL | Qt::Key_Q)};
    for (int i = 0; i < sc::kFilePanelCount; ++i) {
        filePanels[i] = new ClickImage(this);
        filePanels[i]->setObjectName(QStringLiteral("Panel%1").arg(6 + i));
        filePanels[i]->setStyleSheet(QString::fromLatin1(kFilePanelStyle));
        filePanels[i]->setCursor(Qt::PointingHandCursor);
        filePanels[i]->resize(sc::kFileButtonSize.width, sc::kFilePanelStep);
        connect(filePanels[i], &ClickImage::clicked, this, commands[i]);
        auto *action = filemenu->addAction(QString());
        action->setShortcut(keys[i]);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, commands[i]);
        addAction(action); // the shortcuts work while the menu is closed
        if (i == 4)
            filemenu->insertSeparator(action);
        if (i == 5)
            filemenu->insertSeparator(action);
    }
    // The Edit entries: undo and redo of the design's changes, after the file commands.
    QAction *about = filemenu->actions().at(filemenu->actions().size() - 3);
    // Six commands and two separators make eight entries, so size - 3 = 5 is About. The menu then
    // reads New, Open, Save, Save As, separator, Undo, Redo, separator, About, separator, Exit.
    filemenu->insertActions(about, {szerkesztes->undoAction, szerkesztes->redoAction});
    filemenu->insertSeparator(about);
    addActions({szerkesztes->undoAction, szerkesztes->redoAction});
}

std::array<WorkArea *, 7> MainWindow::workAreas() const { return {csp, gridfr, ajanlat1, megrend, stat, prev, zoomfr}; }

void MainWindow::installViewHooks()
{
    RecalcHooks hooks;
    glpanel->setDesign(&session_->design());
    view3d::attachCamera(hooks, glpanel->view()); // a new design starts from the default view
    hooks.paintPicture = [this](Design &) { szerkesztes->refresh(); };
    hooks.buildBom = [this](Design &) { gridfr->refresh(); };
    // While drawing is off the scene is left stale; navigate() and applyFrame rebuild it when they
    // switch drawing on.
    hooks.renderFrame = [this](Design &) {
        if (glpanel->drawing())
            glpanel->rebuildScene();
    };
    // isHidden() asks about the area's own state, not whether the window is on screen. A hidden
    // area can skip the refresh because navigate() calls its showArea() when it is opened.
    hooks.refreshJoints = [this](Design &) {
        if (!csp->isHidden())
            csp->refresh();
    };
    hooks.refreshPlan = [this](Design &) {
        if (!stat->isHidden())
            stat->refresh();
    };
    session_->setViewHooks(std::move(hooks));
}

void MainWindow::updateTitle() { setWindowTitle(QString::fromStdString(session_->windowTitle())); }

void MainWindow::designChanged()
{
    updateTitle();
    prev->resetZoom();
    // The page fields of both forms follow the design even while their frames are hidden.
    for (auto *area : workAreas())
        if (!area->isHidden() || area == ajanlat1 || area == megrend)
            area->refresh();
    // The editing frame is not one of workAreas(), so it needs its own refresh.
    szerkesztes->refresh();
}

void MainWindow::layoutWindow()
{
    sc::MainLayoutInput in;
    in.clientWidth = width();
    in.clientHeight = height();
    in.logo1 = {logo1->width(), logo1->height()};
    // The width of menu1 depends on its caption, so it is measured again at each layout.
    menu1->adjustSize();
    in.menu1 = {menu1->sizeHint().width(), sc::kMenuStripHeight};
    in.menu2 = {menu2->width(), sc::kMenuStripHeight};
    in.frameHeight = szerkesztes->height();
    in.frameOpen = frameOpen_;
    const int tick = animation_.tick();
    // These ticks are the ones that move the editing frame. Passing its current top lets a resize
    // in mid-animation take it into account; during the menu animations frameOpen_ alone tells
    // where the frame belongs.
    if (animation_.running() &&
        ((tick >= sc::kFrameInStart && tick < sc::kMenuDropStart) || tick >= sc::kFrameOutStart))
        in.frameTop = szerkesztes->y();
    const auto l = sc::mainLayout(in);
    auto rect = [](const sc::Rect &r) { return QRect(r.left, r.top, r.width, r.height); };
    logo1->setGeometry(rect(l.logo1));
    Panel1->setGeometry(rect(l.panel1));
    Panel2->setGeometry(rect(l.panel2));
    menu1->setGeometry(rect(l.menu1));
    menu2->setGeometry(rect(l.menu2));
    Panel3->setGeometry(rect(l.fileButton));
    szerkesztes->setGeometry(rect(l.editFrame));
    glpanel->setGeometry(rect(l.glPanel));
    // This has to follow glpanel's setGeometry, since the work areas are sized from its width and
    // height.
    layoutWorkAreas();
    // The panels keep their own y, which belongs to the menu animation; only the left side and the
    // size follow the layout.
    for (auto *p : filePanels)
        p->setGeometry(l.filePanelsLeft, p->y(), l.filePanelsWidth, sc::kFilePanelStep);
    // The file button and then its panels go to the top of the stack, or glpanel and the editing
    // frame could cover the dropped menu.
    Panel3->raise();
    for (auto *p : filePanels)
        p->raise();
}

void MainWindow::layoutWorkAreas()
{
    const auto l = sc::workAreaLayout(glpanel->width(), glpanel->height());
    auto rect = [](const sc::Rect &r) { return QRect(r.left, r.top, r.width, r.height); };
    zoomfr->setGeometry(rect(l.zoom));
    // The four column areas share one rectangle, which works because showOnly() leaves at most one
    // of them shown.
    for (WorkArea *column : {static_cast<WorkArea *>(ajanlat1), static_cast<WorkArea *>(megrend),
                             static_cast<WorkArea *>(csp), static_cast<WorkArea *>(stat)})
        column->setGeometry(rect(l.sideColumn));
    prev->setGeometry(rect(l.preview));
    gridfr->setGeometry(rect(l.whole));
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutWindow();
}

// The driver asks for this at every step, so a resize during an animation counts from the next
// frame on.
sc::AnimationGeometry MainWindow::animationGeometry() const
{
    return {Panel1->width(), width(), height(), szerkesztes->height()};
}

// A value missing from the frame means that its control stays put. Each control moves along one
// axis and keeps its other coordinate.
void MainWindow::applyFrame(const sc::AnimationFrame &f)
{
    if (f.logo2Left)
        logo2->move(*f.logo2Left, logo2->y());
    if (f.logo3Left)
        logo3->move(*f.logo3Left, logo3->y());
    for (int i = 0; i < sc::kNavCount; ++i)
        if (f.linkLeft[i])
            links[i]->move(*f.linkLeft[i], links[i]->y());
    if (f.panelColour) {
        glpanel->setColour(QColor(f.panelColour->r, f.panelColour->g, f.panelColour->b));
        glpanel->show();
    }
    if (f.editFrameTop) {
        szerkesztes->move(0, *f.editFrameTop);
        // The panel ends where the frame begins: a frame top 500 pixels below kGlPanelTop gives a
        // height of 500, and one above it gives 0 instead of a negative height.
        glpanel->resize(glpanel->width(), std::max(0, *f.editFrameTop - sc::kGlPanelTop));
        layoutWorkAreas();
    }
    for (int i = 0; i < sc::kFilePanelCount; ++i)
        if (f.filePanelTop[i])
            filePanels[i]->move(filePanels[i]->x(), *f.filePanelTop[i]);

    switch (f.end) {
    case sc::AnimationEnd::FrameOpened: {
        // frameOpen_ is set before layoutWindow(), which reads it; the timer has already stopped,
        // so the layout no longer uses the frame's moving position.
        frameOpen_ = true;
        // showOnly() shows prev beside each of the four column areas, so testing gridfr and prev
        // is enough to know that no area covers the 3D view.
        if (gridfr->isHidden() && prev->isHidden()) {
            glpanel->setDrawing(true);
            glpanel->rebuildScene();
        }
        Panel3->show();
        layoutWindow();
        // This is emitted at each FrameOpened end, after the layout is final, and so also when the
        // user opens the editing frame again later.
        emit openingFinished();
        break;
    }
    case sc::AnimationEnd::MenuRisen:
        // Hiding the panels also switches off checkFileMenu(), which takes the hidden state of the
        // last panel as the sign that the menu is closed.
        for (auto *p : filePanels)
            p->hide();
        break;
    case sc::AnimationEnd::FrameClosed:
        frameOpen_ = false;
        layoutWindow();
        break;
    case sc::AnimationEnd::MenuDropped:
    case sc::AnimationEnd::None:
        break;
    }
}

// Hides the other areas and raises the chosen one. A null area leaves just the 3D panel;
// withPreview keeps prev and zoomfr shown beside the area.
void MainWindow::showOnly(WorkArea *area, bool withPreview)
{
    for (auto *a : workAreas())
        if (a != area && !(withPreview && (a == prev || a == zoomfr)))
            a->hide();
    if (withPreview) {
        prev->show();
        zoomfr->show();
    }
    if (area) {
        area->show();
        area->raise();
    }
    // zoomfr is raised last so that it stays above both prev and the area.
    if (withPreview)
        zoomfr->raise();
}

void MainWindow::linkClicked(int i) { navigate(sc::navLinks()[i].action); }

void MainWindow::navigate(sc::NavAction action)
{
    switch (action) {
    case sc::NavAction::ToggleEditing:
        // frameOpen_ changes only on an end frame, so it holds the last finished state and not the
        // direction of a running animation.
        animation_.start(frameOpen_ ? sc::kFrameOutStart : sc::kFrameInStart);
        break;
    case sc::NavAction::Show3D:
        showOnly(nullptr, false);
        glpanel->setDrawing(true);
        // Changes made to the design while drawing was off did not rebuild the scene, so it is
        // built anew here.
        glpanel->rebuildScene();
        break;
    case sc::NavAction::ShowJoints:
        showOnly(csp, true);
        glpanel->setDrawing(false);
        csp->showArea();
        break;
    case sc::NavAction::ShowGrid:
        showOnly(gridfr, false);
        // Drawing is off while an area is open, so the renderFrame hook does not build a scene for
        // each change.
        glpanel->setDrawing(false);
        gridfr->showArea();
        break;
    case sc::NavAction::ShowQuotation:
        showOnly(ajanlat1, true);
        glpanel->setDrawing(false);
        ajanlat1->showArea();
        break;
    case sc::NavAction::ShowOrder:
        showOnly(megrend, true);
        glpanel->setDrawing(false);
        megrend->showArea();
        break;
    case sc::NavAction::ShowPlans:
        showOnly(stat, true);
        glpanel->setDrawing(false);
        stat->showArea();
        break;
    case sc::NavAction::Heading:
    case sc::NavAction::NotClickable:
        break;
    }
}

void MainWindow::fileButtonClicked()
{
    // There is one timer and one counter, so starting the menu now would cut off the running
    // animation before its end frame.
    if (animation_.running())
        return;
    for (auto *p : filePanels) {
        // The panels take their x from the button here; the animation then changes only their y.
        p->move(Panel3->x(), sc::kFilePanelClosedTop);
        p->show();
        p->raise();
    }
    animation_.start(sc::kMenuDropStart);
}

// `pointer` is in window coordinates, the same as the panels' positions. Panel 5 is the last one,
// so its y tells how far down the menu reaches.
void MainWindow::checkFileMenu(QPoint pointer)
{
    if (animation_.running() || filePanels[5]->isHidden())
        return;
    if (sc::fileMenuShouldRise(filePanels[5]->y(), {pointer.x(), pointer.y()}, filePanels[0]->x()))
        animation_.start(sc::kMenuRiseStart);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove && !filePanels[5]->isHidden()) {
        auto *w = qobject_cast<QWidget *>(watched);
        // The filter sits on the application and sees the events of every widget, so moves in
        // other windows are left out. The global position is mapped because the event's own one is
        // relative to the widget that received it.
        if (w && w->window() == this)
            checkFileMenu(mapFromGlobal(static_cast<QMouseEvent *>(event)->globalPosition().toPoint()));
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::applyLanguage()
{
    menu1->setText(text(TextRow::Settings3D));
    Panel3->setText(text(TextRow::MenuFile));
    const TextRow rows[] = {TextRow::MenuNew,    TextRow::MenuOpen,  TextRow::MenuSave,
                            TextRow::MenuSaveAs, TextRow::MenuAbout, TextRow::MenuExit};
    const auto actions = filemenu->actions();
    int a = 0;
    for (int i = 0; i < sc::kFilePanelCount; ++i) {
        filePanels[i]->setText(text(rows[i]));
        // Skips the entries that are not file commands. For About (i = 4) `a` goes from 4 past
        // separator, Undo, Redo and separator to 8; for Exit it goes from 9 to 10.
        while (actions[a]->isSeparator() || actions[a] == szerkesztes->undoAction ||
               actions[a] == szerkesztes->redoAction)
            ++a;
        actions[a++]->setText(text(rows[i]));
    }
    // The navigation pictures: a blank button of the link's group with its caption.
    for (int i = 0; i < sc::kNavCount; ++i) {
        const auto &link = sc::navLinks()[i];
        // The link's group chooses the blank picture: group 2 gives "nav2".
        const QPixmap blank = shellPicture(("nav" + std::to_string(link.templateGroup)).c_str());
        setCaptionPicture(links[i], blank, text(link.caption), sc::kNavCaptionSize, true);
    }
    // The new caption changes the width of menu1, so the strip has to be laid out again.
    layoutWindow();
}

} // namespace zwp::ui
