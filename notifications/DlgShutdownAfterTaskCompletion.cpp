/*
 * Counts down to a shutdown over an animated icon, as the pop-up described by
 * kShutdownAfterTasksPopup. PrepareDialog builds the counter font and the frames for the pop-up's
 * DPI, records where the icon goes and starts the animation timer. CompleteDialog then starts the
 * countdown. OnTimer advances either the seconds or the frame and repaints through DrawContent,
 * which composes the icon off screen in PaintIcon. OnDpiRelayout reruns PrepareDialog, Close lets
 * the frames go, and MissingPart reports a font or frame that could not be made.
 */
#include "notifications/DlgShutdownAfterTaskCompletion.h"

#include "base/DpiScale.h"
#include "jnCommonGUI/Artwork.h"
#include "jnCommonGUI/Imaging.h"
#include "notifications/CountdownSteps.h"
#include "winframe/AcquisitionFaults.h"
#include "winframe/BufferedPaint.h"
#include "winframe/ModuleInstance.h"
#include "winframe/SystemColours.h"

#include <algorithm>

namespace {

constexpr int kCounterFontHeight96 = 38;  // the seconds over the icon, at 96 DPI

constexpr PopupTextSlot kTexts[] = {
    {IDC_TITLE, L"XJNS_TRAY_SHUTDOWN_MAIN_TEXT", TextRole::Title, TextKind::Title, 0},
    {IDC_MESSAGE, L"XJNS_TRAY_SHUTDOWN_SUB_TEXT", TextRole::Body, TextKind::Lines, 0},
    {IDC_SCROLL_TEXT, nullptr, TextRole::Caption, TextKind::ScrollingPlain, 0},
};

// 1 = shut down: the first button; the second, a request to close and the close id cancel.
constexpr CommandAnswer kAnswers[] = {
    {IDC_FIRST_BUTTON, 1}, {IDC_SECOND_BUTTON, 0}, {IDCANCEL, 0}, {IDC_CLOSE_BUTTON, 0}};

} // namespace

const PopupDescription kShutdownAfterTasksPopup = {
    IDD_SHUTDOWN_AFTER_TASKS,
    IDB_POPUP_BACKGROUND,
    29000,  // ms fully shown before it slides back unanswered; the countdown starts from it
    RowsOf(kTexts),
    {L"XJNS_TRAY_SHUTDOWN_BUTTON_OK_TEXT", L"XJNS_TRAY_SHUTDOWN_BUTTON_CANCEL_TEXT", true},
    1,  // unanswered, the system shuts down
    RowsOf(kAnswers),
    {L"CDlgShutdownAfterTaskCompletion::OnInitDialog - cannot create window property NON_SKINABLE_STR",
     L".\\DlgShutdownAfterTaskCompletion", 125},
};

CDlgShutdownAfterTaskCompletion::CDlgShutdownAfterTaskCompletion()
    : CTrayNotification<CDlgShutdownAfterTaskCompletion>(kShutdownAfterTasksPopup)
{
}

CDlgShutdownAfterTaskCompletion::~CDlgShutdownAfterTaskCompletion() = default;

bool CDlgShutdownAfterTaskCompletion::Hide()
{
    CTrayNotification<CDlgShutdownAfterTaskCompletion>::Hide();
    return true;
}

void CDlgShutdownAfterTaskCompletion::Close()
{
    CTrayNotification<CDlgShutdownAfterTaskCompletion>::Close();
    // After this, PaintIcon finds no frame at any index and draws only the background and the
    // count.
    m_frames.clear();
}

