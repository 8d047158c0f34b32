// A running program's state without the main window: a program folder of its own, the
// session with a sample design loaded and priced, and its messages collected.
#pragma once

#include "ui_fixture.h"

#include "base/message_boxes.h"
#include "lang/language.h"
#include "project/session.h"

#include <QDir>
#include <QFile>

#include <memory>

namespace zwp::ui::test
{

struct DesignSession {
    // `withForms`: the printed forms' pictures go into the data folder too.
    explicit DesignSession(int language = 1, bool withForms = true) : folder(true, true)
    {
        if (withForms) {
            const QDir stageData(QStringLiteral(ZWP_STAGE_DIR "/data"));
            for (const QString &name : stageData.entryList({QStringLiteral("form*.bmp")}, QDir::Files))
                QFile::copy(stageData.filePath(name), folder.path(QStringLiteral("data/") + name));
        }
        storeIssuer({"Acélváz Kft.", "7621 Pécs, Király u. 12.", "+36 72 555 100", "+36 72 555 101"});
        session = std::make_unique<Session>(log);
        session->loadJointData();
        session->listPriceLists();
        session->setLanguage(language);
    }

    // Prices the design of an example file with the first price list.
    void open(const char *example)
    {
        session->selectPriceListAtStart();
        session->newDesign();
        session->openProject(std::string(ZWP_SOURCE_DIR "/examples/") + example);
        session->recalculate(true, true);
    }

    ProgramFolder folder;
    MessageLog log;
    std::unique_ptr<Session> session;
};

} // namespace zwp::ui::test
