// The four exported calls.
#include "XJNTrayNotifications.h"
#include "app/CrashTestCheckpoint.h"
#include "app/LogonDetectSlot.h"
#include "app/ModuleObjects.h"
#include "notifications/DialogTrayMessage.h"
#include "notifications/DlgShutdownAfterTaskCompletion.h"
#include "winframe/BoundaryGuard.h"

#include <cwchar>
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

// "<export> - <what>", made without taking memory: it is written where nothing may throw.
class ExportMessage
{
public:
    ExportMessage(const wchar_t* exportName, const wchar_t* what)
    {
        _snwprintf(m_text, kChars - 1, L"%ls - %ls", exportName, what);
    }
    const wchar_t* Text() const { return m_text; }

private:
    static constexpr size_t kChars = 160;  // the longest export name and message, with room to spare
    wchar_t m_text[kChars] = {};
};

// The road of both blocking exports: checkpoint, the pop-up shown until it has gone, and its
// answer written, or a failure that says why there is none. A null pointer shows nothing.
template <class Popup>
BOOL ShowBlocking(const wchar_t* exportName, int checkpoint, DWORD* choice)
{
    if (Refused(ExportMessage(exportName, L"the library did not start, refused").Text()))
        return FALSE;
    CrashTestCheckpoint(checkpoint);
    if (!choice)
        return FALSE;
    return CallGuarded(exportName, FALSE, [exportName, choice]() -> BOOL {
        Popup popup;
        const PopupAnswer answer = popup.ShowAndWait();
        switch (answer.state)
        {
        case AnswerState::Given:
            *choice = answer.value;
            return TRUE;
        case AnswerState::NotShown:
            return ReportFailure(ExportMessage(exportName, L"the pop-up could not be shown, no answer").Text(),
                                 __LINE__);
        case AnswerState::WentUnanswered:
        default:
            return ReportFailure(
                ExportMessage(exportName, L"the pop-up went before it had an answer, no answer").Text(), __LINE__);
        }
    });
}
} // namespace

BOOL WINAPI ShowShutdownDialog(DWORD* choice)
{
    return ShowBlocking<DialogTrayMessage>(L"ShowShutdownDialog", 26, choice);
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
    return ShowBlocking<CDlgShutdownAfterTaskCompletion>(L"ShowShutdownAfterTaskCompletionDialog", 27, choice);
}
