#include "engine/runtime/Log.h"

#include <benchmark/benchmark.h>

// The benchmarks' main: the engine's log lines would only break up Google Benchmark's table.
int main(int argc, char** argv) {
    Engine::Log::SetEcho(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
