// Tcamform: the 3D settings dialog ("3D beállítások"), opened modally by the menu strip's
// button: the lens, the drawing quality, the delay of the smoothed frame, the layers of
// the scene and the transparency of the claddings and trims. It shows and changes the 3D
// panel's settings; every change draws the view again.
#pragma once

#include <QDialog>

#include <array>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QToolButton;

namespace zwp::ui
{

class GlPanel;

class Tcamform : public QDialog
{
    Q_OBJECT
  public:
    // `panel`: the 3D panel whose view the dialog sets (may be null in tests of the
    // window order).
    explicit Tcamform(QWidget *parent = nullptr, GlPanel *panel = nullptr);

    // The language pass: fixed captions, then the dialog's creation step runs again.
    void applyLanguage();
    // Creation step: placed beside the main window's panel, the quality list on its
    // first entry (without its effect), the texture options off when the textures failed.
    void create();
    // Shows the panel's settings in the controls.
    void showSettings();

    // Controls, named as the rest of the program refers to them.
    QGroupBox *focalGroup = nullptr;
    std::array<QToolButton *, 3> focalButtons{}; // "28mm", "35mm", "50mm"
    QGroupBox *minoseg = nullptr;
    std::array<QRadioButton *, 2> minosegItems{};
    QCheckBox *CheckBox2 = nullptr; // full structure while moving
    QCheckBox *CheckBox3 = nullptr; // smoothing
    QSpinBox *SpinEdit1 = nullptr;  // its delay, seconds
    QLabel *secondsLabel = nullptr;
    QCheckBox *texture = nullptr;
    QCheckBox *filter = nullptr;
    QCheckBox *CheckBox1 = nullptr;     // trees
    QCheckBox *egbolt = nullptr;        // sky
    QCheckBox *CheckBox4 = nullptr;     // steel structure
    std::array<QSlider *, 4> sliders{}; // t_kulso, t_belso, t_teto, t_szeg
    std::array<QLabel *, 4> sliderLabels{};
    QPushButton *Button1 = nullptr;

  protected:
    void showEvent(QShowEvent *event) override;

  private:
    void fitToTexts();
    void focalClick(int index);
    void minosegClick(int item);
    void boxClick();
    void SpinEdit1Change(int seconds);
    void sliderChange();
    void changed(); // the view is drawn again

    GlPanel *panel_;
    QButtonGroup *focal_ = nullptr;
    QButtonGroup *quality_ = nullptr;
    bool showing_ = false;
};

} // namespace zwp::ui
