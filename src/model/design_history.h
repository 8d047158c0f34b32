// Undo and redo over the user's changes of one design. A step is the design's own state
// as it was before a change: the panel, the openings and the field marks. Everything
// else is derived from them again by the recalculation, so restoring a step is a copy
// and a full recalculation, like any other change.
#pragma once

#include "model/design.h"

#include <array>
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace zwp
{

struct DesignState {
    Panel panel;
    std::vector<tmodul> openings;
    std::array<std::string, 4> fieldMarks;
    // The dimensions the last recalculation saw; restored with the panel, so the
    // recalculation does not take the restored openings for those of another building.
    PreviousDimensions previous;

    bool operator==(const DesignState &) const = default;
};

DesignState stateOf(const Design &design);

class DesignHistory
{
  public:
    static constexpr size_t kDefaultDepth = 100;
    explicit DesignHistory(size_t depth = kDefaultDepth) : depth_(depth) {}

    // One user action lies between begin() and commit(); when it changed the design,
    // the state before it becomes an undo step and the redo steps are dropped. Nested
    // pairs count as the outer one.
    void begin(const Design &design);
    bool commit(const Design &design);

    template <class Action> bool record(Design &design, Action &&action)
    {
        begin(design);
        action();
        return commit(design);
    }

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    size_t undoSteps() const { return undo_.size(); }
    size_t redoSteps() const { return redo_.size(); }

    // Restores the state before the last change (after the last undo), recalculates in
    // full and marks the design modified. False when there is nothing to restore.
    bool undo(Design &design, const RecalcHooks &hooks);
    bool redo(Design &design, const RecalcHooks &hooks);

    // A new or opened design starts without history.
    void clear();

  private:
    void push(std::deque<DesignState> &steps, DesignState state);
    bool restore(std::deque<DesignState> &from, std::deque<DesignState> &to, Design &design, const RecalcHooks &hooks);

    std::deque<DesignState> undo_, redo_;
    std::optional<DesignState> before_;
    int nesting_ = 0;
    size_t depth_;
};

} // namespace zwp
