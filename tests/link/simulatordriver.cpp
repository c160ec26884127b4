// The simulated controller as a process of its own, for the tests of its stop signals and its log.
#include "simulatedcontroller.h"

#include <iostream>
#include <string_view>

int main(int argc, char** argv)
{
    dxfcut::SimulatorOptions options;
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (argument == "--silent") {
            options.silent = true;
        } else if (argument == "--log" && index + 1 < argc) {
            options.logFile = argv[++index];
        } else {
            std::cerr << "usage: simulatordriver [--log FILE] [--silent]\n";
            return 2;
        }
    }
    return dxfcut::runSimulatedController(options, std::cout);
}
