/*
 * Runs the modal language chooser: a surface widget paints the picture and passes mouse moves and
 * left clicks to the dialog, which decides what they mean. A move stores the language under the
 * pointer in the program-wide language index and redraws the highlight when needed. A click reads
 * that index: 0 plays a hint, any other value runs the language pass and accepts the dialog. The
 * same index decides whether closing is allowed.
 */
#include "ui/app/start_screen.h"

#include "ui/app/pictures.h"
#include "ui/app/startup_trace.h"

#include "base/paths.h"
#include "lang/dictionary.h"
#include "lang/language.h"
#include "screen/start_screen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace zwp::ui
{

namespace sc = zwp::screen;

namespace
{

QColor qcolor(sc::Rgb c) { return QColor(c.r, c.g, c.b); }

} // namespace

// The 640 × 480 picture that receives the paint, mouse-move and click events.
class StartSurface : public QWidget
{
  public:
    explicit StartSurface(Tstartpic *owner, QWidget *parent) : QWidget(parent), owner_(owner)
    {
        // Without tracking, Qt sends moves only while a button is held, and hovering would neither
        // highlight nor select a language.
        setMouseTracking(true);
        background_ = shellPicture("lang0");
        // Slots 1 to 7 match the language indexes; slot 0 stays empty because 0 means no language.
        for (int i = 1; i <= 7; ++i)
            highlights_[i] = shellPicture(("lang" + std::to_string(i)).c_str());
    }

    std::set<int> shown; // highlights in the picture (the hovered language, or the hint's)
    int repaints = 0;
    std::vector<std::set<int>> hintFrames;
    bool recordHint = false;

  protected:
    void paintEvent(QPaintEvent *) override
    {
        // Counts each paint, but traces only the first.
        if (repaints++ == 0)
            traceStartup("start-screen-painted");
        // Copies the set at paint time, so the record holds what was drawn, not what was
        // requested.
        if (recordHint)
            hintFrames.push_back(shown);
        QPainter p(this);
        p.drawPixmap(0, 0, background_);
        for (int index : shown) {
            const auto &l = sc::startLanguage(index);
            p.drawPixmap(l.highlightAt.x, l.highlightAt.y, highlights_[index]);
        }
        drawNames(p);
    }
    void mouseMoveEvent(QMouseEvent *e) override { owner_->surfaceMouseMove(e->position().toPoint()); }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        if (e->button() == Qt::LeftButton)
            owner_->surfaceClick();
    }

  private:
    void drawNames(QPainter &p)
    {
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(sc::kNameFontHeight);
        font.setBold(true);
        p.setFont(font);
        p.setRenderHint(QPainter::TextAntialiasing);
        const int hovered = languageIndex();
        // The layout gives the top of each name while drawText expects the baseline, hence the
        // added ascent: a top of 100 with an ascent of 12 is drawn at 112. The shadow goes first
        // so that the name covers it.
        const int ascent = QFontMetrics(font).ascent();
        for (const auto &l : sc::startLanguages()) {
            const QString name = QString::fromUtf8(l.name);
            p.setPen(qcolor(sc::kShadowColour));
            p.drawText(QPoint(l.shadowAt.x, l.shadowAt.y + ascent), name);
            p.setPen(qcolor(l.index == hovered ? sc::kHoverNameColour : sc::kNameColour));
            p.drawText(QPoint(l.nameAt.x, l.nameAt.y + ascent), name);
        }
    }

    Tstartpic *owner_;
    QPixmap background_;
    QPixmap highlights_[8];
};

