/*
 * Builds a column of exclusive joint buttons and loads the drawing that belongs to the pressed one
 * into the shared preview. User clicks and refreshes both end in clicked(), which asks
 * jointPathToLoad for a file and shows it if there is one. view_ carries the pressed button and
 * the last shown path between calls, so a choice made before bind() is kept and used at the next
 * refresh.
 */
#include "ui/joints/joints_frame.h"

#include "ui/widgets/fitted_caption.h"

#include "lang/dictionary.h"
#include "project/session.h"
#include "screen/joint_buttons.h"

#include <QButtonGroup>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

namespace zwp::ui
{

namespace
{

// Draws the strokes on a transparent square, heavy ones blue and 2 pixels wide, the others grey
// and 1 pixel. A glyph without strokes gives a null icon, leaving the button with text only.
QIcon glyphIcon(const screen::JointGlyph &glyph)
{
    const auto strokes = screen::jointGlyphStrokes(glyph);
    if (strokes.empty())
        return {};
    QPixmap pixmap(screen::kJointGlyphSize, screen::kJointGlyphSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    for (const screen::GlyphStroke &s : strokes) {
        p.setPen(QPen(s.heavy ? QColor(0x1f, 0x4e, 0x9a) : QColor(0x70, 0x78, 0x84), s.heavy ? 2 : 1));
        p.drawLine(s.a.x, s.a.y, s.b.x, s.b.y);
    }
    return QIcon(pixmap);
}

} // namespace

Tcsp::Tcsp(QWidget *parent) : ColumnFrame(TextRow::JointsTitle, parent), group_(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("Tcsp"));
    group_->setExclusive(true);
    for (const screen::JointButtonPlace &place : screen::jointButtonPlaces()) {
        auto *b = new QToolButton(this);
        b->setObjectName(QStringLiteral("SpeedButton%1").arg(place.button));
        b->setCheckable(true);
        b->setGeometry(place.rect.left, place.rect.top, place.rect.width, place.rect.height);
        b->setIcon(glyphIcon(place.glyph));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setFocusPolicy(Qt::NoFocus);
        group_->addButton(b, place.button);
        // Button numbers start at 1 and the array at 0: button 3 is stored at index 2.
        buttons_[static_cast<size_t>(place.button - 1)] = b;
    }
    speedButton(view_.down)->setChecked(true);
    connect(group_, &QButtonGroup::idClicked, this, &Tcsp::clicked);
}

void Tcsp::bind(Session &session, SheetPreview preview)
{
    session_ = &session;
    preview_ = std::move(preview);
}

void Tcsp::applyLanguage()
{
    ColumnFrame::applyLanguage();
    // The buttons of a pair share a row where both captions fit their halves.
    const auto &places = screen::jointButtonPlaces();
    // Indexed by place in the layout list, not by button number; the rectangles are read back in
    // the same order.
    std::array<int, kJointButtonCount> needs{};
    for (size_t i = 0; i < places.size(); ++i) {
        const screen::JointButtonPlace &place = places[i];
        const std::string caption = place.translated ? Translate(place.translated) : Text(place.caption);
        QToolButton *b = speedButton(place.button);
        // The full caption is set again on each pass, so the width is measured on it and not on a
        // text shortened earlier.
        b->setText(QString::fromStdString(caption + place.suffix));
        needs[i] = b->sizeHint().width();
    }
    const auto rects = screen::jointButtonRects(needs);
    for (size_t i = 0; i < places.size(); ++i) {
        QToolButton *b = speedButton(places[i].button);
        b->setGeometry(rects[i].left, rects[i].top, rects[i].width, rects[i].height);
        // Wider than even a full row: shortened, the size suffix kept.
        setFittedCaption(b, b->text(), Qt::ElideMiddle);
    }
}

void Tcsp::showArea() { refreshButtons(); }

// A hidden column is skipped; showArea() brings it up to date when it is shown.
void Tcsp::refresh()
{
    if (isVisible())
        refreshButtons();
}

void Tcsp::refreshButtons()
{
    if (!session_)
        return;
    const bool wide = jointDesignOf(session_->design()).wide;
    for (int k = 1; k <= kJointButtonCount; ++k)
        speedButton(k)->setEnabled(jointButtonEnabled(k, wide));
    // The pressed button may have to change with the wide state, so the selection is settled after
    // the enabling.
    const int down = jointButtonAfterRefresh(view_.down, wide);
    speedButton(down)->setChecked(true);
    // setChecked() does not emit idClicked, so the load is started by hand.
    clicked(down);
}

void Tcsp::clicked(int button)
{
    view_.down = button;
    if (!session_)
        return;
    // The shared picture may have been replaced by another work area since.
    if (preview_.shownFile)
        view_.lastShownPath = preview_.current().toStdString();
    const std::string path = jointPathToLoad(view_, button, jointDesignOf(session_->design()), session_->dataDir());
    if (path.empty())
        return;
    // The path is recorded only after a successful load; a failed one leaves the previous value.
    if (showSheetFile(this, path, preview_))
        view_.lastShownPath = path;
}

} // namespace zwp::ui
