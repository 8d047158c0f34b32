/*
 * Builds the parameter panel, shows the design's panel state in its controls and turns what the
 * user does there into calls of the engine's handlers. An action goes from a control's signal
 * through edit() to the session, then showPanel() writes the resulting state back and edited() is
 * emitted. The constructor makes and connects the controls, bind() gives them a session, and
 * applyLanguage() sets the captions and with them the cladding columns. Without a session the
 * controls' handlers do nothing. Sizes follow the scroll area's viewport: fitPictureHeight()
 * passes its height on to the strip, the blocks and the picture.
 */
#include "ui/editing/frame3.h"

#include "ui/editing/colour_combo.h"
#include "ui/editing/module_dialog.h"
#include "ui/editing/panel_look.h"
#include "ui/editing/picture_view.h"
#include "ui/widgets/colour_dialog.h"
#include "ui/widgets/numedit_widget.h"

#include "lang/dictionary.h"
#include "lang/texts.h"
#include "model/panel_handlers.h"
#include "model/panel_texts.h"
#include "model/picture_controller.h"
#include "model/picture_geometry.h"
#include "project/session.h"
#include "screen/cladding_columns.h"
#include "screen/editing_frame.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace zwp::ui
{

namespace sc = zwp::screen;

namespace
{

QString translated(const char *hungarian) { return QString::fromStdString(Translate(hungarian)); }
QString text(TextRow row) { return QString::fromStdString(Text(row)); }

// The main data block: two columns.
constexpr int kColumnA = 14, kColumnB = 186;
// A variant list ends at 14 + 156 = 170, 16 before the second column.
constexpr int kFieldWidth = 64, kVariantWidth = 156, kRowHeight = 22;
// The cladding block's rows; its columns follow the language (layoutCladdingBlock).
constexpr int kCladdingTop = 22, kCladdingStep = 23;
// Row 8 stands at 22 + 8 * 23 = 206; controls 22 high leave one pixel between rows.
int claddingRowY(int row) { return kCladdingTop + row * kCladdingStep; }
// The block's room ends before the line that parts it from the picture.
constexpr int kCladdingRoom = sc::kPanelBlockLeft[2] - sc::kPanelBlockLeft[1] - 7;
// The picture keeps this much of the strip's height free above and below.
constexpr int kPictureMargin = 4;

// With the default width of -1 the label's width stays free, for a caller that sizes it once the
// text is known.
QLabel *label(QWidget *parent, int x, int y, int width = -1)
{
    auto *l = new QLabel(parent);
    l->move(x, y);
    if (width > 0)
        l->setFixedWidth(width);
    return l;
}

// The type parameter lets the colour lists share this setup and still come back as their own type.
// A popup shows up to 16 items, longer lists scroll.
template <class Combo = QComboBox> Combo *combo(QWidget *parent, int x, int y, int width)
{
    auto *c = new Combo(parent);
    c->setGeometry(x, y, width, kRowHeight);
    c->setMaxVisibleItems(16);
    return c;
}

// A radio button pair keeps its own parent, so that the pairs are exclusive apart.
std::pair<QRadioButton *, QRadioButton *> radioPair(QWidget *parent, int x, int y, int width)
{
    auto *group = new QWidget(parent);
    group->setGeometry(x, y, width, 2 * kRowHeight + 2);
    auto *first = new QRadioButton(group);
    first->setGeometry(0, 0, width, kRowHeight);
    auto *second = new QRadioButton(group);
    second->setGeometry(0, kRowHeight + 2, width, kRowHeight);
    return {first, second};
}

// A dimension field with its caption above and its range after it.
TNumEdit *dimension(QWidget *parent, int y, QLabel *&caption, QLabel *&range)
{
    // The caption and range labels go back through the references, so the caller's arrays are
    // filled here. The range starts at 14 + 64 + 8 = 86, and 3 lower than the field so that the
    // two texts stand about level.
    caption = label(parent, kColumnA, y, kColumnB - kColumnA - 8);
    caption->setObjectName(QStringLiteral("caption"));
    auto *edit = new TNumEdit(parent);
    edit->setKind(TEditKind::isNumeric);
    edit->setPrecision(2);
    edit->setAlignment(Qt::AlignRight);
    edit->setGeometry(kColumnA, y + 16, kFieldWidth, kRowHeight);
    range = label(parent, kColumnA + kFieldWidth + 8, y + 19);
    range->setObjectName(QStringLiteral("range"));
    return edit;
}

// Both ends are formatted with the field's own settings, so the range reads like a value typed
// into that field.
QString rangeText(const TNumEdit *field, double low, double high)
{
    return QStringLiteral("(%1 - %2)")
        .arg(QString::fromStdString(formatValue(field->field(), low)),
             QString::fromStdString(formatValue(field->field(), high)));
}

// The width a closed list needs to show `texts` whole.
int listWidth(const QComboBox *box, const QStringList &texts)
{
    int text = 0;
    for (const QString &t : texts)
        text = std::max(text, box->fontMetrics().horizontalAdvance(t));
    // The style adds the frame and the arrow to the bare text width, so the result follows the
    // platform's look. With no texts the width is that of an empty list.
    QStyleOptionComboBox option;
    option.initFrom(box);
    return box->style()
        ->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(text, box->fontMetrics().height()), box)
        .width();
}

// Gives the texts as the list shows them, not as the panel stores them; showPanel converts items
// the same way, so measured and shown widths agree.
QStringList shownItems(PanelBox box, const std::vector<std::string> &items)
{
    QStringList out;
    for (const std::string &item : items)
        out << QString::fromStdString(shownItemText(box, item));
    return out;
}

// A caption set in full; layoutCladdingBlock shortens it when its column is too narrow.
void setCaption(QWidget *w, const QString &text)
{
    // The full text is kept in a property because the visible one may be cut later; measuring the
    // cut text in a following layout would shrink the column for good.
    w->setProperty("fullText", text);
    if (auto *l = qobject_cast<QLabel *>(w))
        l->setText(text);
    else if (auto *b = qobject_cast<QAbstractButton *>(w))
        b->setText(text);
}

QFrame *separator(QWidget *parent, int x, int y, int width)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(x, y, width, 2);
    return line;
}

