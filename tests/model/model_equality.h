// Compares everything the recalculation derives, list by list, for readable failures.
#pragma once

#include "model/building_model.h"

#include <gtest/gtest.h>

namespace zwp::test
{

// Compares two building models field by field with non-fatal expectations, so one run can report
// several differences instead of stopping at the first. The scalars and the purlins go through
// EXPECT_EQ, which prints both sides; the larger lists are tested for equality as a whole and
// report only that they differ.
inline void expectSameDerivedModel(const BuildingModel &a, const BuildingModel &b)
{
    EXPECT_EQ(a.eavesHeight, b.eavesHeight);
    EXPECT_EQ(a.buildingWidth, b.buildingWidth);
    EXPECT_EQ(a.buildingLength, b.buildingLength);
    EXPECT_EQ(a.ridgeHeightCm, b.ridgeHeightCm);
    EXPECT_EQ(a.frameDepth, b.frameDepth);
    EXPECT_EQ(a.frontEndDepth, b.frontEndDepth);
    EXPECT_EQ(a.backEndDepth, b.backEndDepth);
    EXPECT_EQ(a.endBayClad, b.endBayClad);
    EXPECT_EQ(a.insulated, b.insulated);
    EXPECT_EQ(a.eavesOverhang, b.eavesOverhang);
    EXPECT_EQ(a.rafterLengthCm, b.rafterLengthCm);
    EXPECT_EQ(a.eavesDetailA, b.eavesDetailA);
    EXPECT_EQ(a.eavesDetailB, b.eavesDetailB);
    EXPECT_EQ(a.purlins, b.purlins);
    EXPECT_TRUE(a.frames == b.frames);
    // The message counts from 1, so a difference at index 0 reads "stud list 1".
    for (size_t i = 0; i < a.studs.size(); ++i)
        EXPECT_TRUE(a.studs[i] == b.studs[i]) << "stud list " << i + 1;
    EXPECT_TRUE(a.bracing == b.bracing);
    EXPECT_TRUE(a.cladding == b.cladding);
    EXPECT_TRUE(a.openings == b.openings);
    EXPECT_EQ(a.fieldMarks, b.fieldMarks);
}

} // namespace zwp::test
