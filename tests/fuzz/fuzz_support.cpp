/*
 * Gives the fuzz targets their abort on a broken property, a scratch folder and the reference data
 * they read from the source tree. The folder, the price book and the joint data are each made on
 * first call and then shared by reference for the rest of the process. Setup goes through the same
 * check as the properties, so unreadable reference data aborts the run rather than letting a
 * target work on nothing.
 */
#include "fuzz_support.h"

#include "base/codepage.h"
#include "base/files.h"
#include "bom/price_table.h"
#include "model/panel_handlers.h"
#include "model/project_file.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace zwp::fuzz
{

void require(bool holds, const char *property)
{
    if (holds)
        return;
    std::fprintf(stderr, "fuzz property broken: %s\n", property);
    std::abort();
}

const std::string &scratchDir()
{
    static const std::string dir = [] {
        // mkdtemp replaces the six X's in place, so the string must be writable, and the changed
        // string is the folder's path.
        std::string t = (std::filesystem::temp_directory_path() / "zwp-fuzz-XXXXXX").string();
        require(mkdtemp(t.data()) != nullptr, "a scratch folder can be made");
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(scratchDir(), ec);
        });
        return t;
    }();
    return dir;
}

std::string sourceFile(const std::string &relative) { return std::string(ZWP_SOURCE_DIR) + "/" + relative; }

namespace
{

PriceBook readPrices()
{
    std::vector<PriceTable> tables;
    for (const char *name : {"data/prices/cladding.tsv", "data/prices/structure.tsv"}) {
        std::string error;
        // A missing file is parsed as empty text, so only the parser's error can stop the run
        // here.
        tables.push_back(parsePriceTable(readFile(sourceFile(name)).value_or(""), name, error));
        require(error.empty(), "the shipped price tables read");
    }
    std::string error;
    PriceBook book;
    book.activePriceList = mergePriceTables(tables, "HUF", "Lista", "Ft", error);
    require(error.empty(), "the shipped price tables merge");
    book.selectedIndex = 0;
    book.selectedPriceTitle = "Lista";
    book.writeBackMissing = false;
    return book;
}

JointData readJoints()
{
    std::optional<std::string> bytes = readFile(sourceFile("data/OR-CSP.txt"));
    require(bytes.has_value(), "data/OR-CSP.txt reads");
    return jointDataFromText(toUtf8(*bytes, CodePage::Cp1250));
}

} // namespace

const PriceBook &sourcePrices()
{
    // Targets that call this from LLVMFuzzerInitialize have the tables parsed before the first
    // input.
    static const PriceBook book = readPrices();
    return book;
}

const JointData &sourceJoints()
{
    static const JointData joints = readJoints();
    return joints;
}

// Reads the file anew on each call and returns a design the caller owns, so targets that need it
// for many inputs keep their own copy.
Design exampleDesign(const std::string &name)
{
    PanelEnv env;
    Design d;
    NewDesign(d, env);
    require(LoadProject(d, sourceFile("examples/" + name), env), "an example design loads");
    return d;
}

} // namespace zwp::fuzz
