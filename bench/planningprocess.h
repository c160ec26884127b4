// The main of a benchmark that plans: the allocator set up as in the program's own processes that plan.
#pragma once

#include "listmemory.h"

#include <benchmark/benchmark.h>

namespace dxfcut {

// Every process that plans keeps its lists' freed memory for the next lists; a benchmark that did not
// would time the system handing the same pages back again, more of them the longer the plan.
inline int runAsPlanningProcess(int argc, char** argv)
{
    keepFreedMemory();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace dxfcut
