// Runs a fuzz target once on every file of the given files and folders, without the
// fuzzer: the seeds and reproducers of a target are an ordinary test. A broken property
// or a crash ends the run; the file being read is named first.
#include "fuzz_support.h"

#include "base/files.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <vector>

int main(int argc, char **argv)
{
    namespace fs = std::filesystem;
    LLVMFuzzerInitialize(&argc, &argv);
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const fs::path arg = argv[i];
        if (fs::is_directory(arg)) {
            for (const fs::directory_entry &e : fs::recursive_directory_iterator(arg))
                if (e.is_regular_file())
                    inputs.push_back(e.path());
        } else if (fs::is_regular_file(arg)) {
            inputs.push_back(arg);
        } else {
            std::cerr << "replay: no such file or folder: " << arg << "\n";
            return 2;
        }
    }
    if (inputs.empty()) {
        std::cerr << "replay: no input to run\n";
        return 2;
    }
    std::sort(inputs.begin(), inputs.end());
    for (const fs::path &p : inputs) {
        std::cout << "replay: " << p.string() << std::endl;
        const std::string bytes = zwp::readFile(p.string()).value_or("");
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size());
    }
    std::cout << "replay: " << inputs.size() << " inputs passed\n";
    return 0;
}