Tstartpic::Tstartpic(QWidget *parent) : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog)
{
    resetDictionary();
    setModal(true);
    setFixedSize(sc::kStartWindowSize.width, sc::kStartWindowSize.height);

    panel_ = new QFrame(this);
    panel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel_->setLineWidth(2);
    panel_->setGeometry(0, 0, sc::kStartWindowSize.width, sc::kStartWindowSize.height);
    surface_ = new StartSurface(this, panel_);
    surface_->setGeometry(sc::kStartSurface.left, sc::kStartSurface.top, sc::kStartSurface.width,
                          sc::kStartSurface.height);

    QFont issuerFont(QStringLiteral("Arial"));
    issuerFont.setPixelSize(11);
    issuerFont.setBold(true);
    issuerLabel_ = new QLabel(panel_);
    issuerLabel_->setFont(issuerFont);
    issuerLabel_->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    issuerLabel_->setGeometry(sc::kIssuerLabelAt.x, sc::kIssuerLabelAt.y, sc::kIssuerLabelWidth, 15);
    // The label lies over the surface; letting mouse events through keeps hovering and clicking
    // working beneath it.
    issuerLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);

    QFont versionFont(QStringLiteral("Arial"));
    versionFont.setPixelSize(12);
    versionFont.setBold(true);
    versionFont.setItalic(true);
    versionLabel_ = new QLabel(QStringLiteral("External Version 2005.04.18."), panel_);
    versionLabel_->setFont(versionFont);
    versionLabel_->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    versionLabel_->adjustSize();
    versionLabel_->move(sc::kVersionLabelAt.x, sc::kVersionLabelAt.y);
    versionLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);

    // No language yet: until a move sets another index, a click plays the hint and closing is
    // refused.
    setLanguageIndex(0);
    if (const QScreen *screen = QApplication::primaryScreen()) {
        const auto at =
            sc::centredOrigin({screen->geometry().width(), screen->geometry().height()}, sc::kStartWindowSize);
        // The primary screen need not begin at the desktop's origin, so its own offset is added to
        // the centred position.
        move(screen->geometry().left() + at.x, screen->geometry().top() + at.y);
    }
}

Tstartpic::~Tstartpic()
{
    // Program end: the dictionary collected during the run goes back to its file.
    SaveDictionary(programDir());
}

void Tstartpic::setIssuerLine(const QString &text) { issuerLabel_->setText(text); }
QString Tstartpic::issuerLine() const { return issuerLabel_->text(); }
int Tstartpic::lastDrawn() const { return hover_.lastDrawn; }
int Tstartpic::repaintCount() const { return surface_->repaints; }
const std::vector<std::set<int>> &Tstartpic::hintFrames() const { return surface_->hintFrames; }

void Tstartpic::surfaceMouseMove(QPoint p)
{
    const int hovered = sc::languageAt({p.x(), p.y()});
    setLanguageIndex(hovered);
    if (hover_.move(hovered)) {
        // Hovering language 3 makes the set {3}; leaving the names makes it empty. The set must
        // change before repaint(), which paints at once.
        surface_->shown = hovered ? std::set<int>{hovered} : std::set<int>{};
        surface_->repaint();
        issuerLabel_->update();
        versionLabel_->update();
    }
    surface_->setCursor(hovered ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// The click's position is not looked at: the index left by the last move counts. The language pass
// runs before accept(), so the code waiting in exec() continues with the language already applied.
void Tstartpic::surfaceClick()
{
    if (languageIndex() == 0) {
        playHint();
        return;
    }
    traceStartup("language-clicked");
    if (applyLanguage_)
        applyLanguage_();
    accept();
}

// Highlights pile up until a step of 0 clears them: steps 1, 2, 0 would draw {1}, {1, 2} and {}.
// Each step uses repaint() because several update() calls could merge into one paint and lose
// frames. The old record is cleared first, so hintFrames describes the latest hint only.
void Tstartpic::playHint()
{
    surface_->recordHint = true;
    surface_->hintFrames.clear();
    for (const auto &step : sc::clickHintSequence()) {
        if (step.highlight == 0)
            surface_->shown.clear();
        else
            surface_->shown.insert(step.highlight);
        surface_->repaint();
        QCoreApplication::processEvents();
    }
    surface_->recordHint = false;
}

void Tstartpic::closeEvent(QCloseEvent *event)
{
    if (languageIndex() == 0)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

// Escape arrives here without a close event, so the rule of closeEvent is repeated.
void Tstartpic::reject()
{
    if (languageIndex() != 0)
        QDialog::reject();
}

} // namespace zwp::ui
