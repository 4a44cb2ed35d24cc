#include "notifications/DialogTrayMessage.h"

#include "base/DpiScale.h"
#include "notifications/PopupControls.h"
#include "res/resource.h"

namespace {

constexpr DWORD kInfoLinkStyle = kLinkCommandButton | kLinkNoTooltip;  // 0x44
constexpr int kInfoIconEdge96 = 16;  // the link's icon at 96 DPI
constexpr int kInfoTextGap96 = 5;    // between the link's icon and its text, at 96 DPI

constexpr PopupTextSlot kTexts[] = {
    {IDC_TITLE, L"XJNS_SHUTDOWN_WARNING_TITLE", TextRole::Title, TextKind::Title, 0},
    {IDC_MESSAGE, L"XJNS_SHUTDOWN_WARNING", TextRole::Warning, TextKind::Lines, IDC_SCROLL_TEXT},
    {IDC_SCROLL_TEXT, L"XJNS_SHUTDOWN_WARNINGTIP", TextRole::Body, TextKind::ScrollingText, 0},
    {IDC_CAPTION, nullptr, TextRole::Caption, TextKind::Plain, 0},
};

// 1 = cancel the shutdown: the first button, and a request to close the window.
constexpr CommandAnswer kAnswers[] = {
    {IDC_FIRST_BUTTON, 1}, {IDCANCEL, 1}, {IDC_CLOSE_BUTTON, 1}, {IDC_SECOND_BUTTON, 0}};

} // namespace

const PopupDescription kShutdownWarningPopup = {
    IDD_SHUTDOWN_WARNING,
    IDB_POPUP_BACKGROUND,
    30000,  // ms fully shown before it slides back unanswered
    RowsOf(kTexts),
    {L"XJNS_SHUTDOWN_YES", L"XJNS_SHUTDOWN_NO", false},
    0,  // unanswered, the shutdown goes on
    RowsOf(kAnswers),
    {L"DialogTrayMessage::OnInitDialog - cannot create window property NON_SKINABLE_STR", L".\\DialogTrayMessage",
     89},
};

DialogTrayMessage::DialogTrayMessage() : CTrayNotification<DialogTrayMessage>(kShutdownWarningPopup) {}

DialogTrayMessage::~DialogTrayMessage() = default;

// Prepared as a command link but left hidden, as the template has it.
void DialogTrayMessage::PrepareDialog()
{
    m_infoLink.SubclassWindow(GetDlgItem(m_hWnd, IDC_INFO_LINK));
    m_infoLink.SetLinkExtendedStyle(kInfoLinkStyle);
    m_infoLink.SetDpi(Dpi());
    m_infoLink.SetIcon(IDI_INFO, kInfoIconEdge96);
    m_infoLink.SetIconFlags(false, true);
    m_infoLink.SetIconPosition(0, 0, ScaleToDpi(kInfoTextGap96, Dpi()), 0);
    m_infoLink.SetLabel(PopupText(L"XJNS_TRAY_INFO").c_str());
}

void DialogTrayMessage::OnDpiRelayout(UINT)
{
    m_infoLink.SetDpi(Dpi());
    m_infoLink.SetIcon(IDI_INFO, kInfoIconEdge96);
    m_infoLink.SetIconPosition(0, 0, ScaleToDpi(kInfoTextGap96, Dpi()), 0);
}
