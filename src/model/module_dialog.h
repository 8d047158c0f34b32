// The wall-module dialog's rules: one opening's type, size and position on a run of
// wall fields, every typed value kept inside the limits the building allows. The
// widget only shows this state and forwards the user's input.
#pragma once

#include "model/design.h"

namespace zwp
{

enum class OpeningType { Door, Window, Gate };

class ModuleDialog
{
  public:
    // The hooks belong to the caller and must outlive the dialog.
    explicit ModuleDialog(Design &design, const RecalcHooks &hooks = noRecalcHooks());

    // Opening the dialog. A new opening goes on [first, end) of `wall`; an existing one
    // is edited in place (its index becomes the tag).
    void openNew(int wall, int first, int end);
    void openExisting(int index);

    // The user's input. Every value is clamped, never refused.
    void chooseType(OpeningType type); // ignored for a disabled gate button
    void typeWidth(double value);
    void typeHeight(double value);
    void typeParapet(double value);
    void typeLintel(double value);
    void typeLeft(double value);
    void typeRight(double value);
    void typeGateAllowance(double value);
    void centre();

    // Closing: OK stores the opening, remove deletes the edited one, cancel keeps all.
    void ok();
    void remove();
    void cancel();

    enum class Result { Open, Accepted, Deleted, Cancelled };
    Result result() const { return result_; }

    int wall() const { return wall_; }
    int first() const { return first_; }
    int end() const { return end_; }
    int fields() const { return end_ - first_; }
    int tag() const { return tag_; }
    OpeningType type() const { return type_; }
    bool gateEnabled() const { return fields() > 1; }
    bool deleteEnabled() const { return tag_ >= 0; }
    bool parapetVisible() const { return type_ == OpeningType::Window; }
    bool gateAllowanceVisible() const { return type_ == OpeningType::Gate; }

    double maxWidth() const { return maxWidth_; }
    double width() const { return width_; }
    double height() const { return height_; }
    double parapet() const { return parapet_; }
    double lintel() const { return lintel_; }
    double left() const { return left_; }
    double right() const { return right_; }
    double gateAllowance() const { return gateAllowance_; }
    double maxLintel() const { return maxLintel_; }
    // Smallest distance of the opening from either end of the run.
    double minSide() const { return minSide_; }

  private:
    bool endWall() const;
    bool threeMetreRun() const;
    int columnFlange() const;
    void showLogic();
    void applyTypeLimits();
    void computeMaxLintel();
    void placeSide(double value, double &side, double &other);
    void repaint();
    void storeAndRecalculate();

    Design &design_;
    const RecalcHooks &hooks_;
    Result result_ = Result::Open;
    int wall_ = 0;
    int first_ = 0, end_ = 0;
    int tag_ = -1;
    OpeningType type_ = OpeningType::Window;
    double maxWidth_ = 0;
    double width_ = 0;
    double height_ = 900;
    double parapet_ = 1000;
    double lintel_ = 1900;
    double left_ = 0, right_ = 0;
    double gateAllowance_ = 220;
    double maxLintel_ = 0;
    double minSide_ = 0;
    double shownWidth_ = 0; // width when opened, then the last width typed
};

} // namespace zwp
