// Replays a fuzz target's inputs without libFuzzer: each argument is an input
// file or a folder of them (a missing folder is no input). A broken invariant
// aborts, so the test fails and names nothing else; the last input read is
// printed first, to be found again.
#include "fuzzsupport.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> Inputs(const std::vector<std::string> &arguments)
{
    std::vector<fs::path> inputs;
    for (const fs::path argument : arguments) {
        if (fs::is_directory(argument)) {
            for (const auto &entry : fs::directory_iterator(argument))
                if (entry.is_regular_file())
                    inputs.push_back(entry.path());
        } else if (fs::exists(argument)) {
            inputs.push_back(argument);
        }
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

} // namespace

int main(int argc, char **argv)
{
    const std::vector<fs::path> inputs = Inputs({argv + 1, argv + argc});
    for (const fs::path &input : inputs) {
        std::cerr << "input " << input.string() << std::endl;
        std::ifstream file(input, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size());
    }
    std::cout << "replayed " << inputs.size() << " inputs\n";
    return inputs.empty() ? 1 : 0;
}
