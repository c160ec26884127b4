// Drawings of a chosen size and the five output files of a job, for the tests that write real folders.
#pragma once

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace dxfcut::testing {

inline const std::array<std::string, 5> kOutputFileNames = {"TRY1.txt", "LIST1.txt", "LIST6.txt", "CSR.txt",
                                                            "LIST4.txt"};

// The side file that describes a job's LIST4.txt. Its date differs from run to run, so tests compare the
// fingerprint it records with the LIST4.txt beside it.
inline const std::string kProgramInfoFileName = "LIST4.info.txt";

// A tail template that defines the labels the generated lines and the head "JP $MAIN;" need.
inline const std::string kTailWithLabels = "$MAIN:\r\n$UP:\r\n$DOWN:\r\n$WAIT:\r\n$END:\r\n#END;\r\n";

// `segments` separate lines over three layers, each a chain of its own: about 100 bytes of LIST4.txt each.
inline std::string drawingOfSegments(int segments, double offset = 0)
{
    std::string text = "0\nSECTION\n2\nENTITIES\n";
    for (int index = 0; index < segments; ++index) {
        const double x = (index % 90) * 11.0 + offset;
        const double y = (index / 90) * 11.0;
        text += "0\nLINE\n8\n" + std::to_string(1 + index % 3) + "\n10\n" + std::to_string(x) + "\n20\n" +
                std::to_string(y) + "\n11\n" + std::to_string(x + 5) + "\n21\n" + std::to_string(y + 3) + "\n";
    }
    return text + "0\nENDSEC\n0\nEOF\n";
}

inline std::string fileBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

inline void putFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The five output files of a folder by name; a missing one holds nothing.
inline std::map<std::string, std::string> outputFilesIn(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> files;
    for (const std::string& name : kOutputFileNames)
        files[name] = fileBytes(folder / name);
    return files;
}

// The "fingerprint=" value of the folder's LIST4.info.txt; empty when there is none.
inline std::string recordedFingerprint(const std::filesystem::path& folder)
{
    std::ifstream file(folder / kProgramInfoFileName, std::ios::binary);
    const std::string key = "fingerprint=";
    for (std::string line; std::getline(file, line);)
        if (line.rfind(key, 0) == 0)
            return line.substr(key.size(), line.find('\r') - key.size());
    return {};
}

// Every entry of the folder but the five output files, the side file and the lock file that runs share.
inline std::vector<std::string> otherEntriesIn(const std::filesystem::path& folder)
{
    std::vector<std::string> others;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        bool output = name == ".dxfcut.lock" || name == kProgramInfoFileName;
        for (const std::string& known : kOutputFileNames)
            output = output || name == known;
        if (!output)
            others.push_back(name);
    }
    return others;
}

} // namespace dxfcut::testing
