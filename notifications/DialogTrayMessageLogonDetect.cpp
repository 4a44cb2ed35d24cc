#include "notifications/DialogTrayMessageLogonDetect.h"

#include "notifications/ModuleReference.h"
#include "res/resource.h"

namespace {

constexpr UINT kIdleTimerPeriodMs = 700;

constexpr PopupTextSlot kTexts[] = {
    {IDC_TITLE, L"XJNS_LOGONDETECT_TITLE", TextRole::Title, TextKind::Title, 0},
    {IDC_MESSAGE, L"XJNS_LOGONDETECT_MESSAGE", TextRole::Body, TextKind::Lines, IDC_USAGE_GRAPH},
    {IDC_SCROLL_TEXT, nullptr, TextRole::Caption, TextKind::ScrollingPlain, 0},
};

// 1 = Stop: the first button; the second, a request to close and the close id hide it.
constexpr CommandAnswer kAnswers[] = {
    {IDC_FIRST_BUTTON, 1}, {IDC_SECOND_BUTTON, 0}, {IDCANCEL, 0}, {IDC_CLOSE_BUTTON, 0}};

} // namespace

const PopupDescription kLogonDetectPopup = {
    IDD_LOGON_DETECT,
    IDB_POPUP_BACKGROUND,
    0xFFFFFFFF,  // shown until the host removes it (SetTimer clamps this to its maximum)
    RowsOf(kTexts),
    {L"XJNS_LOGONDETECT_YES", L"XJNS_LOGONDETECT_NO", true},
    0,  // no answer until a button
    RowsOf(kAnswers),
    {L"CDialogTrayMessageLogonDetect::OnInitDialog - cannot create window property NON_SKINABLE_STR",
     L".\\DialogTrayMessageLogonDetect", 77},
};

CDialogTrayMessageLogonDetect::CDialogTrayMessageLogonDetect(XJNLogonDetectCallback callback, DWORD context)
    : CTrayNotification<CDialogTrayMessageLogonDetect>(kLogonDetectPopup), m_callback(callback), m_context(context)
{
}

CDialogTrayMessageLogonDetect::~CDialogTrayMessageLogonDetect() = default;

bool CDialogTrayMessageLogonDetect::Delete(std::unique_ptr<CDialogTrayMessageLogonDetect> notice)
{
    if (!notice || !notice->Busy())
        return true;
    notice.release()->m_givenUp = true;
    return false;
}

bool CDialogTrayMessageLogonDetect::ProcessWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                                         LRESULT& result)
{
    if (message == WM_DESTROY)
        m_destroying = true;
    if (message == WM_NCDESTROY)
        m_destroying = false;
    // Left counted when a handler fails: a notice kept for good is better than one deleted under
    // its own message.
    ++m_messageDepth;
    const bool handled =
        CTrayNotification<CDialogTrayMessageLogonDetect>::ProcessWindowMessage(window, message, wParam, lParam, result);
    --m_messageDepth;
    // After WM_NCDESTROY the framework still releases the window through this object:
    // OnFinalMessage is the place then.
    if (message != WM_NCDESTROY)
        DeleteIfGivenUpAndIdle();
    return handled;
}

void CDialogTrayMessageLogonDetect::OnFinalMessage(HWND window)
{
    CTrayNotification<CDialogTrayMessageLogonDetect>::OnFinalMessage(window);
    DeleteIfGivenUpAndIdle();
}

void CDialogTrayMessageLogonDetect::DeleteIfGivenUpAndIdle()
{
    if (m_givenUp && !Busy())
        delete this;
}

bool CDialogTrayMessageLogonDetect::Hide()
{
    // Already going: destroying it again would send its children their WM_DESTROY once more.
    if (m_destroying)
        return true;
    CTrayNotification<CDialogTrayMessageLogonDetect>::Hide();
    DestroyWindow();
    return true;
}

LRESULT CDialogTrayMessageLogonDetect::OnTimer(UINT_PTR id)
{
    if (id == kLogonDetectIdleTimer)
        return 0;
    return CTrayNotification<CDialogTrayMessageLogonDetect>::OnTimer(id);
}

void CDialogTrayMessageLogonDetect::PrepareDialog()
{
    m_graph.SetDpi(Dpi());
    m_graph.SubclassWindow(GetDlgItem(m_hWnd, IDC_USAGE_GRAPH));
}

void CDialogTrayMessageLogonDetect::CompleteDialog()
{
    SetTimer(m_hWnd, kLogonDetectIdleTimer, kIdleTimerPeriodMs, nullptr);
}

void CDialogTrayMessageLogonDetect::OnDpiRelayout(UINT)
{
    m_graph.SetDpi(Dpi());
}

LRESULT CDialogTrayMessageLogonDetect::OnCommand(WORD id)
{
    const XJNLogonDetectCallback callback = m_callback;
    const DWORD context = m_context;
    const DWORD choice = RecordAnswer(id);
    Hide();
    // The host's code runs in its thread's own DPI context, not in the pop-up's.
    ScopedThreadDpiContext hostContext({HostDpiContext()});
    CallHostKeepingLibrary(callback, context, choice);
    return 1;
}

const wchar_t* CDialogTrayMessageLogonDetect::MissingPart() const
{
    if (!m_graph.IsComplete())
        return L"the usage graph";
    return CTrayNotification<CDialogTrayMessageLogonDetect>::MissingPart();
}
