// Reads one drawing through the DXF reader alone and prints what it found: the reader's own memory, measured.
#include "dxfreader.h"

#include <fstream>
#include <iostream>
#include <string_view>

int main(int argc, char** argv)
{
    dxfcut::ReadOptions options;
    const char* path = nullptr;
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (argument == "--polylines")
            options.polylines = true;
        else if (argument == "--blocks")
            options.blocks = true;
        else if (argument == "--curves")
            options.curves = true;
        else
            path = argv[index];
    }
    if (path == nullptr) {
        std::cerr << "usage: dxfcut_read_drawing [--polylines] [--blocks] [--curves] DRAWING\n";
        return 2;
    }
    std::ifstream drawing(path, std::ios::binary);
    if (!drawing) {
        std::cerr << "cannot open " << path << '\n';
        return 1;
    }
    dxfcut::WorkingList records("List1");
    const dxfcut::ReadReport report = dxfcut::readDrawing(drawing, 100, 100, records, options);
    std::cout << "records: " << records.count() << '\n';
    for (const auto& [kind, count] : report.passedOver)
        std::cout << "passed over: " << count << ' ' << kind << '\n';
    std::cout << "kinds passed over: " << report.passedOver.size() << '\n';
    if (report.failed)
        std::cout << "failed: " << report.failure << '\n';
    return report.failed ? 1 : 0;
}
