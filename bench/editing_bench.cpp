// What a user of the editing frame waits for, on the largest design: a mouse move over
// the openings picture with its repaint, and a change in the panel with its undo step,
// recalculation, bill of materials and picture.
#include "canvas/qt/qt_canvas.h"
#include "drawings/openings_picture.h"
#include "largest_design.h"
#include "model/picture_controller.h"
#include "project/session.h"

#include <benchmark/benchmark.h>

#include <QPainter>

#include <filesystem>
#include <memory>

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

// The largest design laid out at the panel's height, its picture painted on each
// repaint, and the mouse driving the picture's controller.
struct PictureBench {
    Design design = bench::largestDesign();
    QtCanvas canvas;
    Screen screen;
    PanelEnv env;
    std::unique_ptr<PictureController> picture;

    explicit PictureBench(bool toScreen)
    {
        design.picture.height = kPictureHeight;
        Recalculate(design, true, true);
        env.hooks.paintPicture = [this, toScreen](Design &d) {
            PaintOpeningsPicture(canvas, d);
            if (toScreen)
                screen.show(canvas.image());
        };
        picture = std::make_unique<PictureController>(design, PictureCallbacks{}, env);
    }
    // Back and forth along a side wall by `step` pixels.
    void run(benchmark::State &state, double step)
    {
        const Picture &p = design.picture;
        const double y = p.baseLine - 10, x = p.wallX[1] + 5.5 * p.pictureScale;
        bool right = false;
        for (auto _ : state) {
            picture->mouseMove(right ? x + step : x, y);
            right = !right;
        }
        state.counters["pictureWidth"] = canvas.width();
    }
};

// Every move changes the field: the picture is recalculated, painted and shown.
void BM_PictureMouseMoveOverTheLargestDesign(benchmark::State &state)
{
    PictureBench b(true);
    b.run(state, b.design.picture.pictureScale);
}
BENCHMARK(BM_PictureMouseMoveOverTheLargestDesign)->Unit(benchmark::kMicrosecond);

// Moves within one field only check the selection.
void BM_PictureMouseMoveWithinAField(benchmark::State &state)
{
    PictureBench b(false);
    b.run(state, 2);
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