void CDlgShutdownAfterTaskCompletion::CompleteDialog()
{
    // Set before the timer starts, so the first tick compares against the starting count.
    m_secondsLeft = CountdownStart(DisplayTime());
    SetTimer(m_hWnd, kCountdownTimer, kCountdownPeriodMs, nullptr);
    // Topmost without being activated: the user's window keeps the keyboard.
    SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void CDlgShutdownAfterTaskCompletion::PrepareDialog()
{
    // Made anew on each call, DPI changes included; Reset replaces the previous font. When
    // AcquisitionRefused reports true, the font stays null and MissingPart reports it.
    m_counterFont.Reset(AcquisitionRefused() ? nullptr
                                             : CreateFontW(ScaleToDpi(kCounterFontHeight96, Dpi()), 0, 0, 0, FW_BOLD,
                                                           FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                                           CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH, L"Arial"));
    // Cleared first so that a rerun on a DPI change does not append past kFrameCount, which
    // MissingPart checks exactly.
    m_frames.clear();
    for (int i = 0; i < kFrameCount; ++i)
        m_frames.emplace_back(AcquisitionRefused() ? nullptr : LoadArtworkIcon(IDI_COUNTDOWN_FIRST + i, 0, Dpi()));
    HWND place = GetDlgItem(m_hWnd, IDC_ANIMATION_PLACE);
    // Only its rectangle is used: the icon is painted over that area instead.
    ShowWindow(place, SW_HIDE);
    m_frameIndex = 0;
    // Reset first so that no size from the previous resolution is carried over.
    m_iconSize = {};
    GetIconSize(m_frames.front().Get(), m_iconSize);
    RECT placeRect = {};
    GetWindowRect(place, &placeRect);
    m_iconPosition = {placeRect.left, placeRect.top};
    // PaintIcon draws in client coordinates, so the placeholder's screen corner is converted.
    ScreenToClient(m_hWnd, &m_iconPosition);
    // A window has one timer per id, so on a DPI rerun this replaces the running animation timer
    // rather than adding a second one.
    SetTimer(m_hWnd, kAnimationTimer, kAnimationPeriodMs, nullptr);
}

void CDlgShutdownAfterTaskCompletion::OnDpiRelayout(UINT)
{
    // Font, frames, position and size are rebuilt at the new DPI; the animation restarts at frame
    // 0.
    PrepareDialog();
}

void CDlgShutdownAfterTaskCompletion::OnDestroy()
{
    KillTimer(m_hWnd, kCountdownTimer);
}

LRESULT CDlgShutdownAfterTaskCompletion::OnTimer(UINT_PTR id)
{
    switch (id)
    {
    case kCountdownTimer:
    {
        const int next = NextSecondsLeft(m_secondsLeft);
        // Repaints and announces only when the count actually changed.
        if (next != m_secondsLeft)
        {
            m_secondsLeft = next;
            DrawContent(nullptr);
            // The announced value comes from DescribeAlert, which by now reads the new count.
            AnnounceValueChange();
        }
        return 0;
    }
    case kAnimationTimer:
        // The icon is repainted on every tick of the 100 ms timer.
        m_frameIndex = NextAnimationFrame(m_frameIndex, kFrameCount);
        DrawContent(nullptr);
        return 0;
    default:
        return CTrayNotification<CDlgShutdownAfterTaskCompletion>::OnTimer(id);
    }
}

AlertTexts CDlgShutdownAfterTaskCompletion::DescribeAlert() const
{
    AlertTexts alert = CTrayNotification<CDlgShutdownAfterTaskCompletion>::DescribeAlert();
    // For example, 12 seconds left gives the value L"12".
    alert.value = std::to_wstring(m_secondsLeft);
    return alert;
}

void CDlgShutdownAfterTaskCompletion::DrawContent(HDC dc)
{
    if (dc)
    {
        PaintIcon(dc);
        return;
    }
    // With no window there is nothing to paint onto.
    if (!m_hWnd)
        return;
    ScopedWindowDC windowDC(m_hWnd);
    // A window DC that could not be had skips the paint.
    if (windowDC)
        PaintIcon(windowDC.Get());
}

// Background, frame and counter are composed off screen and copied in one go, so the counter
// does not flicker over the animation.
void CDlgShutdownAfterTaskCompletion::PaintIcon(HDC target)
{
    const int left = m_iconPosition.x, top = m_iconPosition.y;
    // For example, position (20, 40) and size 48 by 48 give the area {20, 40, 68, 88}.
    RECT area = {left, top, left + m_iconSize.cx, top + m_iconSize.cy};
    PaintBuffered(target, area, [&](HDC dc) {
        // Drawn first, so that the previous frame and count do not show through.
        PaintBackground(dc, area);
        // In high contrast the seconds stand alone in the palette's colours: the frames are skin.
        const size_t frame = static_cast<size_t>(m_frameIndex);
        // The bounds and null checks let a missing frame, or frames cleared by Close, leave just
        // the background and the count.
        if (!HighContrastOn() && frame < m_frames.size() && m_frames[frame].Get())
            DrawIconEx(dc, left, top, m_frames[frame].Get(), 0, 0, 0, nullptr, DI_NORMAL);
        ScopedSelection selectedFont(dc, m_counterFont.Get());
        // The counter colour applies outside high contrast; high contrast takes the system's
        // window-text colour.
        SetTextColor(dc, RoleColour(ColourRole::WindowText, kCounterColour));
        SetBkMode(dc, TRANSPARENT);
        const std::wstring seconds = std::to_wstring(m_secondsLeft);
        // Centred on one line within the icon's area.
        DrawTextW(dc, seconds.c_str(), -1, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    });
}

const wchar_t* CDlgShutdownAfterTaskCompletion::MissingPart() const
{
    if (!m_counterFont)
        return L"the counter's font";
    // A frame that failed to load still leaves kFrameCount entries, so null entries are checked
    // one by one.
    if (m_frames.size() != static_cast<size_t>(kFrameCount) ||
        std::any_of(m_frames.begin(), m_frames.end(), [](const ScopedIcon& frame) { return !frame; }))
        return L"a frame of the animation";
    return CTrayNotification<CDlgShutdownAfterTaskCompletion>::MissingPart();
}
