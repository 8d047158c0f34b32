/*
 * Keeps undo and redo as two stacks of state copies, newest at the back. begin() copies the state
 * ahead of a user action, and commit() stores that copy if the design has since come to differ.
 * undo() and redo() share restore(), which takes a state off one stack, saves the present one on
 * the other and recalculates.
 */
#include "model/design_history.h"

#include <utility>

namespace zwp
{

DesignState stateOf(const Design &design)
{
    const BuildingModel &m = design.model;
    return {design.panel, m.openings, m.fieldMarks, m.previousDimensions};
}

void DesignHistory::begin(const Design &design)
{
    if (nesting_++ == 0)
        before_ = stateOf(design);
}

bool DesignHistory::commit(const Design &design)
{
    // A commit without a begin stops here before nesting_ can drop below zero; an inner commit
    // only lowers the count.
    if (nesting_ == 0 || --nesting_ > 0 || !before_)
        return false;
    DesignState before = std::move(*before_);
    before_.reset();
    if (before == stateOf(design))
        return false;
    push(undo_, std::move(before));
    redo_.clear();
    return true;
}

void DesignHistory::push(std::deque<DesignState> &steps, DesignState state)
{
    steps.push_back(std::move(state));
    while (steps.size() > depth_)
        steps.pop_front();
}

bool DesignHistory::restore(std::deque<DesignState> &from, std::deque<DesignState> &to, Design &design,
                            const RecalcHooks &hooks)
{
    if (from.empty())
        return false;
    // The present state has to be saved before the lines below overwrite it, or the opposite call
    // could not return to it.
    push(to, stateOf(design));
    DesignState state = std::move(from.back());
    from.pop_back();
    BuildingModel &m = design.model;
    design.panel = std::move(state.panel);
    m.openings = std::move(state.openings);
    m.fieldMarks = std::move(state.fieldMarks);
    m.previousDimensions = state.previous;
    Recalculate(design, true, true, hooks);
    m.modified = true;
    return true;
}

bool DesignHistory::undo(Design &design, const RecalcHooks &hooks) { return restore(undo_, redo_, design, hooks); }

bool DesignHistory::redo(Design &design, const RecalcHooks &hooks) { return restore(redo_, undo_, design, hooks); }

void DesignHistory::clear()
{
    undo_.clear();
    redo_.clear();
    before_.reset();
    nesting_ = 0;
}

} // namespace zwp
