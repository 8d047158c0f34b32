// Draws the flat stand-ins of ribbed sheets with the fragment program that mixes the
// profile's faces by how much of each a pixel covers.
#pragma once

#include "view3d/rib_shading.h"

namespace zwp::view3d::gl
{

class FlatSheetsDraw
{
  public:
    FlatSheetsDraw() = default;
    FlatSheetsDraw(const FlatSheetsDraw &) = delete;
    FlatSheetsDraw &operator=(const FlatSheetsDraw &) = delete;
    ~FlatSheetsDraw(); // the context must be current

    // Whether the context can run the program (its shading language builds it).
    bool ready();
    // Draws the shaded vertices with the depth test as it is; lighting, blending and
    // texturing must be off, and no buffer bound for vertex arrays.
    void draw(const FlatSheets &sheets);

  private:
    unsigned program_ = 0;
    bool tried_ = false;
};

} // namespace zwp::view3d::gl
