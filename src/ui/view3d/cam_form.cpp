/*
 * Builds the dialog of 3D view settings and keeps it in step with the settings held by the 3D
 * panel. showSettings copies the settings into the controls; the change handlers copy the controls
 * back and ask the panel to rebuild its scene. Setting a check box, slider or spin box from code
 * emits the same signals as a user's change, so showing_ is raised while showSettings runs and the
 * handlers return early. The dialog keeps no settings of its own: without a panel it shows default
 * values and its handlers do nothing.
 */
#include "ui/view3d/cam_form.h"

#include "ui/view3d/gl_panel.h"

#include "lang/dictionary.h"
#include "lang/texts.h"
#include "view3d/camera.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace zwp::ui
{

namespace
{

using view3d::FocalLength;

// Indexed by the button ids in focal_, so the order must match the lens captions in the
// constructor.
constexpr FocalLength kLenses[] = {FocalLength::Mm28, FocalLength::Mm35, FocalLength::Mm50};
// Both the first texts of the slider labels and the keys that applyLanguage passes to Translate,
// so a changed wording also changes what is looked up. The order is that of sliders: outer wall,
// inner wall, roof, trims.
constexpr const char *kSliderCaptions[] = {"Külső falburkolat", "Belső falburkolat", "Külső tetőburkolat", "Szegélyek"};

QString q(const std::string &text) { return QString::fromStdString(text); }

QCheckBox *checkBox(const char *caption, QWidget *parent)
{
    auto *box = new QCheckBox(QString::fromUtf8(caption), parent);
    return box;
}

} // namespace

Tcamform::Tcamform(QWidget *parent, GlPanel *panel) : QDialog(parent), panel_(panel)
{
    setObjectName(QStringLiteral("camform"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("3D beállítások"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->setSpacing(3);

    focalGroup = new QGroupBox(QStringLiteral(" Kamera fókusztávolság "), this);
    auto *focalRow = new QHBoxLayout(focalGroup);
    focalRow->setContentsMargins(8, 2, 8, 6);
    focal_ = new QButtonGroup(this);
    const char *lensCaptions[] = {"28mm", "35mm", "50mm"};
    for (int i = 0; i < 3; ++i) {
        focalButtons[i] = new QToolButton(focalGroup);
        focalButtons[i]->setText(QString::fromLatin1(lensCaptions[i]));
        focalButtons[i]->setCheckable(true);
        focalButtons[i]->setToolButtonStyle(Qt::ToolButtonTextOnly);
        focalButtons[i]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The id given here comes back through idClicked and picks the entry of kLenses.
        focal_->addButton(focalButtons[i], i);
        focalRow->addWidget(focalButtons[i]);
    }
    connect(focal_, &QButtonGroup::idClicked, this, &Tcamform::focalClick);
    layout->addWidget(focalGroup);

    minoseg = new QGroupBox(QStringLiteral(" Megjelenítés minősége "), this);
    minoseg->setObjectName(QStringLiteral("minoseg"));
    auto *qualityColumn = new QVBoxLayout(minoseg);
    qualityColumn->setContentsMargins(8, 2, 8, 4);
    qualityColumn->setSpacing(1);
    quality_ = new QButtonGroup(this);
    const char *qualityCaptions[] = {"Szoftveres, lassabb OpenGL -hez igazodó",
                                     "Hardveres, gyorsabb OpenGL -hez igazodó"};
    for (int i = 0; i < 2; ++i) {
        minosegItems[i] = new QRadioButton(QString::fromUtf8(qualityCaptions[i]), minoseg);
        quality_->addButton(minosegItems[i], i);
        qualityColumn->addWidget(minosegItems[i]);
    }
    connect(quality_, &QButtonGroup::idClicked, this, &Tcamform::minosegClick);
    layout->addWidget(minoseg);

    CheckBox2 = checkBox("Teljes szerkezet rajzolása mozgás közben", this);
    layout->addWidget(CheckBox2);

    auto *smoothRow = new QHBoxLayout;
    smoothRow->setSpacing(6);
    CheckBox3 = checkBox("Simítás", this);
    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    // Set before the signal is connected below: a range that leaves out the spin box's initial 0
    // moves the value, and that change must not reach the handler while the dialog is still being
    // built.
    SpinEdit1->setRange(view3d::kMinSmoothingDelay, view3d::kMaxSmoothingDelay);
    SpinEdit1->setFixedWidth(62);
    secondsLabel = new QLabel(QStringLiteral("mp múlva"), this);
    smoothRow->addWidget(CheckBox3);
    smoothRow->addWidget(SpinEdit1);
    smoothRow->addWidget(secondsLabel);
    smoothRow->addStretch();
    layout->addLayout(smoothRow);
    connect(SpinEdit1, &QSpinBox::valueChanged, this, &Tcamform::SpinEdit1Change);

    texture = checkBox("Textúrázott talaj, alap", this);
    filter = checkBox("Textúra jobb minőségben", this);
    CheckBox1 = checkBox("Fák rajzolása", this);
    egbolt = checkBox("Égbolt rajzolása", this);
    CheckBox4 = checkBox("Vázszerkezet", this);
    for (QCheckBox *box : {texture, filter, CheckBox1, egbolt, CheckBox4})
        layout->addWidget(box);
    // Names in the order of the loop below, where n steps through them. CheckBox2 and CheckBox3
    // already have their places in the layout, so they are missing from the loop above but are
    // named and connected here.
    const char *boxNames[] = {"CheckBox2", "CheckBox3", "texture", "filter", "CheckBox1", "egbolt", "CheckBox4"};
    int n = 0;
    for (QCheckBox *box : {CheckBox2, CheckBox3, texture, filter, CheckBox1, egbolt, CheckBox4}) {
        box->setObjectName(QString::fromLatin1(boxNames[n++]));
        connect(box, &QCheckBox::toggled, this, &Tcamform::boxClick);
    }

    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 4, 0, 0);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(0);
    const char *sliderNames[] = {"t_kulso", "t_belso", "t_teto", "t_szeg"};
    for (int i = 0; i < 4; ++i) {
        sliderLabels[i] = new QLabel(QString::fromUtf8(kSliderCaptions[i]), this);
        sliders[i] = new QSlider(Qt::Horizontal, this);
        sliders[i]->setObjectName(QString::fromLatin1(sliderNames[i]));
        sliders[i]->setRange(0, view3d::kOpaque);
        sliders[i]->setPageStep(1);
        sliders[i]->setTickPosition(QSlider::TicksBelow);
        sliders[i]->setTickInterval(1);
        // Two columns, with each label right above its slider: i = 3 puts the label in row 2 and
        // the slider in row 3, both in column 1.
        grid->addWidget(sliderLabels[i], (i / 2) * 2, i % 2);
        grid->addWidget(sliders[i], (i / 2) * 2 + 1, i % 2);
        connect(sliders[i], &QSlider::valueChanged, this, &Tcamform::sliderChange);
    }
    layout->addLayout(grid);
    layout->addStretch();

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    Button1->setFixedWidth(84);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    layout->addLayout(buttons);

    fitToTexts();
    // Comes last because it ends in showSettings, which touches the controls made above.
    create();
}

// The dialog keeps its designed size where its texts fit, and grows where a language's
// captions are longer, so that none is cut.
void Tcamform::fitToTexts()
{
    // Brings the layout up to date first, so that the size hint counts captions that have just
    // been changed.
    layout()->activate();
    // expandedTo takes the larger value for each side: a hint of 300 by 350 gives a dialog of 300
    // by 375.
    setFixedSize(layout()->sizeHint().expandedTo(QSize(273, 375)));
}

void Tcamform::create()
{
    // The dialog is a window of its own and is placed in screen coordinates, so the offset from
    // the parent's corner has to be mapped.
    if (parentWidget())
        move(parentWidget()->mapToGlobal(QPoint(143, 49)));
    if (panel_) {
        // A reference into the panel, so these writes change its settings at once.
        // applyQualityPreset is not called, which leaves the settings that a preset would change
        // as they are, and no rebuild is asked for here.
        view3d::View3dSettings &s = panel_->view().settings;
        s.quality = 0; // shown, without its effect
        if (panel_->texturesFailed())
            view3d::disableTextureOptions(s);
    }
    showSettings();
}

// Because create runs again at the end, a change of language also moves the dialog back to its
// starting place and sets the quality to 0.
void Tcamform::applyLanguage()
{
    setWindowTitle(q(Text(TextRow::Settings3D)));
    focalGroup->setTitle(QStringLiteral(" %1 ").arg(q(Text(TextRow::FocalDistance))));
    minoseg->setTitle(QStringLiteral(" %1 ").arg(q(Text(TextRow::DisplayQuality))));
    minosegItems[0]->setText(q(Text(TextRow::SoftwareOpenGL)));
    minosegItems[1]->setText(q(Text(TextRow::HardwareOpenGL)));
    CheckBox2->setText(q(Text(TextRow::DrawStructureInMotion)));
    CheckBox3->setText(q(Text(TextRow::SmoothingAfter)));
    secondsLabel->setText(q(Text(TextRow::SmoothingSeconds)));
    texture->setText(q(Text(TextRow::TexturedGround)));
    filter->setText(q(Text(TextRow::BetterTexture)));
    CheckBox1->setText(q(Text(TextRow::DrawTrees)));
    egbolt->setText(q(Text(TextRow::DrawSky)));
    CheckBox4->setText(q(Text(TextRow::DrawSteelStructure)));
    for (int i = 0; i < 4; ++i)
        sliderLabels[i]->setText(q(Translate(kSliderCaptions[i])));
    // Must follow the last caption, since the size is measured from the texts.
    fitToTexts();
    create();
}

void Tcamform::showSettings()
{
    static const view3d::View3dSettings defaults;
    const view3d::View3dSettings &s = panel_ ? panel_->view().settings : defaults;
    // The setters below emit signals that lead to boxClick, SpinEdit1Change and sliderChange.
    // Without this flag the first box to change would make boxClick write the boxes not yet
    // updated back over the settings.
    showing_ = true;
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // while the three are set. It also lets none be pressed when the lens is not in kLenses.
    focal_->setExclusive(false);
    for (int i = 0; i < 3; ++i)
        focalButtons[i]->setChecked(s.lens == kLenses[i]);
    focal_->setExclusive(true);
    // Any quality other than 1 shows the first entry. The group stays exclusive here, as checking
    // one entry unchecks the other.
    minosegItems[s.quality == 1 ? 1 : 0]->setChecked(true);
    // Each widget is paired with the setting it shows; boxClick writes back by the same pairs, so
    // the two lists must be changed together.
    const std::pair<QCheckBox *, const CheckBox *> boxes[] = {{CheckBox2, &s.fullStructureWhileMoving},
                                                              {CheckBox3, &s.smoothing},
                                                              {texture, &s.groundTextures},
                                                              {filter, &s.betterTextures},
                                                              {CheckBox1, &s.trees},
                                                              {egbolt, &s.sky},
                                                              {CheckBox4, &s.structure}};
    for (auto [widget, box] : boxes) {
        widget->setChecked(box->checked);
        widget->setEnabled(box->enabled);
    }
    SpinEdit1->setValue(s.smoothingDelay);
    const int positions[] = {s.outerWall, s.innerWall, s.roof, s.trims};
    for (int i = 0; i < 4; ++i)
        sliders[i]->setValue(positions[i]);
    showing_ = false;
}

void Tcamform::showEvent(QShowEvent *event)
{
    // The textures may have been made after the dialog.
    if (panel_ && panel_->texturesFailed())
        view3d::disableTextureOptions(panel_->view().settings);
    // Follows the texture check, so that the controls show the options as that check left them.
    showSettings();
    QDialog::showEvent(event);
}

void Tcamform::changed()
{
    // The panel only marks its scene as stale and queues a repaint, so several changes before the
    // next frame cost one recording.
    if (panel_)
        panel_->rebuildScene();
}

void Tcamform::focalClick(int index)
{
    if (showing_ || !panel_)
        return;
    view3d::View3dState &v = panel_->view();
    // The lens is stored even when no design is loaded; moving the camera needs the design's model
    // and is skipped without one.
    v.settings.lens = kLenses[index];
    if (const Design *d = panel_->design())
        view3d::SetFocalLength(v.camera, v.settings.lens, d->model);
    changed();
}

void Tcamform::minosegClick(int item)
{
    // idClicked also comes when the entry already checked is clicked again. The first entry can
    // therefore still apply its preset after create has merely shown it as chosen.
    if (showing_ || !panel_)
        return;
    view3d::applyQualityPreset(panel_->view().settings, item);
    // The preset changes the settings and not the controls, so they are read back into the dialog
    // before the redraw.
    showSettings();
    changed();
}

void Tcamform::boxClick()
{
    if (showing_ || !panel_)
        return;
    // The boxes are read back together whichever one was toggled, so the sender does not matter.
    // The enabled flags are not touched.
    view3d::View3dSettings &s = panel_->view().settings;
    s.fullStructureWhileMoving.checked = CheckBox2->isChecked();
    s.smoothing.checked = CheckBox3->isChecked();
    s.groundTextures.checked = texture->isChecked();
    s.betterTextures.checked = filter->isChecked();
    s.trees.checked = CheckBox1->isChecked();
    s.sky.checked = egbolt->isChecked();
    s.structure.checked = CheckBox4->isChecked();
    changed();
}

void Tcamform::SpinEdit1Change(int seconds)
{
    if (showing_ || !panel_)
        return;
    // The delay is stored first because the timer's interval is worked out from the stored
    // settings. If the timer is running, setInterval starts its wait anew.
    view3d::setSmoothingDelay(panel_->view().settings, seconds);
    panel_->timer2.setInterval(view3d::smoothingIntervalMs(panel_->view().settings));
    changed();
}

void Tcamform::sliderChange()
{
    if (showing_ || !panel_)
        return;
    view3d::View3dSettings &s = panel_->view().settings;
    // The indexes follow the order of positions in showSettings; a swap in one place alone would
    // send a slider's value to another part of the building.
    s.outerWall = sliders[0]->value();
    s.innerWall = sliders[1]->value();
    s.roof = sliders[2]->value();
    s.trims = sliders[3]->value();
    changed();
}

} // namespace zwp::ui
