// Tcsp: the joint detail drawings column. One button a detail; the pressed one's picture,
// named by the engine's rules for the current design, is loaded from the data folder
// and handed to the document preview.
#pragma once

#include "ui/app/column_frame.h"
#include "ui/plans/sheet_preview.h"

#include "drawings/joint_names.h"

#include <array>

class QButtonGroup;
class QToolButton;

namespace zwp
{
class Session;
}

namespace zwp::ui
{

class Tcsp : public ColumnFrame
{
    Q_OBJECT
  public:
    explicit Tcsp(QWidget *parent = nullptr);

    void bind(Session &session, SheetPreview preview);

    void applyLanguage() override;
    void showArea() override;
    // After a full recalculation; nothing while the frame is hidden.
    void refresh() override;

    // SpeedButton1 ... SpeedButton21.
    QToolButton *speedButton(int button) const { return buttons_.at(static_cast<size_t>(button - 1)); }
    int down() const { return view_.down; }

  private:
    void refreshButtons(); // enabling, substitution and the pressed button's picture
    void clicked(int button);

    std::array<QToolButton *, kJointButtonCount> buttons_{};
    QButtonGroup *group_;
    Session *session_ = nullptr;
    SheetPreview preview_;
    JointView view_;
};

} // namespace zwp::ui
