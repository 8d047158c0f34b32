/*
 * Loads a design, picks a price list and runs the bill of materials, returning all of it in one
 * PricedDesign. Messages raised on the way are collected in its messages, while an unreadable or
 * missing price list ends the run with a DataError.
 */
#include "cli/priced_design.h"

#include "base/files.h"
#include "base/paths.h"
#include "base/settings.h"
#include "bom/cladding_bom.h"
#include "bom/joint_data.h"
#include "cli/design_file.h"

#include <filesystem>

namespace zwp::cli
{

std::string runDataDir(const CommonOptions &common)
{
    std::string dir = common.dataDir;
    if (dir.empty())
        dir = defaultDataDir(common.programDir.empty() ? programDir() : common.programDir);
    // With dir "/opt/zwp/data" and language 2 this looks for "/opt/zwp/data2"; if that is no
    // directory, the plain one is used.
    const std::string languageDir = dir + std::to_string(common.lang);
    return directoryExists(languageDir) ? languageDir : dir;
}

PricedDesign loadPricedDesign(const std::string &path, const CommonOptions &common, const std::string &pricesFile,
                              bool writeMissing)
{
    PricedDesign out;
    out.design = loadDesign(path, common);
    const MessageSink show = [&out](const std::string &m) { out.messages.push_back(m); };

    PriceBook &book = out.prices;
    book.programDir = common.programDir.empty() ? programDir() : common.programDir;
    book.writeBackMissing = writeMissing;
    if (!pricesFile.empty()) {
        if (!loadPriceList(book, pricesFile))
            throw DataError(pricesFile + ": cannot read the price list");
        book.selectedIndex = 0;
        // The title comes from the loaded list's first entry, so this has to follow loadPriceList.
        book.selectedPriceTitle = book.activePriceList.empty() ? std::string() : book.activePriceList[0];
        // Listed as the only price list, so that a missing code can be written back to it.
        const std::filesystem::path file(pricesFile);
        // For "lists/p.001" the directory becomes "lists" and the index names "p.001"; a bare file
        // name has no parent path and gets ".".
        book.programDir = file.has_parent_path() ? file.parent_path().string() : std::string(".");
        book.priceListIndex = {book.selectedPriceTitle, file.filename().string()};
        book.priceListTitles = {book.selectedPriceTitle};
    } else {
        listPriceLists(book);
        SettingsStore store;
        // An empty string stands for no earlier choice.
        const std::string last = store.readString(Hive::CurrentUser, kProgramKey, "Price").value_or("");
        if (!selectPriceListAtStart(book, last, show))
            throw DataError(noPriceListMessage(book.programDir));
    }

    const JointData joints = loadJointData(runDataDir(common), show);
    BomServices services{book, joints, show, buildCladdingBom};
    buildStructureBom(out.design, services, out.bom);
    return out;
}

} // namespace zwp::cli
