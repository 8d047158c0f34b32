// Fitting one bracing member between its connection points, and cutting a run into
// diagonals. s is the first coordinate (along the building), h the second (across the
// roof slope or up the wall).
#pragma once

#include "model/building_model.h"

#include <string>
#include <vector>

namespace zwp
{

// Fits a member between (s1, h1) and (s2, h2) and appends it. Fitted members are moved
// in until their connection plates fit; the others get a plain cut allowance.
void AddBrace(std::vector<tRacs2> &list, const std::string &profile, bool fitted, uint8_t kind, double s1, double h1,
              double s2, double h2);

// Cuts the run from vBottom to vTop (plan heights; stored along the slope) into fitted
// diagonals between uA and uB. Side +1 puts a member's upper end at uB. endSide and
// count 0 are chosen from the run's length in metres.
void AddBraceRun(std::vector<tRacs2> &list, const std::string &profile, int startSide, int endSide, uint8_t kind,
                 int count, double uA, double uB, double vTop, double vBottom);

// The post positions of an open end bay across the width W, mm.
std::vector<int> OpenBayPosts(int W, int frameDepth);

} // namespace zwp
