// Runs a fuzzer's entry point on every file of the folders or files it is given: the corpus under CTest.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::vector<std::filesystem::path> inputsOf(const std::filesystem::path& place)
{
    std::vector<std::filesystem::path> inputs;
    if (std::filesystem::is_regular_file(place)) {
        inputs.push_back(place);
    } else if (std::filesystem::is_directory(place)) {
        for (const auto& entry : std::filesystem::directory_iterator(place))
            if (entry.is_regular_file())
                inputs.push_back(entry.path());
    }
    // A fixed order, so that a failing replay fails the same way every time.
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

std::string bytesOf(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: " << argv[0] << " FOLDER_OR_FILE...\n";
        return 2;
    }
    for (int argument = 1; argument < argc; ++argument) {
        const std::vector<std::filesystem::path> inputs = inputsOf(argv[argument]);
        // An empty or missing folder would make the replay pass without checking anything.
        if (inputs.empty()) {
            std::cerr << "no inputs in " << argv[argument] << "\n";
            return 1;
        }
        for (const auto& input : inputs) {
            const std::string bytes = bytesOf(input);
            std::cerr << "replaying " << input.string() << " (" << bytes.size() << " bytes)\n";
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        }
        std::cout << "replayed " << inputs.size() << " inputs of " << argv[argument] << "\n";
    }
    return 0;
}
