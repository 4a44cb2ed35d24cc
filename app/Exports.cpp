// The four exported calls.
#include "XJNTrayNotifications.h"
#include "app/CrashTestCheckpoint.h"
#include "app/LogonDetectSlot.h"
#include "app/ModuleObjects.h"
#include "notifications/DialogTrayMessage.h"
#include "notifications/DlgShutdownAfterTaskCompletion.h"
#include "winframe/BoundaryGuard.h"

#include <memory>

namespace {
const wchar_t kSource[] = L".\\Exports";

// A call that cannot do what was asked says why and answers as a failure. A blocking pop-up whose
// window cannot be made, or whose window something else destroyed before it had an answer, has
// none to give: the caller's value stays as it was.
BOOL ReportFailure(const wchar_t* message, unsigned line)
{
    WriteTraceEx(TRACE_ERROR, message, kSource, line);
    return FALSE;
}

// A library whose start-up never ran has none of its objects: every export refuses, writes
// nothing and shows nothing.
bool Refused(const wchar_t* message)
{
    if (ModuleStarted())
        return false;
    WriteTraceEx(TRACE_ERROR, message, kSource, __LINE__);
    return true;
}
} // namespace

BOOL WINAPI ShowShutdownDialog(DWORD* choice)
{
    if (Refused(L"ShowShutdownDialog - the library did not start, refused"))
        return FALSE;
    CrashTestCheckpoint(26);
    if (!choice)
        return FALSE;
    return CallGuarded(L"ShowShutdownDialog", FALSE, [choice]() -> BOOL {
        DialogTrayMessage dialog;
        if (!dialog.ShowModal())
            return ReportFailure(L"ShowShutdownDialog - the pop-up could not be shown, no answer", __LINE__);
        if (!dialog.HasAnswer())
            return ReportFailure(L"ShowShutdownDialog - the pop-up went before it had an answer, no answer",
                                  __LINE__);
        *choice = static_cast<DWORD>(dialog.GetResult());
        return TRUE;
    });
}

BOOL WINAPI ShowLogonDetectDialog(XJNLogonDetectCallback callback, DWORD context)
{
    if (Refused(L"ShowLogonDetectDialog - the library did not start, refused"))
        return FALSE;
    return CallGuarded(L"ShowLogonDetectDialog", FALSE, [callback, context]() -> BOOL {
        LogonDetectNotice stale;  // a notice whose thread ended: its window went with the thread
        const SlotClaim claim = ClaimLogonDetectSlot(stale);
        stale.Clear();
        if (claim == SlotClaim::Taken)
            return FALSE;
        if (claim == SlotClaim::NoThreadHandle)
            return ReportFailure(L"ShowLogonDetectDialog - the calling thread cannot be recorded, not shown",
                                  __LINE__);
        SettleParkedReferences();
        // Whatever fails from here gives the claim back.
        struct ClaimGuard
        {
            bool filled = false;
            ~ClaimGuard()
            {
                if (!filled)
                    AbandonLogonDetectSlot();
            }
        } claimGuard;
        LogonDetectNotice notice;
        notice.pin = std::make_unique<CModulePin>();
        notice.popup = std::make_unique<CDialogTrayMessageLogonDetect>(callback, context);
        notice.popup->Show(nullptr);
        if (!notice.popup->m_hWnd)
            return FALSE;  // no window: nothing is shown
        claimGuard.filled = FillLogonDetectSlot(notice);
        return claimGuard.filled ? TRUE : FALSE;
    });
}

// Only the thread that owns the window may destroy it; any other is refused.
void WINAPI HideLogonDetectDialog(void)
{
    if (Refused(L"HideLogonDetectDialog - the library did not start, refused"))
        return;
    CallGuarded(L"HideLogonDetectDialog", false, [] {
        LogonDetectNotice notice;
        if (ReleaseLogonDetectSlot(notice) == SlotRelease::OtherThread)
        {
            WriteTraceEx(TRACE_ERROR,
                         L"HideLogonDetectDialog - called on a thread that does not own the pop-up, refused", kSource,
                         __LINE__);
            return false;
        }
        if (notice.popup)
            notice.popup->Hide();
        notice.Clear();
        SettleParkedReferences();
        return true;
    });
}

// A null pointer shows nothing and returns 0, as ShowShutdownDialog does.
BOOL WINAPI ShowShutdownAfterTaskCompletionDialog(DWORD* choice)
{
    if (Refused(L"ShowShutdownAfterTaskCompletionDialog - the library did not start, refused"))
        return FALSE;
    CrashTestCheckpoint(27);
    if (!choice)
        return FALSE;
    return CallGuarded(L"ShowShutdownAfterTaskCompletionDialog", FALSE, [choice]() -> BOOL {
        CDlgShutdownAfterTaskCompletion dialog;
        dialog.Show(nullptr);
        if (!dialog.WasShown())
            return ReportFailure(
                L"ShowShutdownAfterTaskCompletionDialog - the pop-up could not be shown, no answer", __LINE__);
        if (!dialog.HasAnswer())
            return ReportFailure(
                L"ShowShutdownAfterTaskCompletionDialog - the pop-up went before it had an answer, no answer",
                __LINE__);
        *choice = dialog.GetResult() ? 1 : 0;
        return TRUE;
    });
}
