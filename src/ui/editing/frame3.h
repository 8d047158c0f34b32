// TFrame3: the parameter panel inside the editing frame. Three blocks side by side in a
// horizontally scrolled strip: the main data, the claddings and the openings picture.
// The controls show the panel state of the design; every user action runs the engine's
// handler as one undo step and the controls then show the result.
#pragma once

#include "ui/app/work_area.h"

#include "model/panel.h"

#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;

namespace zwp
{
class Session;
class PictureController;
} // namespace zwp

namespace zwp::ui
{

class ColourCombo;
class PictureView;
class TFormModul;
class TNumEdit;

class TFrame3 : public WorkArea
{
    Q_OBJECT
  public:
    explicit TFrame3(QWidget *parent = nullptr);
    ~TFrame3() override;

    // The running program whose design the panel edits; the dialog that edits openings.
    void bind(Session &session);
    // The session is going: from now on what the controls report (a field losing its focus
    // as the window closes) changes nothing.
    void unbind();
    void setModuleDialog(TFormModul *dialog) { formModul_ = dialog; }

    void applyLanguage() override;
    // The design changed (a recalculation, a new or loaded design, undo): the controls
    // show its panel and the picture is painted again.
    void refresh() override;
    void showPanel();
    void invalidatePicture();
    // Scrolls the strip to the main data (0), the claddings (1) or the picture (2).
    void scrollToBlock(int block);
    int scrollPosition() const;

    // "Fő jellemzők", "Burkolatok", "Falak, nyílások"; the editing frame shows them in its
    // title bar and the language pass paints them.
    std::array<QLabel *, 3> tabs{};

    QScrollArea *scroll = nullptr;
    QWidget *strip = nullptr;
    TNumEdit *mag = nullptr, *szel1 = nullptr, *szel2 = nullptr;
    std::array<QLabel *, 3> dimensionLabels{}, rangeLabels{};
    QLabel *elolLabel = nullptr, *hatulLabel = nullptr;
    QComboBox *elol = nullptr, *hatul = nullptr;
    QCheckBox *burkolt = nullptr;
    std::array<QRadioButton *, 6> radio{}; // RadioButton1 … RadioButton6, in RadioIndex order
    QComboBox *ereszcombo = nullptr;
    QLabel *tetoburkLabel = nullptr, *tetoburk = nullptr, *oldalfalLabel = nullptr;
    QComboBox *oldalfal = nullptr;
    QLabel *coatingHeading = nullptr, *colourHeading = nullptr;
    std::array<QLabel *, 6> surfaceLabels{}; // roof, wall, ridge, three flashing groups
    QComboBox *bevonat1 = nullptr, *bevonat2 = nullptr, *bevonat3 = nullptr;
    QComboBox *szegbev1 = nullptr, *szegbev2 = nullptr, *szegbev3 = nullptr;
    ColourCombo *tetoszin = nullptr, *oldalszin = nullptr, *gerincszin = nullptr;
    ColourCombo *szeg1 = nullptr, *szeg2 = nullptr, *szeg3 = nullptr, *ereszszin = nullptr;
    QCheckBox *KellEresz = nullptr;
    QComboBox *meret = nullptr, *LefDB = nullptr;
    QLabel *kapuszinLabel = nullptr;
    QPushButton *kapuszin = nullptr;
    QPushButton *SpeedButton2 = nullptr; // "Legyen alapértelmezett"
    PictureView *image = nullptr;

    QComboBox *box(PanelBox which) const;

  signals:
    // The user changed the design (after the handler and its recalculation).
    void edited();

  protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void buildMainBlock(QWidget *block);
    void buildCladdingBlock(QWidget *block);
    // Places the cladding block's columns for the captions of the chosen language.
    void layoutCladdingBlock();
    void connectControls();
    // Runs a user action through the design's history and shows the result.
    void edit(const std::function<void()> &action);
    void dimensionEntered(TNumEdit *field);
    void chooseGateColour();
    void fitPictureHeight();

    Session *session_ = nullptr;
    std::unique_ptr<PictureController> controller_;
    TFormModul *formModul_ = nullptr;
    std::array<QComboBox *, 19> boxes_{};
    std::array<QStringList, 19> shownItems_;
    std::optional<zwp::Panel> shownPanel_; // what the controls show
    std::vector<QWidget *> blocks_;
    std::vector<QFrame *> blockLines_;
    bool showing_ = false;
    bool steppingByKey_ = false; // a key is going to an end-wall list whose popup is closed
};

} // namespace zwp::ui
