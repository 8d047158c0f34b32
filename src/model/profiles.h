// Section designations ("C150-1.5": letter, depth mm, thickness mm) and the frame sizes
// chosen for a span and eaves height.
#pragma once

#include "model/building_model.h"

#include <string_view>

namespace zwp
{

struct ProfileDims {
    int32_t depth = 0;
    int32_t flange1 = 0;
    int32_t flange2 = 0;
    int32_t lip = 0;
    int32_t thicknessTenths = 0;
};

// Reads a designation such as "C150-1.5" or "C70-1.5". Flanges and lip are known for
// the depths 70, 100, 120, 150, 200, 250, 300 and 350; other depths leave them 0.
ProfileDims parseProfile(std::string_view designation);

// The frame sections, fastener counts, frame type and joint codes for a width and eaves
// height in mm. A combination outside the table clears the sections and keeps the
// previous counts and frame type code.
void SelectFrameSizes(FrameSizes &sizes, int widthMm, int eavesMm, bool insulated);
// The results for a first selection (nothing chosen before).
FrameSizes SelectFrameSizes(int widthMm, int eavesMm, bool insulated);
// The same for the model's dimensions, stored in model.frameSizes.
void SelectFrameSizes(BuildingModel &model);

} // namespace zwp
