// Rows for the joint parts of a wall member or opening module, read from the joint data.
#pragma once

#include "base/message_boxes.h"
#include "bom/bom_rows.h"
#include "bom/joint_data.h"
#include "bom/price_list.h"

#include <span>
#include <string_view>

namespace zwp
{

// What a structure bill-of-materials run works on.
struct BomContext {
    StructureBom &bom;
    PriceBook &prices;
    const JointData &joints;
    MessageBoxes &show;
};

// Empties the node screw totals (ld6Total, ld6StarTotal), then addJointPart per node.
void addJointParts(BomContext &ctx, int key, std::string_view nameSuffix, std::string_view section,
                   std::span<const int> numbers);

// Node `n` of [section]: its part becomes a per-piece row under key + (kind − 4) (the
// caller passes a key of kind 4); a node without a part adds its screws to the totals.
void addJointPart(BomContext &ctx, int key, std::string_view nameSuffix, std::string_view section, int n);

} // namespace zwp
