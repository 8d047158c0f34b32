// The drawing writer behind the permission plans: it builds a DXF release 12 file in
// memory and, with the same calls, paints the view being previewed onto a canvas. One
// drawing runs from DxfBegin to DxfEnd.
//
// Entity coordinates are integer model millimetres. The writer adds the sheet origin and
// divides by the scale, so a view is laid out once in millimetres and written at any scale.
#pragma once

#include "base/codepage.h"
#include "canvas/canvas.h"

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zwp
{

// Saving the drawing failed; the message names the file and the reason.
struct DxfFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class DxfHAlign { Left = 0, Centre = 1, Right = 2 };
enum class DxfVAlign { Baseline = 0, Bottom = 1, Middle = 2, Top = 3 };

enum class DxfAxis { X, Y };

// Handle counter at the start of a drawing; the first entity gets the next value, "1389".
inline constexpr int kDxfFirstHandle = 5000;

struct DxfWriter {
    // The drawing being built. The plan generator sets the layer, the sheet origin of each
    // view, the side of dimension texts and, before it starts, the preview target.
    //
    // dxfText is the file so far as it is saved: one group code or value a line, each
    // ended by CR LF, texts in Windows-1250.
    std::string dxfText;
    std::string dxfFileName;
    long long dxfHandle = kDxfFirstHandle;
    std::string dxfLayer = "0";
    int drawingScale = 100; // 100, 50 or 25; also one paper millimetre in model millimetres
    int sheetOriginX = 0;
    int sheetOriginY = 0;
    bool dimTextSide = true;
    int previewTarget = 0;     // 0 writes the file; 1, 2, 3 paint that view onto `preview`
    int currentView = 0;       // the view being generated, set by SetPreviewView
    Canvas *preview = nullptr; // the preview picture, not owned

    // Starts a drawing: the template's lines up to the first "<END>" open the file.
    void DxfBegin(std::string fileName, int scale, std::span<const std::string> headerTemplate);
    // The same with the program's own header template.
    void DxfBegin(std::string fileName, int scale);
    // Closes the file's sections; when writing a file (previewTarget 0) saves it. The text
    // is discarded either way. Throws DxfFileError when the file cannot be written.
    void DxfEnd();
    // Closes the file's sections and hands over the file's bytes without saving them.
    std::string DxfFileBytes();

    void DxfCoordinate(int value, DxfAxis axis);
    void DxfLine(int x1, int y1, int x2, int y2);
    // `width` is the line width text ("0.0", "0.2", "0.3", "0.4"); at least three characters.
    void DxfPolyline(std::span<const Point> points, std::string_view width, bool closed);
    void DxfRectangle(int x1, int y1, int x2, std::string_view width, int y2);
    void DxfText(int x, int y, std::string_view text, int rotation, double size);
    void DxfAlignedText(int x, int y, int ax, int ay, int rotation, DxfHAlign h, DxfVAlign v, double size,
                        std::string_view text);
    void DxfSolid(int x1, int y1, int x2, int y2, int x3, int y3);
    // A missing (empty) text is not written.
    void DxfVerticalDimension(int x, int y1, int y2, std::string_view text1, std::string_view text2);
    void DxfHorizontalDimension(int x1, int x2, int y, std::string_view text1, std::string_view text2);
    void DxfLevelMarkAbove(int x, int y, std::string_view text);
    void DxfLevelMarkBelow(int x, int y, std::string_view text);

    // Makes `view` the current one and fits the model rectangle from (x0, y0) of the given
    // height and width, centred, into the preview picture.
    void SetPreviewView(int view, int x0, int y0, int height, int width);

    // The preview's pixel for a model point of the current view.
    Point previewPixel(int x, int y) const;
    double previewZoom() const { return zoom_; }

  private:
    // Lines the writer makes itself (codes, names, numbers) are ASCII, written as they are;
    // the texts it is given are converted.
    void add(std::string_view line)
    {
        dxfText += line;
        endLine();
    }
    void addText(std::string_view utf8)
    {
        appendFromUtf8(dxfText, utf8, CodePage::Cp1250);
        endLine();
    }
    void endLine() { dxfText += "\r\n"; }
    void addNumber(int value);
    void group(std::string_view code, std::string_view value);
    void textGroup(std::string_view code, std::string_view utf8);
    void entityStart(std::string_view type);
    // The groups 1n, 2n, 3n of the n-th point of an entity; z is always 0.
    void point(int index, int x, int y);
    void textHeight(double size);
    bool previewing() const;
    void previewText(Point at, std::string_view text, int rotation, double size, TextAlign align) const;

    int x0_ = 0, y0_ = 0;
    double zoom_ = 1;
    long long ox_ = 0, oy_ = 0;
    int previewPenWidth_ = 1;
};

} // namespace zwp
