// The drawing commands of zwp-draw: each adds its subcommand (see cli/drawing_commands.h)
// and paints through the raster canvas.
#pragma once

#include "cli/commands.h"

namespace zwp::cli
{

void addPreviewCommand(CLI::App &app, const CommonOptions &common);
void addPictureCommand(CLI::App &app, const CommonOptions &common);
void addQuoteCommand(CLI::App &app, const CommonOptions &common);
void addOrderCommand(CLI::App &app, const CommonOptions &common);

} // namespace zwp::cli
