// A careless host: it frees the library twice or on another thread, or loads it with its address
// space nearly full. Nothing crashes, nothing aborts, the trace log keeps what it had.
#include "LibraryExport.h"
#include "support/AddressSpaceTaken.h"
#include "support/FileBytes.h"
#include "support/RegistrySandbox.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

using testsupport::AddressSpaceTaken;
using testsupport::ReadFileBytes;
using testsupport::RegistryValueOverride;
using testsupport::TempFolder;

const wchar_t kLibrary[] = L"XJNTrayNotifications.dll";
const wchar_t kTraySettings[] = L"Software\\Orvanta\\Brevik\\TraySettings";

typedef BOOL(WINAPI* ChoiceCall)(DWORD*);

// Loads the library and makes one call that the library refuses at once.
HMODULE LoadAndCall()
{
    HMODULE library = LoadLibraryW(kLibrary);
    if (auto show = xjnhost::LibraryExport<ChoiceCall>(library, "ShowShutdownDialog"))
        show(nullptr);
    return library;
}

TEST(HostMisuse, FreeingTwiceOrOnAnotherThreadHarmsNothing)
{
    const struct
    {
        const char* label;
        void (*free)(HMODULE);
    } ways[] = {
        {"freed twice",
         [](HMODULE library) {
             EXPECT_TRUE(FreeLibrary(library));
             EXPECT_FALSE(FreeLibrary(library));
         }},
        {"freed on another thread",
         [](HMODULE library) { std::thread([library] { EXPECT_TRUE(FreeLibrary(library)); }).join(); }},
    };
    for (const auto& way : ways)
    {
        SCOPED_TRACE(way.label);
        HMODULE library = LoadAndCall();
        ASSERT_NE(library, nullptr);
        way.free(library);
        EXPECT_EQ(GetModuleHandleW(kLibrary), nullptr);
        HMODULE again = LoadAndCall();
        EXPECT_NE(again, nullptr);
        if (again)
            FreeLibrary(again);
    }
}

TEST(HostMisuse, ANearlyFullAddressSpaceLosesNothingOfTheTraceLog)
{
    TempFolder folder;
    RegistryValueOverride activate(HKEY_LOCAL_MACHINE, kTraySettings, L"LogActivate");
    RegistryValueOverride path(HKEY_LOCAL_MACHINE, kTraySettings, L"LogFilePath");
    RegistryValueOverride append(HKEY_LOCAL_MACHINE, kTraySettings, L"LogAppend");
    const std::wstring log = folder.File(L"misuse.log");
    ASSERT_TRUE(activate.SetDword(1));
    ASSERT_TRUE(path.SetString(log));
    ASSERT_TRUE(append.SetDword(1));
    FreeLibrary(LoadAndCall());
    const std::string written = ReadFileBytes(log);
    ASSERT_FALSE(written.empty());

    // Holes of a few pages: the heap's small allocations go on, a module's image does not fit.
    const SIZE_T kHoleSize = 64 * 1024;
    const int kTries = 20;
    int loaded = 0;
    {
        AddressSpaceTaken taken(kHoleSize);
        for (int i = 0; i < kTries; ++i)
            if (HMODULE library = LoadAndCall())
            {
                ++loaded;
                FreeLibrary(library);
            }
    }
    std::printf("with the address space nearly full, %d of %d loads went through\n", loaded, kTries);
    EXPECT_EQ(GetModuleHandleW(kLibrary), nullptr);
    const std::string after = ReadFileBytes(log);
    EXPECT_EQ(after.substr(0, written.size()), written);
    FreeLibrary(LoadAndCall());
}

} // namespace
