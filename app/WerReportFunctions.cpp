/*
 * Loads the four Windows Error Reporting functions from Wer.dll into one process-wide table, once,
 * under a lock that works before the module's constructors have run. ProcessWerReportFunctions
 * hands the table out, or null when the load failed. ReleaseWerReportFunctions frees the library
 * and resets the state, so the next request loads it again.
 */
#include "app/WerReportFunctions.h"

#include "base/SelfInitialisingLock.h"
#include "winframe/Owners.h"

namespace {

// Static storage without constructors: ready before the module's runtime has started.
SelfInitialisingLock g_tableLock;
// Set on the first request whether or not the load works, so a failed load is not retried until
// ReleaseWerReportFunctions resets it.
bool g_tableTried;
WerReportFunctions g_table;
// Only true when all four functions were found; it alone decides whether the table is handed out
// and whether the library is freed.
bool g_tableLoaded;

template <typename Function>
bool Resolve(HMODULE library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
    return function != nullptr;
}

} // namespace

bool LoadWerReportFunctions(const wchar_t* library, WerReportFunctions& table)
{
    // Emptied first so that every false return leaves the caller's table empty.
    table = WerReportFunctions();
    // On any early return the ScopedLibrary frees the library, so a partly resolved library is
    // never kept.
    ScopedLibrary loaded(LoadLibraryW(library));
    WerReportFunctions found = WerReportFunctions();
    if (!loaded || !Resolve(loaded.Get(), "WerReportCreate", found.create) ||
        !Resolve(loaded.Get(), "WerReportAddDump", found.addDump) ||
        !Resolve(loaded.Get(), "WerReportSubmit", found.submit) ||
        !Resolve(loaded.Get(), "WerReportCloseHandle", found.closeHandle))
        return false;
    // Release takes the library from the ScopedLibrary so it stays loaded after this function
    // returns.
    found.library = loaded.Release();  // the table keeps it
    table = found;
    return true;
}

const WerReportFunctions* ProcessWerReportFunctions()
{
    SelfInitialisingLockGuard guard(g_tableLock);
    if (!g_tableTried)
    {
        g_tableTried = true;
        // Done while holding the lock, so callers that arrive at the same time load the library
        // only once.
        g_tableLoaded = LoadWerReportFunctions(L"Wer.dll", g_table);
    }
    return g_tableLoaded ? &g_table : nullptr;
}

void ReleaseWerReportFunctions()
{
    SelfInitialisingLockGuard guard(g_tableLock);
    if (g_tableLoaded)
        FreeLibrary(g_table.library);
    g_table = WerReportFunctions();
    g_tableLoaded = false;
    // Clearing the tried flag lets a later ProcessWerReportFunctions call load Wer.dll again.
    g_tableTried = false;
}
