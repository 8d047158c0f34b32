// Tstat: the plan documentation column: the four statics sheets and the three plan views
// in one group of buttons, the scale, the DXF export of the permission plan and the BMP
// export of the 3D view.
#pragma once

#include "ui/app/column_frame.h"
#include "ui/plans/sheet_preview.h"

#include <array>

class QAbstractButton;
class QButtonGroup;
class QPushButton;
class QRadioButton;

namespace zwp
{
class Session;
}

namespace zwp::ui
{

class Tstat : public ColumnFrame
{
    Q_OBJECT
  public:
    explicit Tstat(QWidget *parent = nullptr);

    void bind(Session &session, SheetPreview preview);

    void applyLanguage() override;
    void showArea() override;
    // After a recalculation while visible: the pressed sheet is produced again.
    void refresh() override;

    // The checked scale: 100, 50 or 25.
    int scale() const;
    // The sheet buttons: statics 1..4, then the elevations, the section and the ground plan.
    QAbstractButton *sheetButton(int index) const { return sheets_.at(static_cast<size_t>(index)); }
    QRadioButton *scaleButton(int index) const { return scales_.at(static_cast<size_t>(index)); }
    QPushButton *dxfButton() const { return dxf_; }
    QPushButton *bmpButton() const { return bmp_; }

  signals:
    // The 3D view is to be saved as a picture under `path` (chosen in the save dialog);
    // the main window captures its 3D panel.
    void save3DPicture(const QString &path);

  private:
    void sheetClicked(int index);
    void showStatics(int sheet);
    void showPlanView(int view);
    void exportDxf();
    void exportBmp();

    std::array<QAbstractButton *, 7> sheets_{};
    std::array<QRadioButton *, 3> scales_{};
    QButtonGroup *group_;
    QPushButton *dxf_;
    QPushButton *bmp_;
    Session *session_ = nullptr;
    SheetPreview preview_;
    int pressed_ = -1; // nothing pressed until the user picks a sheet
};

} // namespace zwp::ui
