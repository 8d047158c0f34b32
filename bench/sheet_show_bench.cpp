// A statics sheet or joint picture brought on screen as the plan documentation and joints
// frames do it: loaded (a metafile played at four times its size onto a grey picture),
// handed to the document preview, and the preview painted, at actual size and fitted.
#include "ui/plans/sheet_preview.h"
#include "ui/preview/preview_frame.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace
{

using namespace zwp;

struct Program {
    Program()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);
    }
    int argc = 1;
    char name[8] = "bench";
    char *argv[2] = {name, nullptr};
    std::unique_ptr<QApplication> app;
};

Program &program()
{
    static Program p;
    return p;
}

// The preview in the place the main window gives it.
struct Preview {
    Preview()
    {
        prev.setGeometry(0, 0, 1260, 950);
        prev.show();
        QApplication::processEvents();
    }

    ui::SheetPreview binding()
    {
        return {[this](const QImage &picture, const QString &file) {
                    ui::DocumentPage page;
                    page.picture = picture;
                    page.sourceFile = file;
                    prev.showDocument(std::move(page));
                },
                [this] { return prev.document().sourceFile; }};
    }

    Program &running = program();
    ui::Tprev prev;
    QImage screen{1260, 950, QImage::Format_RGB32};
};

void showSheet(benchmark::State &state, const std::string &name, bool fitted)
{
    Preview p;
    if (fitted) {
        ui::showSheetFile(&p.prev, std::string(ZWP_STAGE_DIR) + "/data/" + name, p.binding());
        p.prev.fit();
    }
    const std::string path = std::string(ZWP_STAGE_DIR) + "/data/" + name;
    for (auto _ : state) {
        if (!ui::showSheetFile(&p.prev, path, p.binding())) {
            state.SkipWithError("missing sheet");
            break;
        }
        QApplication::processEvents();
        p.prev.render(&p.screen);
        benchmark::DoNotOptimize(p.screen.constBits());
    }
}

BENCHMARK_CAPTURE(showSheet, statics_sheet_1_actual_size, std::string("stat-1.wmf"), false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(showSheet, statics_sheet_1_fitted, std::string("stat-1.wmf"), true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(showSheet, wide_frame_sheet_3_fitted, std::string("SFHN1302604018-3.wmf"), true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(showSheet, narrow_knee_joint_actual_size, std::string("os20-12.bmp"), false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(showSheet, narrow_knee_joint_fitted, std::string("os20-12.bmp"), true)->Unit(benchmark::kMillisecond);

} // namespace
