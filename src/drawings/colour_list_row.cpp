#include "drawings/colour_list_row.h"

#include "model/colour_tables.h"

namespace zwp
{

ColourRowLook colourRowLook(bool selected, Colour selectedFill)
{
    return selected ? ColourRowLook{selectedFill, kWhite} : ColourRowLook{kWhite, kBlack};
}

Colour swatchColour(std::string_view code)
{
    // Windows colour values keep red in the low byte: 0x02BBGGRR.
    const uint32_t value = colourValue(code).value_or(0x02FFFFFF);
    return {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value >> 16)};
}

void PaintColourRow(Canvas &c, Point at, int width, int height, std::string_view code, const std::string &name,
                    const ColourRowLook &look)
{
    c.fillRect(at, {at.x + width, at.y + height}, look.fill);
    // The swatch keeps a pixel free above and below, so consecutive rows stay apart.
    c.rectangle({at.x + 1, at.y + 1}, {at.x + kSwatchWidth, at.y + height - 1}, Pen{kBlack}, Brush{swatchColour(code)});
    FontSpec font;
    font.family = "Arial";
    font.height = kColourCodeHeight;
    font.colour = look.text;
    const int middle = at.y + height / 2;
    const int top = middle - c.measureText("0", font).height / 2;
    c.text({at.x + kColourCodeLeft, top}, code, font);
    c.text({at.x + width - 4, top}, name, font, {HAlign::Right, VAlign::Top});
}

} // namespace zwp
