// The derived model of a design as the JSON object of `zwp model --json`.
#pragma once

#include "model/design.h"

#include <nlohmann/json.hpp>

namespace zwp::cli
{

nlohmann::ordered_json modelJson(const Design &design);

} // namespace zwp::cli
