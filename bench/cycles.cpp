// A host's life with the library: load, one call, free. Prints what a thousand cycles leave behind
// and the time a cycle takes, with and without a pop-up in every tenth cycle.
#include "support/LoadFreeCycles.h"
#include "support/ProcessFigures.h"

#include <cstdio>

namespace {

const int kCycles = 1000;

void Measure(const char* label, int popupEvery)
{
    testsupport::RunLoadFreeCycles(10, popupEvery);  // what a process makes once
    const auto before = testsupport::ProcessFigures::Now();
    const auto outcome = testsupport::RunLoadFreeCycles(kCycles, popupEvery);
    const auto after = testsupport::ProcessFigures::Now();
    std::printf("%s: %d cycles, %d pop-ups answered, %.2f ms a cycle%s%s\n%s\n", label, outcome.cycles,
                outcome.popupsAnswered, outcome.secondsPerCycle * 1000, outcome.firstFault.empty() ? "" : "; ",
                outcome.firstFault.c_str(), testsupport::DescribeChange(before, after).c_str());
}

} // namespace

int main()
{
    Measure("null pointer only", kCycles + 1);
    Measure("a pop-up every tenth cycle", 10);
    return 0;
}
