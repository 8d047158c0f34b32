// The template every drawing file starts with, held as a text resource of the program.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zwp
{

// The resource text: one group code or value per line, ending with a line "<END>".
std::string_view dxfHeaderTemplate();
// The same split into lines, "<END>" included (DxfBegin stops at it).
std::vector<std::string> dxfHeaderTemplateLines();

} // namespace zwp
