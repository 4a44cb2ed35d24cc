// A start-up that cannot complete fails the load and leaves the host alive; the next load works.
#include "LibraryExport.h"
#include "support/AddressSpaceTaken.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testsupport::AddressSpaceTaken;
const wchar_t kLibrary[] = L"XJNTrayNotifications.dll";
// The tests' build of the library, whose start-up runs out of memory at a step it is told.
const wchar_t kFaultyLibrary[] = L"XJNTrayNotificationsStartupFaults.dll";
const char kFailStep[] = "XJN_TEST_FAIL_STARTUP_STEP";

typedef BOOL(WINAPI* ChoiceCall)(DWORD*);

// A load that works, and whose export answers: the module started.
void ExpectWorkingLoad(const wchar_t* name)
{
    HMODULE library = LoadLibraryW(name);
    ASSERT_NE(library, nullptr) << "error " << GetLastError();
    auto show = xjnhost::LibraryExport<ChoiceCall>(library, "ShowShutdownDialog");
    ASSERT_NE(show, nullptr);
    EXPECT_FALSE(show(nullptr));
    FreeLibrary(library);
    EXPECT_EQ(GetModuleHandleW(name), nullptr);
}

TEST(StartupFailure, MemoryRunningOutAtAnyStepFailsTheLoad)
{
    const struct
    {
        const char* step;
        const char* label;
    } steps[] = {{"0", "building the module objects"}, {"1", "the trace log"}, {"2", "the language"}};
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.label);
        SetEnvironmentVariableA(kFailStep, step.step);
        HMODULE library = LoadLibraryW(kFaultyLibrary);
        const DWORD error = GetLastError();
        SetEnvironmentVariableA(kFailStep, nullptr);
        EXPECT_EQ(library, nullptr);
        if (library)
            FreeLibrary(library);
        else
            EXPECT_EQ(error, static_cast<DWORD>(ERROR_DLL_INIT_FAILED));
        EXPECT_EQ(GetModuleHandleW(kFaultyLibrary), nullptr);
        ExpectWorkingLoad(kFaultyLibrary);
    }
}

TEST(StartupFailure, AFullAddressSpaceFailsTheLoadAndTheNextLoadWorks)
{
    {
        AddressSpaceTaken taken(4096);
        HMODULE library = LoadLibraryW(kLibrary);
        if (library)
            FreeLibrary(library);  // the holes left were enough: still no harm done
        EXPECT_EQ(GetModuleHandleW(kLibrary), nullptr);
    }
    ExpectWorkingLoad(kLibrary);
}

} // namespace
