// A session as the program has it after start-up (joint data, price lists, Hungarian, a
// new design) on the runnable tree's program folder and a data folder of the test's
// choice, with a settings store of its own; for the frames that show data-folder sheets.
#pragma once

#include "ui/plans/sheet_preview.h"

#include "base/message_boxes.h"
#include "model/panel_handlers.h"
#include "project/session.h"
#include "support/temp_dir.h"

#include <memory>
#include <string>
#include <vector>

namespace zwp::ui::test
{

inline const std::string kStageData = std::string(ZWP_STAGE_DIR) + "/data";

struct SheetSession {
    explicit SheetSession(const std::string &dataDir = kStageData)
    {
        SessionSetup s;
        s.programDir = ZWP_STAGE_DIR;
        s.dataDir = dataDir;
        s.registryDir = registry / "store";
        s.writeMissingPrices = false;
        session = std::make_unique<Session>(messages, s);
        session->loadJointData();
        session->listPriceLists();
        session->setLanguage(1);
        session->selectPriceListAtStart();
        session->newDesign();
    }
    // The building's width in metres, entered as in the panel.
    void width(double metres)
    {
        session->design().panel.szel1 = metres;
        szel1Entered(session->design(), session->panelEnv());
        session->recalculate(false, true);
    }
    // A preview that records every page and answers with `current` as the shown file.
    SheetPreview preview()
    {
        return {[this](const QImage &p, const QString &path) {
                    shown.push_back({p, path});
                },
                [this] { return current; }};
    }

    struct Shown {
        QImage picture;
        QString path;
    };
    zwp::test::TempDir registry;
    MessageLog messages;
    std::unique_ptr<Session> session;
    std::vector<Shown> shown;
    QString current;
};

} // namespace zwp::ui::test
