#include "notifications/DialogTrayMessageLogonDetect.h"

#include "jnCommonGUI/NonSkinnable.h"
#include "notifications/GUIObjects.h"
#include "notifications/ModuleReference.h"
#include "notifications/PopupAnswers.h"
#include "notifications/PopupControls.h"
#include "notifications/PopupTextRoom.h"
#include "winframe/ModuleInstance.h"

namespace {

// Source and line of the trace line for a window that cannot be marked. Fixed: readers of the
// product's trace logs know it by source and line number, whatever this file looks like today.
constexpr wchar_t kTraceSource[] = L".\\DialogTrayMessageLogonDetect";
constexpr int kMarkFailedTraceLine = 77;
constexpr UINT kIdleTimerPeriodMs = 700;

} // namespace

CDialogTrayMessageLogonDetect::CDialogTrayMessageLogonDetect(XJNLogonDetectCallback callback, DWORD context)
    : m_callback(callback), m_context(context)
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

LRESULT CDialogTrayMessageLogonDetect::Show(HWND parent)
{
    LoadTexts();
    SetDisplayTime(kDisplayTimeMs);
    return CTrayNotification<CDialogTrayMessageLogonDetect>::Show(parent);
}

void CDialogTrayMessageLogonDetect::LoadTexts()
{
    m_stopCaption = PopupText(L"XJNS_LOGONDETECT_YES");
    m_hideCaption = PopupText(L"XJNS_LOGONDETECT_NO");
    m_title = {PopupText(L"XJNS_LOGONDETECT_TITLE"), kBodyTextColour};
    m_message = {PopupText(L"XJNS_LOGONDETECT_MESSAGE"), kBodyTextColour};
    m_caption = {kProductCaption, kCaptionTextColour};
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

void CDialogTrayMessageLogonDetect::DrawContent(HDC)
{
    // The background and the controls are the whole picture.
}

AlertTexts CDialogTrayMessageLogonDetect::DescribeAlert() const
{
    return {m_title.text, m_message.text, {}};
}

LRESULT CDialogTrayMessageLogonDetect::OnTimer(UINT_PTR id)
{
    if (id == kLogonDetectIdleTimer)
        return 0;
    return CTrayNotification<CDialogTrayMessageLogonDetect>::OnTimer(id);
}

LRESULT CDialogTrayMessageLogonDetect::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    Scaler().Apply(ModuleInstance(), m_hWnd, IDD, Dpi(), 0);
    if (!MarkNonSkinnable(m_hWnd))
        WriteTraceEx(TRACE_ERROR,
                     L"CDialogTrayMessageLogonDetect::OnInitDialog - cannot create window property NON_SKINABLE_STR",
                     kTraceSource, kMarkFailedTraceLine);
    PrepareDialog();
    FitTexts();
    InitButtons();
    SetBackgroundBitmap(IDB_POPUP_BACKGROUND);
    SetTimer(m_hWnd, kLogonDetectIdleTimer, kIdleTimerPeriodMs, nullptr);
    return CTrayNotification<CDialogTrayMessageLogonDetect>::OnInitDialog(wParam, lParam);
}

// The graph takes over its place-holder and connects to the engine.
void CDialogTrayMessageLogonDetect::PrepareDialog()
{
    m_graph.SetDpi(Dpi());
    m_graph.SubclassWindow(GetDlgItem(m_hWnd, IDC_USAGE_GRAPH));
}

void CDialogTrayMessageLogonDetect::FitTexts()
{
    InitHeaderTexts(m_hWnd, Dpi(), m_title.text, m_message.text, m_caption.text, m_titleWindow, m_messageWindow,
                    m_captionLine);
    MakeRoomForText(m_hWnd, m_messageWindow, m_graph.m_hWnd, GUIObjects(Dpi()).GetArial13Bold());
}

void CDialogTrayMessageLogonDetect::OnDpiRelayout(UINT)
{
    m_graph.SetDpi(Dpi());
    FitTexts();
    PlaceHiddenCloseButton(m_closeButton, m_hWnd, Dpi());
    m_buttonsWhole = RestripPushButtons(m_stopButton, m_hideButton, Dpi());
}

void CDialogTrayMessageLogonDetect::InitButtons()
{
    PrepareHiddenCloseButton(m_closeButton, m_hWnd, Dpi());
    m_buttonsWhole = PreparePushButtons(m_stopButton, m_stopCaption, m_hideButton, m_hideCaption, m_hWnd, Dpi());
}

HBRUSH CDialogTrayMessageLogonDetect::OnCtlColorStatic(HDC dc, HWND control)
{
    return ColourPopupStatic(dc, control,
                             {{m_titleWindow, m_title.colour},
                              {m_messageWindow, m_message.colour},
                              {m_captionLine.m_hWnd, m_caption.colour}});
}

LRESULT CDialogTrayMessageLogonDetect::OnCommand(WORD id)
{
    m_choice = LogonDetectAnswer(id, m_choice);
    const XJNLogonDetectCallback callback = m_callback;
    const DWORD context = m_context;
    const DWORD choice = m_choice ? 1 : 0;
    Hide();
    // The host's code runs in its thread's own DPI context, not in the pop-up's.
    ScopedThreadDpiContext hostContext({HostDpiContext()});
    CallHostKeepingLibrary(callback, context, choice);
    return 1;
}

const wchar_t* CDialogTrayMessageLogonDetect::MissingPart() const
{
    if (!m_buttonsWhole)
        return kMissingButtonImages;
    if (!m_graph.IsComplete())
        return L"the usage graph";
    return CTrayNotification<CDialogTrayMessageLogonDetect>::MissingPart();
}