// Enabled lists are white, disabled ones take the panel's colour.
void setWhite(QComboBox *box, bool white)
{
    // The caller's flag picks the colour, not the widget's own enabled state, so all three groups
    // get the same one. Base and Button are both set because styles differ in which of them paints
    // a closed list.
    QPalette p = box->palette();
    const QColor c = white ? QColor(Qt::white) : kPanelFace;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Base, c);
        p.setColor(group, QPalette::Button, c);
    }
    box->setPalette(p);
}

void setChecked(QRadioButton *button, bool checked)
{
    // An exclusive button cannot be unchecked directly, and a new design has none checked.
    button->setAutoExclusive(false);
    // With exclusiveness off, checking this button does not uncheck its partner. The pair comes
    // out right because showPanel sets all six buttons from the panel state.
    button->setChecked(checked);
    button->setAutoExclusive(true);
}

constexpr PanelBox kCoatingBoxes[] = {PanelBox::RoofCoating,      PanelBox::WallCoating,
                                      PanelBox::RidgeCoating,     PanelBox::FlashingCoating1,
                                      PanelBox::FlashingCoating2, PanelBox::FlashingCoating3};

} // namespace

TFrame3::TFrame3(QWidget *parent) : WorkArea(parent)
{
    setObjectName(QStringLiteral("TFrame3"));
    setFrameStyle(QFrame::NoFrame);
    for (int i = 0; i < 3; ++i) {
        tabs[i] = new QLabel(this);
        tabs[i]->setObjectName(QStringLiteral("tab%1").arg(i + 1));
        tabs[i]->setCursor(Qt::PointingHandCursor);
        tabs[i]->resize(sc::kTabButtonSize.width, sc::kTabButtonSize.height);
    }

    scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("panelScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The strip is always made as high as the viewport, so there is nothing to scroll vertically.
    // The horizontal bar stays on: one that came and went would change the viewport's height,
    // which changes the picture's height and width, which could call the bar back again.
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll->setWidgetResizable(false);
    // Made without a parent; setWidget below hands it to the scroll area, which then owns it.
    strip = new QWidget;
    strip->setObjectName(QStringLiteral("strip"));
    strip->setAutoFillBackground(true);
    QPalette face = strip->palette();
    face.setColor(QPalette::Window, kPanelFace);
    strip->setPalette(face);
    strip->setStyleSheet(QStringLiteral("QLabel#caption { color: #1c2a5c; font-weight: bold; }"
                                        "QLabel#range, QLabel#heading { color: #5a6488; }"
                                        "QLabel#tetoburk { background: white; border: 1px solid #9aa8cf;"
                                        " padding-left: 4px; }"));

    auto *mainBlock = new QWidget(strip);
    // The height of 10 is provisional here and for the other block and the lines; fitPictureHeight
    // gives them the viewport's height. The left edge and width are final.
    mainBlock->setGeometry(sc::kPanelBlockLeft[0], 0, sc::kPanelBlockLeft[1] - sc::kPanelBlockLeft[0], 10);
    auto *claddingBlock = new QWidget(strip);
    claddingBlock->setGeometry(sc::kPanelBlockLeft[1], 0, sc::kPanelBlockLeft[2] - sc::kPanelBlockLeft[1], 10);
    buildMainBlock(mainBlock);
    buildCladdingBlock(claddingBlock);
    blocks_ = {mainBlock, claddingBlock};
    for (QWidget *block : blocks_)
        block->setObjectName(QStringLiteral("block"));
    // The blocks are parted by a thin line, as the tab buttons part them.
    for (int x : {sc::kPanelBlockLeft[1], sc::kPanelBlockLeft[2]}) {
        auto *line = new QFrame(strip);
        line->setObjectName(QStringLiteral("blockLine"));
        line->setFrameShape(QFrame::VLine);
        line->setFrameShadow(QFrame::Sunken);
        line->setGeometry(x - 4, 6, 2, 10);
        blockLines_.push_back(line);
    }

    image = new PictureView(strip);
    image->move(sc::kPanelBlockLeft[2] + 6, kPictureMargin);
    // A new picture width changes the strip's width, and with it how far the panel scrolls.
    connect(image, &PictureView::pictureResized, this, [this](QSize) { fitPictureHeight(); });
    scroll->setWidget(strip);
    // The strip and the picture take the viewport's height once the scroll area has laid it out.
    scroll->viewport()->installEventFilter(this);
    // The filter sees a key before the list does, so steppingByKey_ is already set when the list
    // reports the choice that key makes.
    for (QComboBox *variant : {elol, hatul})
        variant->installEventFilter(this);
    // In the order of PanelBox.
    boxes_ = {elol,     hatul, ereszcombo, oldalfal, bevonat1, tetoszin, bevonat2, oldalszin, bevonat3, gerincszin,
              szegbev1, szeg1, szegbev2,   szeg2,    szegbev3, szeg3,    meret,    LefDB,     ereszszin};
    // Has to come after boxes_ is filled, since the connections find their lists through box().
    connectControls();
}

// The child widgets are destroyed by the base class, after this class's members are gone. A signal
// sent on the way, such as a field losing focus, must no longer reach a handler here.
TFrame3::~TFrame3() { unbind(); }

void TFrame3::unbind()
{
    // Clearing the pointer stops the handlers that test it; disconnecting then cuts the signals of
    // all descendants to this frame, the picture's included. bind() does not make these
    // connections again, so for the controls unbinding is final.
    session_ = nullptr;
    for (QWidget *child : findChildren<QWidget *>())
        child->disconnect(this);
}

void TFrame3::buildMainBlock(QWidget *b)
{
    // The three fields stand 44 apart: 16 for the caption, 22 for the field and 6 free.
    mag = dimension(b, 8, dimensionLabels[0], rangeLabels[0]);
    szel1 = dimension(b, 52, dimensionLabels[1], rangeLabels[1]);
    szel2 = dimension(b, 96, dimensionLabels[2], rangeLabels[2]);
    // The length field itself refuses lengths outside 3 … 20 m.
    szel2->setLimits(TCompare::cpGreaterOrEqual, 3, TCompare::cpLessOrEqual, 20);

    elolLabel = label(b, kColumnA, 142, kVariantWidth + 70);
    elolLabel->setObjectName(QStringLiteral("caption"));
    elol = combo(b, kColumnA, 158, kVariantWidth);
    hatulLabel = label(b, kColumnA, 186, kVariantWidth + 70);
    hatulLabel->setObjectName(QStringLiteral("caption"));
    hatul = combo(b, kColumnA, 202, kVariantWidth);
    // Under both lists: it clads the open or recessed bay of either end.
    burkolt = new QCheckBox(b);
    burkolt->setGeometry(kColumnA, 230, kVariantWidth, kRowHeight);

    const int width = sc::kPanelBlockLeft[1] - kColumnB - 10;
    // The order on the screen differs from the order in the array. Each pair is stored by its
    // RadioIndex names, so loops over 0 to 5 can match the buttons with the panel's radio states.
    std::tie(radio[kTrapezoidRoof], radio[kTileRoof]) = radioPair(b, kColumnB, 12, width);
    separator(b, kColumnB, 66, width);
    std::tie(radio[kEaves], radio[kNoEaves]) = radioPair(b, kColumnB, 76, width);
    ereszcombo = combo(b, sc::kPanelBlockLeft[1] - 10 - 66, 76, 66);
    separator(b, kColumnB, 130, width);
    std::tie(radio[kInsulated], radio[kUninsulated]) = radioPair(b, kColumnB, 140, width);
    // Shortened by the list's 66 and a gap of 6, so that the button ends before the eaves list
    // standing on the same row.
    radio[kEaves]->setFixedWidth(width - 72);
}

void TFrame3::buildCladdingBlock(QWidget *b)
{
    // Only the vertical places are final in this function. The left edge of 0 and the width of 10
    // are placeholders until layoutCladdingBlock knows the captions' lengths. Labels stand 3 below
    // their row's top to level with the text in the lists.
    coatingHeading = label(b, 0, 4);
    colourHeading = label(b, 0, 4);
    for (QLabel *h : {coatingHeading, colourHeading})
        h->setObjectName(QStringLiteral("heading"));

    // The two profiles, then the surfaces with their coating and colour.
    tetoburkLabel = label(b, 0, claddingRowY(0) + 3);
    tetoburk = label(b, 0, claddingRowY(0));
    tetoburk->setObjectName(QStringLiteral("tetoburk"));
    tetoburk->setFixedHeight(kRowHeight);
    oldalfalLabel = label(b, 0, claddingRowY(1) + 3);
    oldalfal = combo(b, 0, claddingRowY(1), 10);

    // Addresses of the members, so that the loop can fill them. Position i means the same surface
    // here, in surfaceLabels, in layoutCladdingBlock and in the texts of applyLanguage; a change
    // of order has to be made in all of them.
    QComboBox **coatings[] = {&bevonat1, &bevonat2, &bevonat3, &szegbev1, &szegbev2, &szegbev3};
    ColourCombo **colours[] = {&tetoszin, &oldalszin, &gerincszin, &szeg1, &szeg2, &szeg3};
    for (int i = 0; i < 6; ++i) {
        surfaceLabels[i] = label(b, 0, claddingRowY(i + 2) + 3);
        *coatings[i] = combo(b, 0, claddingRowY(i + 2), 10);
        *colours[i] = combo<ColourCombo>(b, 0, claddingRowY(i + 2), 10);
    }

    KellEresz = new QCheckBox(b);
    // Four controls share row 8: the check box in the label column, the size and downpipe lists
    // side by side in the coating column, and the colour list.
    meret = combo(b, 0, claddingRowY(8), 10);
    LefDB = combo(b, 0, claddingRowY(8), 10);
    ereszszin = combo<ColourCombo>(b, 0, claddingRowY(8), 10);

    kapuszinLabel = label(b, 0, claddingRowY(9) + 3);
    kapuszin = new QPushButton(b);
    kapuszin->setObjectName(QStringLiteral("kapuszin"));
    kapuszin->setCursor(Qt::PointingHandCursor);
    SpeedButton2 = new QPushButton(b);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
}

void TFrame3::layoutCladdingBlock()
{
    // Measures the full captions and the list texts in the current fonts, gets three columns from
    // claddingColumns and then places every control of the block. It reads the fullText
    // properties, so setCaption must have run for the chosen language first.
    std::vector<QLabel *> captions{tetoburkLabel, oldalfalLabel, kapuszinLabel};
    captions.insert(captions.end(), surfaceLabels.begin(), surfaceLabels.end());
    const auto full = [](const QWidget *w) { return w->property("fullText").toString(); };
    // The check box's caption stands after its box.
    const int checkBoxExtra =
        KellEresz->sizeHint().width() - KellEresz->fontMetrics().horizontalAdvance(KellEresz->text());
    // The hint less the shown text leaves the box and its gap, whether or not the caption is cut
    // at the moment. A hint of 130 with a text of 110 gives 20, so a full text of 150 needs 170.
    int labelNeed = KellEresz->fontMetrics().horizontalAdvance(full(KellEresz)) + checkBoxExtra;
    for (const QLabel *l : captions)
        labelNeed = std::max(labelNeed, l->fontMetrics().horizontalAdvance(full(l)));

    const QStringList coatingTexts = shownItems(PanelBox::RoofCoating, coatingItems());
    const int gutterSize = listWidth(meret, shownItems(PanelBox::GutterSize, gutterSizeItems()));
    const int downpipes = listWidth(LefDB, shownItems(PanelBox::Downpipes, downpipeItems()));
    // The coating column must hold the gutter row's two lists with 4 between them. With lists of
    // 60 and 44 that is 108, which wins over a coating list of 95.
    const int coatingNeed = std::max(listWidth(bevonat1, coatingTexts), gutterSize + 4 + downpipes);
    const sc::CladdingColumns c = sc::claddingColumns(labelNeed, coatingNeed, kCladdingRoom);

    // A cut caption ends in an ellipsis and shows its full text as a tooltip.
    const auto fit = [](QWidget *w, const QFontMetrics &metrics, int room) {
        const QString text = w->property("fullText").toString();
        const QString shown =
            metrics.horizontalAdvance(text) <= room ? text : metrics.elidedText(text, Qt::ElideRight, room);
        // A caption that fits gets an empty tooltip, which also removes the one left by a longer
        // text in another language.
        w->setToolTip(shown == text ? QString() : text);
        return shown;
    };
    for (QLabel *l : captions) {
        l->setGeometry(c.label.left, l->y(), c.label.width, l->sizeHint().height());
        l->setText(fit(l, l->fontMetrics(), c.label.width));
    }
    // The box takes its share of the column, so the text has that much less room than a plain
    // label's.
    KellEresz->setText(fit(KellEresz, KellEresz->fontMetrics(), c.label.width - checkBoxExtra));
    KellEresz->setGeometry(c.label.left, claddingRowY(8), c.label.width, kRowHeight);

    coatingHeading->move(c.coating.left + 2, coatingHeading->y());
    colourHeading->move(c.colour.left + 2, colourHeading->y());
    tetoburk->setGeometry(c.coating.left, claddingRowY(0), c.coating.width, kRowHeight);
    // The wall profile has its row to itself: it may reach into the colour column.
    const QStringList profiles = shownItems(PanelBox::WallProfile, wallProfileItems());
    // Never narrower than the coating column, never past the colour column. With the coating at
    // 100, 90 wide, and the colours ending at 280, a wish of 60 becomes 90, 130 stays, and 300
    // becomes 180.
    oldalfal->setGeometry(c.coating.left, claddingRowY(1),
                          std::clamp(listWidth(oldalfal, profiles), c.coating.width, c.colour.right() - c.coating.left),
                          kRowHeight);
    QComboBox *coatings[] = {bevonat1, bevonat2, bevonat3, szegbev1, szegbev2, szegbev3};
    ColourCombo *colours[] = {tetoszin, oldalszin, gerincszin, szeg1, szeg2, szeg3};
    for (int i = 0; i < 6; ++i) {
        coatings[i]->setGeometry(c.coating.left, claddingRowY(i + 2), c.coating.width, kRowHeight);
        colours[i]->setGeometry(c.colour.left, claddingRowY(i + 2), c.colour.width, kRowHeight);
    }
    // The downpipe list takes what the size list leaves.
    meret->setGeometry(c.coating.left, claddingRowY(8), gutterSize, kRowHeight);
    // In a coating column of 108 with a size list of 60 this leaves 108 - 60 - 4 = 44.
    LefDB->setGeometry(c.coating.left + gutterSize + 4, claddingRowY(8), c.coating.width - gutterSize - 4, kRowHeight);
    ereszszin->setGeometry(c.colour.left, claddingRowY(8), c.colour.width, kRowHeight);

    // The default button as wide as its caption needs, at the block's right end; the gate
    // colour button before it.
    const int defaults = std::max(c.colour.width, SpeedButton2->sizeHint().width());
    SpeedButton2->setGeometry(c.colour.right() - defaults, claddingRowY(9), defaults, kRowHeight);
    // Reads the default button's new x, so that button must be placed first. With the block's
    // right end at 280 and a button of 120, x is 160; a gate button starting at 100 may then be at
    // most 56 wide.
    kapuszin->setGeometry(c.coating.left, claddingRowY(9),
                          std::min(c.coating.width, SpeedButton2->x() - 4 - c.coating.left), kRowHeight);
}

// The index is the PanelBox value itself, so boxes_ must keep that order. A value outside the
// array throws instead of giving a wrong list.
QComboBox *TFrame3::box(PanelBox which) const { return boxes_.at(static_cast<size_t>(which)); }

void TFrame3::connectControls()
{
    // The value is taken when the field reports exited, not at each typed character, so a
    // half-typed number does not reach the engine.
    for (TNumEdit *field : {mag, szel1, szel2})
        connect(field, &TNumEdit::exited, this, [this, field] { dimensionEntered(field); });

    // Qt sends activated for a user's choice but not for setCurrentIndex, so showPanel can select
    // items without starting another edit.
    for (int i = 0; i <= static_cast<int>(PanelBox::GutterColour); ++i) {
        const auto which = static_cast<PanelBox>(i);
        connect(box(which), &QComboBox::activated, this, [this, which](int index) {
            if (!session_)
                return;
            edit([&] { selectItem(session_->design(), session_->panelEnv(), which, index); });
            // After an end-wall choice the user goes on with the dimension it concerns; not
            // while stepping through the closed list with the arrow keys, which chooses at
            // every step.
            if (steppingByKey_)
                return;
            if (which == PanelBox::FrontVariant)
                szel1->setFocus(Qt::OtherFocusReason);
            else if (which == PanelBox::BackVariant)
                szel2->setFocus(Qt::OtherFocusReason);
        });
    }
    for (int i = 0; i < 6; ++i) {
        const auto which = static_cast<RadioIndex>(i);
        // A click on the button already chosen is reported too and would add an undo step for
        // nothing. The design is asked, not the button, because the button has switched itself on
        // before the signal arrives.
        connect(radio[i], &QRadioButton::clicked, this, [this, which] {
            if (!session_ || session_->design().panel.radio[which].checked)
                return;
            edit([&] { radioClicked(session_->design(), session_->panelEnv(), which); });
        });
    }
    // clicked, unlike toggled, is not sent by setChecked, so writing the state back in showPanel
    // does not come round as a user action.
    connect(burkolt, &QCheckBox::clicked, this, [this](bool checked) {
        if (session_)
            edit([&] { burkoltClicked(session_->design(), session_->panelEnv(), checked); });
    });
    connect(KellEresz, &QCheckBox::clicked, this, [this](bool checked) {
        if (session_)
            edit([&] { KellEreszClicked(session_->design(), session_->panelEnv(), checked); });
    });
    connect(kapuszin, &QPushButton::clicked, this, &TFrame3::chooseGateColour);
    // Runs outside edit(): storing the defaults makes no undo step, and neither showPanel nor
    // edited() follows.
    connect(SpeedButton2, &QPushButton::clicked, this, [this] {
        if (session_)
            storeDefaults(session_->design(), session_->panelEnv());
    });
}

void TFrame3::bind(Session &session)
{
    session_ = &session;
    PictureCallbacks callbacks;
    // The dialog is looked up when it is needed, so setModuleDialog may be called before or after
    // bind(). With none set the request is cancelled, so that it still gets an answer.
    callbacks.showDialog = [this](ModuleDialog &dialog) {
        if (formModul_)
            formModul_->run(dialog);
        else
            dialog.cancel();
    };
    // The hook is optional; without it or without a session the request is dropped.
    callbacks.rebuildScene = [this] {
        if (session_ && session_->panelEnv().hooks.renderFrame)
            session_->panelEnv().hooks.renderFrame(session_->design());
    };
    callbacks.showHint = [this](const std::string &hint) { image->showHint(QString::fromStdString(hint)); };
    // On a second bind() this assignment destroys the former controller, which the picture view
    // was bound to, so the view has to be bound to the new one straight after.
    controller_ = std::make_unique<PictureController>(session.design(), std::move(callbacks), session.panelEnv());
    image->bind(session.design(), *controller_);
    // Changes made in the picture take the same way as those of the controls: through the
    // session's history, then showPanel and edited().
    image->setEditWrapper([this](const std::function<void()> &action) { edit(action); });
    // Earlier calls came without a session and sized only the strip; this one gives the design's
    // picture its height before refresh has it painted.
    fitPictureHeight();
    refresh();
}

void TFrame3::edit(const std::function<void()> &action)
{
    if (!session_)
        return;
    // showPanel is called directly, not through refresh, because a control may differ from an
    // unchanged panel. If a handler turns down a click on a check box, the box has already
    // flipped; refresh would find the panel equal and leave it so. edited() comes last, when
    // design and controls agree.
    session_->edit(action);
    showPanel();
    emit edited();
}

void TFrame3::dimensionEntered(TNumEdit *field)
{
    // While showPanel writes to the controls, a field reporting exited must not be taken for
    // input.
    if (!session_ || showing_)
        return;
    Design &d = session_->design();
    const PanelEnv &env = session_->panelEnv();
    const double value = static_cast<double>(field->value());
    edit([&] {
        if (field == mag) {
            // The handler gets no value of its own, so the new one has to be in the panel before
            // the call. What the handler makes of it is shown in the field by edit().
            d.panel.mag = value;
            magEntered(d, env);
        } else if (field == szel1) {
            d.panel.szel1 = value;
            szel1Entered(d, env);
        } else {
            d.panel.szel2 = value;
            szel2Entered(d, env);
        }
    });
}

void TFrame3::chooseGateColour()
{
    if (!session_)
        return;
    const uint32_t current = session_->design().panel.kapuszin;
    const QColor initial(current & 0xFF, (current >> 8) & 0xFF, (current >> 16) & 0xFF);
    // Without a chosen colour the function ends before edit(), so closing the dialog leaves no
    // undo step.
    const std::optional<QColor> chosen = askColour(this, initial);
    if (!chosen)
        return;
    // Windows colour values keep red in the low byte.
    const uint32_t value = uint32_t(chosen->red()) | uint32_t(chosen->green()) << 8 | uint32_t(chosen->blue()) << 16;
    edit([&] { gateColourChosen(session_->design(), session_->panelEnv(), value); });
}

void TFrame3::applyLanguage()
{
    const char *dimensions[] = {"Ereszmagasság (m)", "Szélesség (m)", "Hosszúság (m)"};
    for (int i = 0; i < 3; ++i)
        dimensionLabels[i]->setText(translated(dimensions[i]));
    // These ranges are text only. The 3 and 20 of the length repeat the limits set on szel2 in
    // buildMainBlock, so the two places must be changed together.
    rangeLabels[0]->setText(rangeText(mag, 2.5, 4.0));
    rangeLabels[1]->setText(rangeText(szel1, 3.0, 13.0));
    rangeLabels[2]->setText(rangeText(szel2, 3.0, 20.0));
    for (QLabel *range : rangeLabels)
        range->adjustSize();
    elolLabel->setText(translated("Első oromfal"));
    hatulLabel->setText(translated("Hátsó oromfal"));
    burkolt->setText(translated("burkolt"));
    // In RadioIndex order, not in the order on the screen: the texts are matched to the buttons by
    // position.
    const TextRow radios[] = {TextRow::WithEaves,    TextRow::WithoutEaves,  TextRow::Insulated,
                              TextRow::NonInsulated, TextRow::TrapezoidRoof, TextRow::TileRoof};
    for (int i = 0; i < 6; ++i)
        radio[i]->setText(text(radios[i]));

    coatingHeading->setText(translated("Bevonat"));
    colourHeading->setText(translated("Szín"));
    for (QLabel *l : {coatingHeading, colourHeading})
        l->adjustSize();
    setCaption(tetoburkLabel, text(TextRow::RoofProfile));
    setCaption(oldalfalLabel, text(TextRow::WallProfile));
    const TextRow surfaces[] = {
        TextRow::RoofCladding,        TextRow::WallCladding,          TextRow::RidgeSheet,
        TextRow::EavesVergeFlashings, TextRow::CornerPlinthFlashings, TextRow::OpeningFlashings};
    for (int i = 0; i < 6; ++i)
        setCaption(surfaceLabels[i], text(surfaces[i]));
    setCaption(KellEresz, text(TextRow::GutterSystem));
    meret->setToolTip(translated("Csatornaméret"));
    LefDB->setToolTip(translated("Lefolyók száma"));
    setCaption(kapuszinLabel, text(TextRow::GatesDoors));
    kapuszin->setToolTip(translated("Kapuk színe a 3D képen"));
    SpeedButton2->setText(translated("Legyen alapértelmezett"));
    // Comes after all setCaption calls and the default button's text, because it measures them.
    layoutCladdingBlock();
    image->applyLanguage();
    // The list texts depend on the language while the design's panel has not changed. Forgetting
    // what was shown makes showPanel fill the lists anew.
    shownItems_ = {};
    shownPanel_.reset();
    showPanel();
}

void TFrame3::refresh()
{
    // Most recalculations (a mouse move over the picture) leave the panel as it is shown.
    if (session_ && (!shownPanel_ || *shownPanel_ != session_->design().panel))
        showPanel();
    // Done even when the panel is unchanged, since the picture also depends on parts of the design
    // that the panel does not hold.
    invalidatePicture();
}

void TFrame3::invalidatePicture() { image->invalidate(); }

void TFrame3::showPanel()
{
    if (!session_)
        return;
    const zwp::Panel &p = session_->design().panel;
    // The copy is what refresh compares with later; it must be renewed at every showing, or
    // refresh would skip a change or repeat the work.
    shownPanel_ = p;
    showing_ = true;
    for (int i = 0; i <= static_cast<int>(PanelBox::GutterColour); ++i) {
        const auto which = static_cast<PanelBox>(i);
        const ComboBox &state = p.box(which);
        QComboBox *w = box(which);
        QStringList items;
        for (const std::string &item : state.items)
            items << QString::fromStdString(shownItemText(which, item));
        // Refilling drops the selection, so it is done only when the texts differ.
        if (items != shownItems_[i]) {
            w->clear();
            w->addItems(items);
            shownItems_[i] = items;
        }
        // Must follow the refill: a list filled from empty selects its first item by itself, so a
        // state of 3 is set again here. An index of -1 leaves nothing selected.
        if (w->currentIndex() != state.itemIndex)
            w->setCurrentIndex(state.itemIndex);
        w->setEnabled(state.enabled);
        setWhite(w, state.white);
        w->setVisible(state.visible);
    }
    for (int i = 0; i < 6; ++i) {
        setChecked(radio[i], p.radio[i].checked);
        radio[i]->setEnabled(p.radio[i].enabled);
    }
    burkolt->setChecked(p.burkolt.checked);
    burkolt->setEnabled(p.burkolt.enabled);
    burkolt->setVisible(p.burkolt.visible);
    KellEresz->setChecked(p.KellEresz.checked);
    KellEresz->setEnabled(p.KellEresz.enabled);
    tetoburk->setText(QString::fromStdString(shownRoofProfile(p)));
    const uint32_t gate = p.kapuszin;
    // Red is in the low byte: 0x00FF8040 gives rgb(64, 128, 255). The rule names the button by its
    // object name, so the button's tooltip does not take on the background.
    kapuszin->setStyleSheet(QStringLiteral("QPushButton#kapuszin { background: rgb(%1, %2, %3);"
                                           " border: 1px solid #7d88ab; border-radius: 2px; }")
                                .arg(gate & 0xFF)
                                .arg((gate >> 8) & 0xFF)
                                .arg((gate >> 16) & 0xFF));
    // A field that already holds the value is left alone, which keeps its text and cursor as they
    // are. An empty field is written even if its value equals the design's, so that the number
    // comes back.
    const std::pair<TNumEdit *, double> dimensions[] = {{mag, p.mag}, {szel1, p.szel1}, {szel2, p.szel2}};
    for (auto [field, value] : dimensions)
        if (field->value() != value || field->text().isEmpty())
            field->setValue(value);
    showing_ = false;
}

// Takes 0 to 2; anything else throws. The scroll bar holds the value within its range, so the last
// block may stop short of the left edge when the strip is not long enough.
void TFrame3::scrollToBlock(int block) { scroll->horizontalScrollBar()->setValue(sc::kPanelBlockLeft.at(block)); }

int TFrame3::scrollPosition() const { return scroll->horizontalScrollBar()->value(); }

void TFrame3::resizeEvent(QResizeEvent *event)
{
    WorkArea::resizeEvent(event);
    // This resizes the viewport too, and the event filter answers that with fitPictureHeight.
    scroll->setGeometry(rect());
}

bool TFrame3::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == elol || watched == hatul) {
        if (event->type() == QEvent::KeyPress) {
            // Arrows and letters choose in the closed list; these keys open its popup.
            const auto *key = static_cast<QKeyEvent *>(event);
            const bool opens =
                key->key() == Qt::Key_F4 || key->key() == Qt::Key_Space ||
                ((key->modifiers() & Qt::AltModifier) && (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up));
            // True while a key steps through a closed list, so the choice leaves the focus there.
            // A key that opens the popup, or one pressed while it is open, gives false, and the
            // choice then moves the focus on. Releasing the key or leaving the list resets it;
            // otherwise a later choice by mouse would count as stepping. The event is passed on,
            // so the list still handles the key.
            steppingByKey_ = !opens && !static_cast<QComboBox *>(watched)->view()->isVisible();
        } else if (event->type() == QEvent::KeyRelease || event->type() == QEvent::FocusOut)
            steppingByKey_ = false;
    }
    if (watched == scroll->viewport() && event->type() == QEvent::Resize)
        fitPictureHeight();
    return WorkArea::eventFilter(watched, event);
}

void TFrame3::fitPictureHeight()
{
    const int height = scroll->viewport()->height();
    // With the picture at x 500 and 700 wide the strip is 500 + 700 + 8 = 1208; a picture without
    // width counts as 10.
    strip->setFixedSize(image->x() + std::max(image->width(), 10) + 8, height);
    for (QWidget *block : blocks_)
        block->resize(block->width(), height);
    for (QFrame *line : blockLines_)
        line->setFixedHeight(height - 12);
    if (!session_)
        return;
    Picture &picture = session_->design().picture;
    // A viewport of 200 gives a picture of 192; one of 50 gives the least height, 60.
    const int pictureHeight = std::max(60, height - 2 * kPictureMargin);
    // This test ends the circle: a new picture size calls this function again through
    // pictureResized, and with the height unchanged only the strip is adjusted. The height is set
    // directly, not through edit(), so resizing the window makes no undo step.
    if (picture.height != pictureHeight) {
        // A new height changes the scale and so the picture's width.
        picture.height = pictureHeight;
        layoutPicture(picture, session_->design().model, true);
        image->invalidate();
    }
}

} // namespace zwp::ui
