// The joint reference data (OR-CSP.txt) of any bytes, read and used by the structure
// bill of materials of the example designs: every count the run writes is a count of
// pieces or screws (never below zero), and every entry's fields survive being joined
// and split again.
#include "fuzz_support.h"

#include "base/codepage.h"
#include "bom/bom_run.h"
#include "lang/language.h"

#include <vector>

using namespace zwp;
using zwp::fuzz::require;

namespace
{

std::vector<Design> &designs()
{
    static std::vector<Design> all = {fuzz::exampleDesign("plain-5x7.ZWP"),
                                      fuzz::exampleDesign("insulated-10.5x16.ZWP"),
                                      fuzz::exampleDesign("whole-width-3x3.ZWP")};
    return all;
}

bool countOk(const std::string &cell)
{
    int64_t n = 0;
    return !parseCount(cell, n) || n >= 0;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    setLanguageIndex(1);
    designs();
    fuzz::sourcePrices();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const JointData joints = jointDataFromText(toUtf8(fuzz::bytesOf(data, size), CodePage::Cp1250));
    for (const std::vector<std::string> &fields : joints.lineFields)
        require(splitCommaText(joinCommaText(fields)) == fields, "an entry's fields join and split back");

    for (const Design &example : designs()) {
        Design design = example;
        PriceBook book = fuzz::sourcePrices();
        BillOfMaterials bom;
        BomServices services{book, joints, noMessageBoxes(), {}};
        require(buildStructureBom(design, services, bom), "the run runs");
        const StructureBom &s = bom.structure;
        for (const tSor &row : s.bomRows)
            for (int cell : {CellPieces, CellM12, CellLD3T, CellLD6T, CellLD6TStar})
                require(countOk(row.cell[cell]), "no row counts fewer than no pieces or screws");
        require(s.m12Tally >= 0 && s.ld3tTally >= 0 && s.ld6tTally >= 0 && s.ld6tStarTally >= 0,
                "no screw tally falls below zero");
    }
    return 0;
}
