// A host's life with the library: load, one call, free, in a process that imports none of our
// modules, so that the library, Logvane.dll and aJNClient.dll are all loaded and freed each cycle.
// Prints what the cycles leave behind and the time a cycle takes.
//   bench_cycles                      a thousand cycles with null pointers, then a thousand with a
//                                     pop-up every tenth cycle
//   bench_cycles CYCLES EVERY         one run; its figures also as "figure NAME BEFORE AFTER" lines
//                                     (the soak test reads them); exit code 1 when a cycle failed
#include "support/LoadFreeCycles.h"
#include "support/ProcessFigures.h"

#include <cstdio>
#include <cstdlib>

namespace {

const int kCycles = 1000;
const int kPopupEvery = 10;

bool Measure(int cycles, int popupEvery, bool figureLines)
{
    testsupport::RunLoadFreeCycles(popupEvery, popupEvery);  // what a process makes once
    const auto before = testsupport::ProcessFigures::Now();
    const auto outcome = testsupport::RunLoadFreeCycles(cycles, popupEvery);
    const auto after = testsupport::ProcessFigures::Now();
    std::printf("%d cycles, a pop-up every %d: %d pop-ups answered, %.2f ms a cycle%s%s\n%s\n", outcome.cycles,
                popupEvery, outcome.popupsAnswered, outcome.secondsPerCycle * 1000,
                outcome.firstFault.empty() ? "" : "; ", outcome.firstFault.c_str(),
                testsupport::DescribeChange(before, after).c_str());
    if (figureLines)
        std::printf("%s", testsupport::FigureLines(before, after).c_str());
    std::fflush(stdout);
    return outcome.firstFault.empty();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3)
        return Measure(std::atoi(argv[1]), std::atoi(argv[2]), true) ? 0 : 1;
    Measure(kCycles, kCycles + 1, false);
    Measure(kCycles, kPopupEvery, false);
    return 0;
}
