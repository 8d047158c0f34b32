/*
 * Ties one design to its price book, joint data, bill of materials and file name, and sends
 * recalculations through the hooks kept in env_. The bill is rebuilt inside the buildBom hook, so
 * it follows full recalculations only, and documentInputs() reads the amounts the last one left in
 * bom_. Joint data is read from the data directory in force at the time of the call, so a later
 * change of language does not reload it. The price choice and the issuer data go through the
 * settings store under the current user's key.
 */
#include "project/session.h"

#include "base/files.h"
#include "base/paths.h"
#include "base/strings.h"
#include "bom/cladding_bom.h"
#include "controls/user_locale.h"
#include "lang/dictionary.h"
#include "lang/language.h"
#include "lang/texts.h"
#include "model/project_file.h"
#include "project/data_dirs.h"

#include <ctime>
#include <filesystem>
#include <utility>

namespace zwp
{

namespace
{

// The order matters: issuer() and storeIssuer() pair these by position with name, address, phone
// and fax.
constexpr const char *kIssuerValues[] = {"Name", "Addr", "Tel", "Fax"};

} // namespace

// Members are initialised in the order the class declares them. store_ and programDir_ must stay
// declared before baseDataDir_, and that before dataDir_, since each is used to work out the next.
Session::Session(MessageBoxes &boxes, SessionSetup setup)
    : boxes_(boxes), store_(setup.registryDir.empty() ? defaultRegistryDir() : setup.registryDir),
      programDir_(programDirOr(setup.programDir)), baseDataDir_(dataDirOf(setup.dataDir, store_, programDir_)),
      dataDir_(languageDataDir(baseDataDir_, languageIndex())), locale_(userNumberLocale())
{
    env_.store = setup.storedDefaults ? &store_ : nullptr;
    env_.messages = &boxes_;
    // Needed even without views: this call installs the step that builds the bill of materials.
    setViewHooks({});
    prices_.programDir = programDir_;
    prices_.writeBackMissing = setup.writeMissingPrices;
}

bool Session::loadJointData()
{
    joints_ = zwp::loadJointData(dataDir_, boxes_);
    if (!joints_.lines.empty())
        return true;
    // Each failed call adds an entry, so a repeated failure lists the file again.
    missingFiles_.push_back(joinPath(dataDir_, kJointDataFile));
    return false;
}

void Session::listPriceLists()
{
    prices_.programDir = programDir_;
    zwp::listPriceLists(prices_);
}

void Session::setLanguage(int language)
{
    setLanguageIndex(language);
    resetDictionary();
    LoadDictionary(programDir_);
    // Built from the base directory and not from dataDir_, so that going from language 2 to 3
    // looks for `data3` and not `data23`.
    dataDir_ = languageDataDir(baseDataDir_, language);
}

bool Session::selectPriceListAtStart()
{
    const std::string last = store_.readString(Hive::CurrentUser, kProgramKey, "Price").value_or("");
    if (!zwp::selectPriceListAtStart(prices_, last, boxes_))
        return false;
    recalculate(true, true);
    return true;
}

bool Session::choosePriceList(const std::string &title)
{
    // An unsuccessful selection returns before the recalculation, so the current bill stays.
    if (!selectPriceList(prices_, title))
        return false;
    recalculate(true, true);
    return true;
}

void Session::usePriceListFile(const std::string &path)
{
    // A failed load throws before the selection and the list index below are touched.
    if (!loadPriceList(prices_, path))
        throw ProjectError(path + ": cannot read the price list");
    prices_.selectedIndex = 0;
    prices_.selectedPriceTitle = prices_.activePriceList.empty() ? std::string() : prices_.activePriceList[0];
    // Listed as the only price list, so that a missing code can be written back to it.
    const std::filesystem::path file(path);
    // A bare file name has no parent path, so "." stands for the current directory. Only the price
    // book's directory changes, and listPriceLists() would set it back to programDir_.
    prices_.programDir = file.has_parent_path() ? file.parent_path().string() : std::string(".");
    prices_.priceListIndex = {prices_.selectedPriceTitle, file.filename().string()};
    prices_.priceListTitles = {prices_.selectedPriceTitle};
    recalculate(true, true);
}

void Session::setViewHooks(RecalcHooks hooks)
{
    // The caller's hook is taken out before its slot is replaced, and the wrapper keeps its own
    // copy. The wrapper also captures `this`, so the hooks must not be run after the session is
    // gone.
    std::function<void(Design &)> show = std::move(hooks.buildBom);
    hooks.buildBom = [this, show](Design &design) {
        runBom(design);
        if (show)
            show(design);
    };
    env_.hooks = std::move(hooks);
}

void Session::recalculate(bool resizePicture, bool full) { Recalculate(design_, resizePicture, full, env_.hooks); }

void Session::runBom(Design &design)
{
    BomServices services{prices_, joints_, boxes_, buildCladdingBom};
    buildStructureBom(design, services, bom_);
}

void Session::newDesign(bool documentDefaults)
{
    NewDesign(design_, env_);
    // Cleared so that undo cannot bring back steps recorded on the former design.
    history_.clear();
    if (documentDefaults)
        design_.documents = freshDocumentFields();
    fileName_.clear();
}

bool Session::openProject(const std::string &path)
{
    // Checked before anything is reset, so a refused file leaves design, history and file name as
    // they were.
    if (!CheckProjectFile(path, env_))
        return false;
    // The file sets every page field, so the new design's defaults are not read.
    NewDesign(design_, env_);
    history_.clear();
    fileName_ = path;
    if (!LoadProject(design_, path, env_))
        return false;
    // The camera was placed for the empty design; it would stand inside a longer building.
    if (env_.hooks.resetCamera) {
        // Loading has already recalculated with the old camera, so the frame is rendered again
        // after the reset.
        env_.hooks.resetCamera(design_);
        if (env_.hooks.renderFrame)
            env_.hooks.renderFrame(design_);
    }
    return true;
}

bool Session::save() { return !untitled() && SaveProject(design_, fileName_, env_); }

bool Session::saveAs(const std::string &path)
{
    if (!SaveProject(design_, path, env_))
        return false;
    // Taken over only after a successful write; a failed save keeps the former name for the next
    // save().
    fileName_ = path;
    return true;
}

void Session::reportRegistryFailure() { boxes_.error(Text(TextRow::RegistryRights)); }

bool Session::storePriceChoice()
{
    // The key is opened before the value is written, and a failure of either step shows the same
    // error.
    if (store_.openKey(Hive::CurrentUser, kProgramKey, true) &&
        store_.writeString(Hive::CurrentUser, kProgramKey, "Price", prices_.selectedPriceTitle))
        return true;
    reportRegistryFailure();
    return false;
}

IssuerData Session::issuer() const
{
    std::string values[4];
    for (int i = 0; i < 4; ++i)
        values[i] = store_.readString(Hive::CurrentUser, kProgramKey, kIssuerValues[i]).value_or("");
    return {values[0], values[1], values[2], values[3]};
}

bool Session::storeIssuer(const IssuerData &issuer)
{
    const std::string *values[] = {&issuer.name, &issuer.address, &issuer.phone, &issuer.fax};
    bool ok = store_.openKey(Hive::CurrentUser, kProgramKey, true);
    // Stops at the first failed write; the values written before it stay stored.
    for (int i = 0; i < 4 && ok; ++i)
        ok = store_.writeString(Hive::CurrentUser, kProgramKey, kIssuerValues[i], *values[i]);
    if (!ok)
        reportRegistryFailure();
    return ok;
}

DocumentFields Session::freshDocumentFields() const
{
    const std::time_t now = std::time(nullptr);
    return newDocumentFields(issuer(), shortDate(now), shortDate(now, 30));
}

void Session::fillBlankDocumentFields()
{
    const DocumentFields fresh = freshDocumentFields();
    DocumentFields &fields = design_.documents;
    // Fields are matched by position, so both sets must have the same number of them. Filled
    // fields are left alone.
    for (size_t i = 0; i < fields.quotation.size(); ++i)
        if (isBlank(fields.quotation[i]))
            fields.quotation[i] = fresh.quotation[i];
    for (size_t i = 0; i < fields.order.size(); ++i)
        if (isBlank(fields.order[i]))
            fields.order[i] = fresh.order[i];
}

DocumentInputs Session::documentInputs() const
{
    DocumentAmounts amounts;
    amounts.structureNetPrice = bom_.structureNetPrice;
    amounts.roofCladdingPrice = bom_.cladding.roofCladdingPrice;
    amounts.wallCladdingPrice = bom_.cladding.wallCladdingPrice;
    amounts.innerCladdingPrice = bom_.cladding.innerCladdingPrice;
    amounts.endBayCladdingPrice = bom_.cladding.endBayCladdingPrice;
    amounts.windowFramesPrice = bom_.framePrices.windowFramesPrice;
    amounts.doorFramesPrice = bom_.framePrices.doorFramesPrice;
    amounts.gateFramesPrice = bom_.framePrices.gateFramesPrice;
    amounts.gutterTotal = bom_.cladding.gutterTotal;
    const OpeningCounts counts{bom_.counts.doorCount, bom_.counts.windowCount, bom_.counts.gateCount};
    return documentInputsOf(design_, amounts, counts, currencyText(prices_), locale_);
}

std::string Session::fileName() const { return untitled() ? Text(TextRow::Untitled) : fileName_; }

// Only the last extension goes: `hall.v2.ZWP` gives `hall.v2`.
std::string Session::designName() const { return std::filesystem::path(fileName()).stem().string(); }

std::string Session::windowTitle() const
{
    return "Vartek-ZWPSoft v2.0 - " + fileName() + " (" + prices_.loadedTitle + ")";
}

} // namespace zwp
