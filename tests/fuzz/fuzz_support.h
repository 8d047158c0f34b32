// What the fuzz targets share. Each target is one reader: LLVMFuzzerTestOneInput feeds it
// the input and checks the properties its users rely on; a broken property aborts, so the
// fuzzer keeps the input and the replay test of the input fails.
#pragma once

#include "bom/joint_data.h"
#include "bom/price_list.h"
#include "model/design.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace zwp::fuzz
{

// Aborts with the property's description when it does not hold.
void require(bool holds, const char *property);

inline std::string_view bytesOf(const uint8_t *data, size_t size)
{
    return {reinterpret_cast<const char *>(data), size};
}

// A folder of this process for the files a reader needs on disk; removed at exit.
const std::string &scratchDir();

// A file of the source tree (the fuzz run reads its data from there, not from a build).
std::string sourceFile(const std::string &relative);

// The forint list made in memory from the price tables of data/prices, selected, with
// missing codes kept in memory only. A run works on a copy: a lookup adds missing codes.
const PriceBook &sourcePrices();

// OR-CSP.txt of data/.
const JointData &sourceJoints();

// An example design of examples/, loaded as the program opens it.
Design exampleDesign(const std::string &name);

} // namespace zwp::fuzz
