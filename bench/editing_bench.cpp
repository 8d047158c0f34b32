// What a user of the editing frame waits for, on the largest design: a mouse move over
// the openings picture with its repaint, and a change in the panel with its undo step,
// recalculation, bill of materials and picture.
#include "canvas/qt_canvas.h"
#include "drawings/openings_picture.h"
#include "largest_design.h"
#include "model/picture_controller.h"
#include "project/session.h"

#include <benchmark/benchmark.h>

#include <QPainter>

#include <filesystem>

namespace
{

using namespace zwp;

// The picture as high as the panel shows it.
constexpr int kPictureHeight = 250;

// The part of the picture a screen shows, copied as the widget's paint does.
struct Screen {
    QImage image{1280, kPictureHeight, QImage::Format_RGB32};
    void show(const QImage &picture)
    {
        QPainter p(&image);
        p.drawImage(0, 0, picture, 0, 0, image.width(), image.height());
    }
};

void BM_PictureMouseMoveOverTheLargestDesign(benchmark::State &state)
{
    Design d = bench::largestDesign();
    d.picture.height = kPictureHeight;
    Recalculate(d, true, true);
    QtCanvas canvas;
    Screen screen;
    PanelEnv env;
    env.hooks.paintPicture = [&](Design &design) {
        PaintOpeningsPicture(canvas, design);
        screen.show(canvas.image());
    };
    PictureController picture(d, {}, env);
    // Back and forth between two fields of a side wall: every move changes the field.
    const Picture &p = d.picture;
    const double y = p.baseLine - 10, x = p.wallX[1] + 5.5 * p.pictureScale;
    bool right = false;
    for (auto _ : state) {
        picture.mouseMove(right ? x + p.pictureScale : x, y);
        right = !right;
    }
    state.counters["pictureWidth"] = canvas.width();
}
BENCHMARK(BM_PictureMouseMoveOverTheLargestDesign)->Unit(benchmark::kMicrosecond);

void BM_PictureMouseMoveWithinAField(benchmark::State &state)
{
    Design d = bench::largestDesign();
    d.picture.height = kPictureHeight;
    Recalculate(d, true, true);
    QtCanvas canvas;
    PanelEnv env;
    env.hooks.paintPicture = [&](Design &design) { PaintOpeningsPicture(canvas, design); };
    PictureController picture(d, {}, env);
    const Picture &p = d.picture;
    const double y = p.baseLine - 10, x = p.wallX[1] + 5.5 * p.pictureScale;
    bool right = false;
    for (auto _ : state) {
        picture.mouseMove(right ? x + 2 : x, y);
        right = !right;
    }
}
BENCHMARK(BM_PictureMouseMoveWithinAField)->Unit(benchmark::kMicrosecond);

// The running program's session on the shipped price lists and joint data.
struct Program {
    std::filesystem::path registry =
        std::filesystem::temp_directory_path() / ("zwp-editing-bench-" + std::to_string(::getpid()));
    Session session{noMessageBoxes(), setup()};
    QtCanvas canvas;

    SessionSetup setup() const
    {
        SessionSetup s;
        s.programDir = ZWP_STAGE_DIR;
        s.dataDir = std::string(ZWP_STAGE_DIR) + "/data";
        s.registryDir = registry.string();
        s.writeMissingPrices = false;
        return s;
    }
    Program()
    {
        session.loadJointData();
        session.listPriceLists();
        session.selectPriceListAtStart();
        RecalcHooks hooks;
        hooks.paintPicture = [this](Design &design) { PaintOpeningsPicture(canvas, design); };
        session.setViewHooks(hooks);
        session.design() = bench::largestDesign();
        session.design().picture.height = kPictureHeight;
        session.recalculate(true, true);
    }
    ~Program() { std::filesystem::remove_all(registry); }
};

void panelChange(benchmark::State &state, RadioIndex a, RadioIndex b)
{
    Program program;
    Session &s = program.session;
    bool flip = false;
    for (auto _ : state) {
        s.edit([&] { radioClicked(s.design(), s.panelEnv(), flip ? a : b); });
        flip = !flip;
    }
    state.counters["bomRows"] = static_cast<double>(s.bom().structure.bomRows.size());
    state.counters["undoSteps"] = static_cast<double>(s.history().undoSteps());
}

void BM_PanelChangeInsulationOfTheLargestDesign(benchmark::State &state)
{
    panelChange(state, kInsulated, kUninsulated);
}
BENCHMARK(BM_PanelChangeInsulationOfTheLargestDesign)->Unit(benchmark::kMillisecond);

void BM_PanelChangeRoofColourOfTheLargestDesign(benchmark::State &state)
{
    Program program;
    Session &s = program.session;
    bool flip = false;
    for (auto _ : state) {
        s.edit([&] { selectItem(s.design(), s.panelEnv(), PanelBox::RoofColour, flip ? 1 : 2); });
        flip = !flip;
    }
}
BENCHMARK(BM_PanelChangeRoofColourOfTheLargestDesign)->Unit(benchmark::kMillisecond);

void BM_UndoOfTheLargestDesign(benchmark::State &state)
{
    Program program;
    Session &s = program.session;
    s.edit([&] { radioClicked(s.design(), s.panelEnv(), kUninsulated); });
    for (auto _ : state) {
        s.undo();
        s.redo();
    }
}
BENCHMARK(BM_UndoOfTheLargestDesign)->Unit(benchmark::kMillisecond);

} // namespace
