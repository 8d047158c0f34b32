/*
 * Holds the values of one wall opening while the user edits them and fits them to what the wall
 * allows. openNew() or openExisting() must come first, as they set the wall and the run that the
 * limits depend on. A typed size or position is then clamped, the values tied to it follow, and a
 * recalculation with both flags off repaints. Only ok() and remove() change the list of openings
 * here, and they end in a full recalculation.
 */
#include "model/module_dialog.h"

#include "base/numeric.h"
#include "model/framing.h"
#include "model/openings.h"
#include "model/profiles.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace zwp
{

ModuleDialog::ModuleDialog(Design &design, const RecalcHooks &hooks) : design_(design), hooks_(hooks) {}

bool ModuleDialog::endWall() const { return !isSideWall(wall_); }

bool ModuleDialog::threeMetreRun() const
{
    return endWall() && roundHalfEven(design_.model.buildingWidth * 10) == 30 && fields() == 3;
}

// Second flange of the frame column; before the first bill of materials the
// column is the one the frame-size table gives for the building.
int ModuleDialog::columnFlange() const
{
    const BuildingModel &m = design_.model;
    std::string profile = m.frameSizes.columnProfile;
    if (profile.empty()) {
        FrameSizes chosen;
        SelectFrameSizes(chosen, static_cast<int>(roundHalfEven(m.buildingWidth * 1000)),
                         static_cast<int>(roundHalfEven(m.eavesHeight * 1000)), m.insulated);
        profile = chosen.columnProfile;
    }
    return profile.empty() ? 0 : parseProfile(profile).flange2;
}

void ModuleDialog::repaint() { Recalculate(design_, false, false, hooks_); }

void ModuleDialog::openNew(int wall, int first, int end)
{
    wall_ = wall;
    first_ = first;
    end_ = end;
    tag_ = -1;
    // Zero makes applyTypeLimits() choose a starting width, and with shownWidth_ also zero the
    // opening is then centred.
    width_ = 0;
    shownWidth_ = 0;
    result_ = Result::Open;
    showLogic();
}

void ModuleDialog::openExisting(int index)
{
    const tmodul &o = design_.model.openings.at(index);
    wall_ = o.wall;
    first_ = o.first;
    end_ = o.end;
    tag_ = index;
    type_ = o.door ? OpeningType::Door : o.gate ? OpeningType::Gate : OpeningType::Window;
    width_ = o.width;
    height_ = o.height;
    parapet_ = o.parapet;
    lintel_ = o.lintel;
    right_ = o.right;
    left_ = o.left;
    maxWidth_ = o.maxWidth;
    maxLintel_ = o.maxLintel;
    gateAllowance_ = o.gateAllowance;
    // Matching shownWidth_ to the stored width keeps an unchanged width from centring the opening
    // and losing its sides.
    shownWidth_ = width_;
    result_ = Result::Open;
    showLogic();
}

void ModuleDialog::showLogic()
{
    // A gate needs a trimmed run.
    if (type_ == OpeningType::Gate && !gateEnabled())
        type_ = OpeningType::Door;
    applyTypeLimits();
}

// Renews the limits first and then pulls width and sides inside them, as the clamps read the new
// limits. A door over three fields of a side wall with a 74 mm flange gets at most 3000 - 74 - 300
// - 20 = 2606 and at least 197 on each side, which add up to 3000.
void ModuleDialog::applyTypeLimits()
{
    const BuildingModel &m = design_.model;
    const int F = fields();
    const bool doorOrWindow = type_ != OpeningType::Gate;
    if (endWall()) {
        const bool nonNormal = wall_ == kFrontWall ? m.frontEndDepth > 0 : m.backEndDepth > 0;
        int J = 50;
        if (!m.wideSpan) {
            if (F == 4 || F == 5 || (F == 3 && nonNormal))
                J = 100;
        } else if (F == 3 || F == 4) {
            J = 100;
        } else if (F == 5) {
            J = 350;
        }
        maxWidth_ = F * 1000 - J;
        minSide_ = J / 2;
    } else if (F < 2) {
        maxWidth_ = F * 1000;
        minSide_ = 0;
    } else {
        const int w = columnFlange();
        maxWidth_ = F * 1000 - w - 300;
        minSide_ = w / 2 + 150;
    }
    if (doorOrWindow) {
        maxWidth_ -= 20;
        minSide_ += 10;
    }
    // Comes after the deduction above so that it replaces it; 2500 and twice 250 fill the 3000
    // exactly.
    if (threeMetreRun()) {
        maxWidth_ = 2500;
        minSide_ = 250;
    }
    computeMaxLintel();

    if (width_ < 10)
        typeWidth(std::floor(maxWidth_ / 300) * 300);
    if (width_ > maxWidth_)
        typeWidth(maxWidth_);
    if (left_ < minSide_)
        typeLeft(minSide_);
    if (right_ < minSide_)
        typeRight(minSide_);
}

void ModuleDialog::computeMaxLintel()
{
    const BuildingModel &m = design_.model;
    const double cosPitch = std::cos(kRoofPitchRad);
    const double eaves = m.eavesHeight * 1000;
    double top;
    if (!endWall()) {
        const double headDrop = 5.0 * ceilToInt(m.frameDepth / cosPitch / 5) + 5;
        // The added 10 cancels the door and window allowance taken off at the end, which leaves
        // whole hundreds: eaves 3000 and a drop of 210 give 2710, then 2700.
        if (fields() == 1)
            top = floorToInt((eaves - headDrop) / 100) * 100.0 + 10;
        else
            top = eaves - headDrop - 2.0 * m.trimmerDepth;
    } else if ((wall_ == kFrontWall && m.frontOpen) || (wall_ == kBackWall && m.backOpen)) {
        top = m.postTopLevel - 200;
    } else {
        const int left = first_ * 1000 + m.endFieldOffset - 1000;
        const int right = left + fields() * 1000;
        // The head is level, so the lower of the gable heights at the two edges of the run
        // decides.
        const double gable = std::min(gableHeight(m, left), gableHeight(m, right));
        top = floorToInt((gable - roundHalfEven(m.frameDepth / cosPitch) - 200) / 10) * 10.0;
    }
    maxLintel_ = top - (type_ == OpeningType::Gate ? gateAllowance_ : 10);
}

void ModuleDialog::chooseType(OpeningType type)
{
    if (type == OpeningType::Gate && !gateEnabled())
        return;
    type_ = type;
    applyTypeLimits();
    repaint();
}

void ModuleDialog::typeWidth(double value)
{
    // Neither side may exceed 1000, so three fields need a width of at least 1000; this lower
    // bound wins if the two conflict.
    width_ = std::max(std::min(value, maxWidth_), fields() * 1000.0 - 2000);
    if (width_ != shownWidth_)
        centre();
    shownWidth_ = width_;
    repaint();
}

void ModuleDialog::typeHeight(double value)
{
    // With a parapet of 900 and a maximum lintel of 2380, a typed window height of 1600 becomes
    // 1480.
    if (type_ == OpeningType::Window) {
        height_ = std::min(value, maxLintel_ - parapet_);
        lintel_ = parapet_ + height_;
    } else {
        height_ = std::min(value, maxLintel_);
        lintel_ = height_;
    }
    repaint();
}

void ModuleDialog::typeParapet(double value)
{
    parapet_ = std::min(value, maxLintel_ - height_);
    lintel_ = parapet_ + height_;
    repaint();
}

void ModuleDialog::typeLintel(double value)
{
    lintel_ = std::min(value, maxLintel_);
    height_ = type_ == OpeningType::Window ? lintel_ - parapet_ : lintel_;
    repaint();
}

void ModuleDialog::typeGateAllowance(double value)
{
    gateAllowance_ = value;
    // The maximum has to be renewed first, because typeLintel() clamps the present lintel against
    // it.
    computeMaxLintel();
    typeLintel(lintel_);
}

// Moves the opening at a fixed width. The other side takes the rest; if that leaves its range it
// is set to the limit and this side is worked back. With a run of 3000, a width of 2400 and a
// minimum of 197, a typed 500 leaves 100, so the other side becomes 197 and this one 403.
void ModuleDialog::placeSide(double value, double &side, double &other)
{
    const double run = fields() * 1000.0;
    side = std::min(1000.0, std::max(minSide_, value));
    other = run - side - width_;
    if (other < minSide_) {
        other = minSide_;
        side = run - other - width_;
    } else if (other > 1000) {
        other = 1000;
        side = run - other - width_;
    }
    if (endWall())
        computeMaxLintel();
    repaint();
}

void ModuleDialog::typeLeft(double value) { placeSide(value, left_, right_); }
void ModuleDialog::typeRight(double value) { placeSide(value, right_, left_); }

void ModuleDialog::centre()
{
    const double run = fields() * 1000.0;
    // Only left_ is rounded and right_ takes the remainder, so the sum stays equal to the run:
    // over 3000, a width of 2401 gives 300 and 299.
    left_ = static_cast<double>(roundHalfEven((run - width_) / 2));
    right_ = run - left_ - width_;
    repaint();
}

void ModuleDialog::storeAndRecalculate()
{
    Recalculate(design_, true, true, hooks_);
    design_.model.modified = true;
}

void ModuleDialog::ok()
{
    BuildingModel &m = design_.model;
    // An edited opening starts from its stored record, so what the dialog does not hold, such as
    // the header data, survives.
    tmodul record = tag_ >= 0 ? m.openings.at(tag_) : tmodul{};
    auto whole = [](double v) { return static_cast<int>(roundHalfEven(v)); };
    record.door = type_ == OpeningType::Door;
    record.window = type_ == OpeningType::Window;
    record.gate = type_ == OpeningType::Gate;
    record.left = whole(left_);
    record.right = whole(right_);
    record.width = whole(width_);
    record.height = whole(height_);
    record.parapet = record.window ? whole(parapet_) : 0;
    record.lintel = whole(lintel_);
    record.maxWidth = whole(maxWidth_);
    record.maxLintel = whole(maxLintel_);
    record.gateAllowance = whole(gateAllowance_);
    if (tag_ < 0) {
        record.first = first_;
        record.end = end_;
        record.wall = wall_;
        record.fields = fields();
    }
    // Side walls have no end-field offset: first = 3 and left = 250 give 2250, and on an end wall
    // with an offset of 500, 2750.
    record.xLeft = record.first * 1000 + record.left - 1000 + (isSideWall(record.wall) ? 0 : m.endFieldOffset);
    record.xRight = record.xLeft + record.width;
    if (tag_ < 0)
        m.openings.push_back(record);
    else
        m.openings[tag_] = record;
    result_ = Result::Accepted;
    storeAndRecalculate();
}

void ModuleDialog::remove()
{
    if (!deleteEnabled())
        return;
    DeleteOpenings(design_.model, std::to_string(tag_));
    result_ = Result::Deleted;
    storeAndRecalculate();
}

// Needs no rollback of the opening, since the edited values stay in the dialog until ok() writes
// them.
void ModuleDialog::cancel()
{
    result_ = Result::Cancelled;
    repaint();
}

} // namespace zwp
