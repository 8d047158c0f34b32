// Bringing up the bill of materials of the largest design: the grids are filled after each
// run, so the switch is showing the frame and painting it; a run of its own also fills the
// grids and lays them out again.
#include "largest_design.h"
#include "ui/bom/bom_grid.h"
#include "ui/bom/grid_frame.h"

#include "base/message_boxes.h"
#include "project/session.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace
{

using namespace zwp;

// One application and one priced session for every benchmark of the run.
struct Program {
    Program()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("ZWP_REGISTRY_DIR", QByteArray(dir.c_str()));
        qputenv("ZWP_PROGRAM_DIR", ZWP_STAGE_DIR);
        app = std::make_unique<QApplication>(argc, argv);
        session = std::make_unique<Session>(noMessageBoxes());
        session->loadJointData();
        session->listPriceLists();
        session->setLanguage(1);
        session->selectPriceListAtStart();
        session->design() = bench::largestDesign();
        session->recalculate(false, true);
    }

    std::string dir = std::filesystem::temp_directory_path() / "zwp-grid-bench";
    int argc = 1;
    char name[8] = "bench";
    char *argv[2] = {name, nullptr};
    std::unique_ptr<QApplication> app;
    std::unique_ptr<Session> session;
};

// Never destroyed: a QApplication torn down among the exit-time destructors crashes.
Program &program()
{
    static Program *p = new Program;
    return *p;
}

// The grid frame in the main window's place for the bill of materials, bound to the session.
struct Frame {
    Frame()
    {
        gridfr.applyLanguage();
        gridfr.bind(*program().session);
        gridfr.setGeometry(0, 0, 1260, 950);
    }

    // Shown and painted as the screen would get it.
    void showAndPaint()
    {
        gridfr.show();
        QApplication::processEvents();
        gridfr.render(&screen);
    }

    Program &running = program(); // the application exists before the frame
    ui::Tgridfr gridfr;
    QImage screen{1260, 950, QImage::Format_RGB32};
};

void BM_SwitchToTheGridOfTheLargestDesign(benchmark::State &state)
{
    Frame f;
    for (auto _ : state) {
        f.gridfr.hide();
        f.showAndPaint();
        benchmark::DoNotOptimize(f.screen.constBits());
    }
    state.counters["rows"] =
        static_cast<double>(f.gridfr.grid1->rowCount() + f.gridfr.grid2->rowCount() + f.gridfr.grid3->rowCount());
}
BENCHMARK(BM_SwitchToTheGridOfTheLargestDesign)->Unit(benchmark::kMillisecond);

void BM_FillAndPaintTheGridsOfTheLargestDesign(benchmark::State &state)
{
    Frame f;
    for (auto _ : state) {
        f.gridfr.refresh();
        f.showAndPaint();
        benchmark::DoNotOptimize(f.screen.constBits());
    }
}
BENCHMARK(BM_FillAndPaintTheGridsOfTheLargestDesign)->Unit(benchmark::kMillisecond);

} // namespace
