// A host that loads and frees the library for every call lives for months: a thousand cycles
// leave the process as they found it.
#include "support/LoadFreeCycles.h"
#include "support/ProcessFigures.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using testsupport::ProcessFigures;

const int kCycles = 1000;
const int kPopupEvery = 10;
// What a thousand cycles may leave behind: the system's own caches (Wine's DC cache, the heap's
// free lists, the thread pool's idle workers) settle within these.
const long long kAddressSpaceSlack = 1024 * 1024;
// The thread runtime keeps, in a pool of its own that nothing outside it can free, the record of
// the thread that used a module (184 bytes) and the small locks it makes on first use: some
// 0.8 KB a cycle for the three modules. Before they were given back, a cycle kept 58 KB.
const long long kHeapSlackPerCycle = 1024;
const long long kHandleSlack = 8;
const int kThreadSlack = 2;
const int kGdiSlack = 8;

TEST(LoadFreeSoak, AThousandCyclesLeaveNothingBehind)
{
    // The first cycles make what a process keeps once (the first DC, the thread pool, the shell's
    // taskbar lookups): measure after them.
    const auto warmUp = testsupport::RunLoadFreeCycles(kPopupEvery, kPopupEvery);
    ASSERT_TRUE(warmUp.firstFault.empty()) << warmUp.firstFault;
    const ProcessFigures before = ProcessFigures::Now();

    const auto outcome = testsupport::RunLoadFreeCycles(kCycles, kPopupEvery);

    const ProcessFigures after = ProcessFigures::Now();
    std::printf("%d load/free cycles (%d pop-ups answered), %.1f ms a cycle:\n%s", outcome.cycles,
                outcome.popupsAnswered, outcome.secondsPerCycle * 1000,
                testsupport::DescribeChange(before, after).c_str());
    ASSERT_TRUE(outcome.firstFault.empty()) << outcome.firstFault;
    EXPECT_LT(before.space.freeBytes - after.space.freeBytes, kAddressSpaceSlack);
    EXPECT_LT(static_cast<long long>(after.handles) - before.handles, kHandleSlack);
    EXPECT_LT(static_cast<long long>(after.nextHandle - before.nextHandle) / 4, kHandleSlack);
    EXPECT_LE(after.threads - before.threads, kThreadSlack);
    EXPECT_LT(after.heapBytes - before.heapBytes, kHeapSlackPerCycle * kCycles);
    EXPECT_LE(after.gdiObjects - before.gdiObjects, kGdiSlack);
    EXPECT_EQ(after.windows, before.windows);
    EXPECT_EQ(after.werReferences, before.werReferences);
    EXPECT_EQ(after.loaderLockCount, before.loaderLockCount);
}

} // namespace
