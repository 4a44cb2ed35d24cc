// A host's life with the library: load it, make one call, free it, over and over, as the
// host-side loader does for every blocking call. Shared by the soak test and its benchmark.
#pragma once
#include "LibraryExport.h"
#include "support/PopupAnswerer.h"

#include <windows.h>

#include <string>

namespace testsupport {

struct CycleOutcome
{
    int cycles = 0;
    int popupsAnswered = 0;
    std::string firstFault;  // empty when every cycle went as a host expects
    double secondsPerCycle = 0;
};

// Every popupEvery-th cycle shows the shutdown warning and presses its second button (answer 0);
// the others pass a null pointer, which the library refuses at once.
inline CycleOutcome RunLoadFreeCycles(int cycles, int popupEvery)
{
    typedef BOOL(WINAPI * ChoiceCall)(DWORD*);
    const wchar_t kLibrary[] = L"XJNTrayNotifications.dll";
    const WORD kSecondButton = 1382;
    CycleOutcome outcome;
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    for (int cycle = 1; cycle <= cycles && outcome.firstFault.empty(); ++cycle)
    {
        const std::string at = "cycle " + std::to_string(cycle) + ": ";
        HMODULE library = LoadLibraryW(kLibrary);
        if (!library)
        {
            outcome.firstFault = at + "LoadLibraryW failed, error " + std::to_string(GetLastError());
            break;
        }
        auto show = xjnhost::LibraryExport<ChoiceCall>(library, "ShowShutdownDialog");
        if (!show)
            outcome.firstFault = at + "no ShowShutdownDialog";
        else if (cycle % popupEvery == 0)
        {
            DWORD choice = 0xDEAD;
            PopupAnswerer answerer(GetCurrentThreadId(), WM_COMMAND, PopupAnswerer::Command(kSecondButton));
            const BOOL shown = show(&choice);
            answerer.Wait();
            if (!shown || !answerer.Answered() || choice != 0)
                outcome.firstFault = at + "the pop-up was not answered as the user did";
            else
                ++outcome.popupsAnswered;
        }
        else if (show(nullptr))
            outcome.firstFault = at + "a null pointer was accepted";
        FreeLibrary(library);
        if (GetModuleHandleW(kLibrary))
            outcome.firstFault = at + "the library stayed loaded after FreeLibrary";
        outcome.cycles = cycle;
    }
    QueryPerformanceCounter(&end);
    if (outcome.cycles)
        outcome.secondsPerCycle =
            static_cast<double>(end.QuadPart - start.QuadPart) / frequency.QuadPart / outcome.cycles;
    return outcome;
}

} // namespace testsupport
