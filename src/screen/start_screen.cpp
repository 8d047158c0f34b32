/*
 * Answers the start screen's questions from one constant table: which language a point hits,
 * whether a hover change needs painting, where the window goes and which highlights the click hint
 * plays. Languages are known by their index, not by their place in the table.
 */
#include "screen/start_screen.h"

#include <stdexcept>

namespace zwp::screen
{

const std::array<StartLanguage, 7> &startLanguages()
{
    static const std::array<StartLanguage, 7> table{{
        {1, "Magyar", 10, 160, 85, 130, {10, 85}, {65, 45}, {85, 100}, {84, 99}},
        {2, "English", 10, 160, 130, 175, {10, 130}, {65, 45}, {85, 145}, {84, 144}},
        {3, "Română", 10, 170, 175, 220, {10, 175}, {65, 45}, {85, 190}, {84, 189}},
        {4, "Česky", 10, 150, 220, 265, {10, 220}, {65, 45}, {85, 235}, {84, 234}},
        {7, "Polski", 10, 150, 265, 310, {10, 265}, {65, 45}, {85, 280}, {84, 279}},
        {5, "Русский", 10, 225, 310, 355, {10, 310}, {120, 45}, {140, 325}, {138, 323}},
        {6, "Hrvatski", 10, 280, 355, 435, {10, 355}, {175, 80}, {195, 385}, {194, 384}},
    }};
    return table;
}

const StartLanguage &startLanguage(int index)
{
    for (const auto &l : startLanguages())
        if (l.index == index)
            return l;
    // The 0 that languageAt gives for no hit ends here too, so a caller must sort it out first.
    throw std::out_of_range("language index");
}

int languageAt(Point p)
{
    // Neighbouring zones share an excluded bound: at x = 50, y = 130 neither Magyar (85 to 130)
    // nor English (130 to 175) matches and the result is 0; y = 131 gives 2.
    for (const auto &l : startLanguages())
        if (p.x > l.x0 && p.x < l.x1 && p.y > l.y0 && p.y < l.y1)
            return l.index;
    return 0;
}

bool StartHover::move(int hovered)
{
    if (hovered == lastDrawn)
        return false;
    lastDrawn = hovered;
    return true;
}

Point centredOrigin(Size screen, Size window)
{
    return {(screen.width - window.width) / 2, (screen.height - window.height) / 2};
}

std::vector<HintStep> clickHintSequence()
{
    // Comes to 3 × (1 + 7) + 1 = 25 steps.
    std::vector<HintStep> steps;
    for (int round = 0; round < 3; ++round) {
        steps.push_back({0});
        for (int index = 1; index <= 7; ++index)
            steps.push_back({index});
    }
    steps.push_back({0});
    return steps;
}

} // namespace zwp::screen
