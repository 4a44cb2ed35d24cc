#pragma once
#include "base/DpiScale.h"
#include "jnCommonGUI/Artwork.h"
#include "jnCommonGUI/NonSkinnable.h"
#include "notifications/DialogBase.h"
#include "notifications/GUIObjects.h"
#include "notifications/MotionSetting.h"
#include "notifications/PopupAccess.h"
#include "notifications/PopupControls.h"
#include "notifications/PopupDescription.h"
#include "notifications/PopupMessageLoop.h"
#include "notifications/PopupParts.h"
#include "notifications/SlideGeometry.h"
#include "notifications/TaskbarSearch.h"
#include "winframe/AcquisitionFaults.h"
#include "winframe/BufferedPaint.h"
#include "winframe/ModuleInstance.h"
#include "winframe/PaintWindow.h"
#include "winframe/Reflection.h"
#include "winframe/SystemColours.h"

#include "Logvane.h"

#include <utility>
#include <vector>

// Timers on a pop-up's window. The ids are fixed: the pop-ups' own timers (260, 261, 271) are
// numbered around them, and a window has one timer per id.
constexpr UINT_PTR kSlideInTimer = 257;
constexpr UINT_PTR kSlideOutTimer = 258;
constexpr UINT_PTR kDisplayTimer = 259;

// The notification pop-up: a borderless topmost tool window the size of its background bitmap,
// placed against the taskbar's inner edge beside the notification area. It slides out of the
// taskbar at step pixels per tick period, stays for its display time and slides back before it
// closes. The slide follows the clock: a late tick moves further, so the slide keeps its time;
// a tick never moves less than one step. With animations off it appears and leaves in place.
//
// T gives its description (PopupDescription.h): from it this class sets up what every pop-up
// has (layout, mark, texts, buttons, background, display time, answers); T adds its own parts in
// PrepareDialog and CompleteDialog. Every message of a pop-up takes one path, through this class's
// ProcessWindowMessage, to the handler T may override: OnInitDialog, OnCtlColorStatic, OnCommand,
// OnDestroy, OnTimer and DrawContent. The dialog base's own message map is not part of this chain.
// Screen readers and keyboard users are served first (CPopupAccess), from DescribeAlert.
template <class T>
class CTrayNotification : public CDialogBase<T>
{
public:
    explicit CTrayNotification(const PopupDescription& description)
        : m_description(description), m_parts(description), m_displayTime(description.displayTimeMs),
          m_answer(description.unanswered)
    {
    }
    ~CTrayNotification() override = default;

    bool ProcessWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override
    {
        if (m_access.ProcessWindowMessage(window, message, wParam, lParam, result))
            return true;
        switch (message)
        {
        case WM_INITDIALOG:
            result = this->OnInitDialog(wParam, lParam);
            return true;
        case WM_CTLCOLORSTATIC:
            result = reinterpret_cast<LRESULT>(
                this->OnCtlColorStatic(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam)));
            return true;
        case WM_COMMAND:
            if (HIWORD(wParam) != 0)
                break;  // a control's notification: reflected back to the control below
            m_access.ReturnKeyboard(window);  // answered: also while the pop-up stays its display time
            result = OnCommand(LOWORD(wParam));  // the pop-up may be gone now: nothing after this
            return true;
        case WM_DESTROY:
            this->OnDestroy();
            return false;  // the dialog manager has its own work to do
        case WM_PAINT:
            OnPaint(reinterpret_cast<HDC>(wParam));
            result = 0;
            return true;
        case WM_TIMER:
            OnTimer(wParam);
            result = 0;
            return true;
        case WM_ERASEBKGND:
            result = 1;  // the paint covers everything
            return true;
        case WM_SETTINGCHANGE:
        case WM_SYSCOLORCHANGE:
            // High contrast or its palette may have changed: every part paints again, the
            // controls too (they take their colours as they paint).
            RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
            result = 0;
            return true;
        case WM_DPICHANGED:
            // Without a suggested rectangle (a careless sender) the pop-up stays where it is.
            if (const RECT* suggested = reinterpret_cast<const RECT*>(lParam))
                OnDpiChanged(LOWORD(wParam), *suggested);
            else if (RECT here = {}; GetWindowRect(window, &here))
                OnDpiChanged(LOWORD(wParam), here);
            result = 0;
            return true;
        default:
            break;
        }
        return ReflectNotification(window, message, wParam, lParam, result);
    }

    // The steps every pop-up shares, in this order; the window stays hidden until Show places it,
    // and a topmost tool window has no taskbar button.
    LRESULT OnInitDialog(WPARAM, LPARAM) override
    {
        HWND window = this->m_hWnd;
        this->Scaler().Apply(ModuleInstance(), window, m_description.templateId, m_dpi, 0);
        if (!MarkNonSkinnable(window))
            WriteTraceEx(TRACE_ERROR, m_description.markFailed.message, m_description.markFailed.source,
                         m_description.markFailed.line);
        this->PrepareDialog();
        m_parts.Init(window, m_dpi);
        if (m_description.backgroundBitmap)
            SetBackgroundBitmap(m_description.backgroundBitmap);
        SetWindowLongW(window, GWL_STYLE, GetWindowLongW(window, GWL_STYLE) & ~WS_VISIBLE);
        SetWindowLongW(window, GWL_EXSTYLE, GetWindowLongW(window, GWL_EXSTYLE) | WS_EX_TOOLWINDOW | WS_EX_TOPMOST);
        CompleteDialog();
        m_initialised = true;
        return 0;
    }

    // What a pop-up starts once its window is set up (its own timers); nothing here.
    virtual void CompleteDialog() {}

    HBRUSH OnCtlColorStatic(HDC dc, HWND control) override { return m_parts.ColourStatic(dc, control); }

    // Background and content are composed off screen and copied in one go.
    virtual LRESULT OnPaint(HDC dc)
    {
        PaintWindow(this->m_hWnd, dc, [this](HDC target) { Compose(target); });
        return 1;
    }

    // The window takes the region of the visible rectangle and owns it from then on.
    virtual BOOL ApplyRegion(BOOL redraw)
    {
        if (AcquisitionRefused())
            return FALSE;
        return HandRegionToWindow(this->m_hWnd, ScopedRegion(CreateRectRgnIndirect(&m_frame.visible)), redraw);
    }

    virtual LRESULT OnTimer(UINT_PTR id)
    {
        switch (id)
        {
        case kSlideInTimer:
            SlideInTick();
            break;
        case kDisplayTimer:
            KillTimer(this->m_hWnd, kDisplayTimer);
            m_answered = true;  // unanswered in time: the pop-up's own answer
            StartSlideOut();
            break;
        case kSlideOutTimer:
            SlideOutTick();
            break;
        default:
            break;
        }
        return 1;
    }

    // What the pop-up paints over its background; the controls make up the rest of the picture.
    virtual void DrawContent(HDC) {}

    // What a screen reader hears of the pop-up: its title, its message and a value that changes.
    virtual AlertTexts DescribeAlert() const { return m_parts.Alert(); }

    // A button or a request to close (IDCANCEL): every command answers the pop-up and starts the
    // way out; a pop-up still sliding in keeps the answer and leaves after its display time.
    // Returns the message's answer.
    virtual LRESULT OnCommand(WORD id)
    {
        RecordAnswer(id);
        Hide();
        return 1;
    }

    virtual void Close() { this->DestroyWindow(); }

    // What of the pop-up could not be made, or null when it is whole: every resource it draws
    // with. Asked once, before the window is shown; a pop-up adds its own parts.
    virtual const wchar_t* MissingPart() const
    {
        if (!m_initialised)
            return L"the set-up of its controls";
        if (const wchar_t* missing = m_parts.MissingPart())
            return missing;
        if (!m_background)
            return L"the background bitmap";
        if (!this->BackgroundBrush())
            return L"the background brush";
        return MissingSharedFont(m_dpi);
    }

    // Creates the window, places its first strip against the taskbar and starts the slide-in. A
    // pop-up that is not whole is not shown: its window goes again and WasShown() is false.
    virtual LRESULT Show(HWND parent)
    {
        if (this->m_hWnd)
            return 0;
        m_parts.LoadTexts();
        m_fullyShown = false;
        m_slidingOut = false;
        m_answered = false;
        m_answer = m_description.unanswered;
        m_initialised = false;
        m_hostDpiContext = CurrentThreadDpiContext();
        // The window is made per-monitor aware, in the physical pixels of the taskbar's monitor;
        // the thread gets its own context back before anything else runs on it.
        ScopedThreadDpiContext perMonitor({DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2,
                                           DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE});
        m_slide.taskbar = FindTaskbarRect(m_probes);
        m_slide.edge = FindTaskbarEdge(m_probes);
        m_dpi = perMonitor.Entered() ? DpiOfMonitorAt(m_slide.taskbar) : kReferenceDpi;
        m_slide.step = ScaleToDpi(kSlideStep96, m_dpi);
        m_shown = this->CDialogImplBase::Create(ModuleInstance(), m_description.templateId, parent, 0) != nullptr;
        if (!m_shown)
        {
            WriteTraceEx(TRACE_ERROR, L"CTrayNotification::Show - cannot create the dialog", L".\\TrayNotification",
                         __LINE__);
            return 0;
        }
        TakeBackgroundSize();
        m_animated = AnimationsOn();
        m_frame = m_animated ? InitialPlacement(m_slide) : FrameShowing(m_slide, SlideDepth(m_slide));
        const wchar_t* missing = MissingPart();
        if (!missing && !ApplyRegion(FALSE))
            missing = L"the window's region";
        if (missing)
        {
            const std::wstring trace = std::wstring(L"CTrayNotification::Show - the pop-up is not whole, not shown: ") +
                                       missing + L" could not be made";
            WriteTraceEx(TRACE_ERROR, trace.c_str(), L".\\TrayNotification", __LINE__);
            this->DestroyWindow();
            m_shown = false;
            return 0;
        }
        SetWindowPos(this->m_hWnd, HWND_TOPMOST, m_frame.position.x, m_frame.position.y, m_slide.width, m_slide.height,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW | SWP_NOOWNERZORDER);
        m_slideStart = m_clock();
        SetTimer(this->m_hWnd, kSlideInTimer, m_tickPeriod, nullptr);
        return 0;
    }

    // The one way a blocking pop-up is shown: it serves the calling thread's messages until the
    // pop-up's window has gone, and hands back the answer, or why there is none. A pop-up nobody
    // could see never answers for the user.
    PopupAnswer ShowAndWait()
    {
        Show(nullptr);
        if (!m_shown)
            return {AnswerState::NotShown, 0};
        if (!RunPopupMessageLoop([this] { return this->m_hWnd == nullptr; }))
            return {AnswerState::NotShown, 0};
        if (!m_answered)
            return {AnswerState::WentUnanswered, 0};
        return {AnswerState::Given, m_answer};
    }

    // Starts the slide-out once the pop-up is fully shown; before that it changes nothing.
    virtual bool Hide()
    {
        if (!m_fullyShown || !this->m_hWnd)
            return false;
        KillTimer(this->m_hWnd, kSlideInTimer);
        KillTimer(this->m_hWnd, kDisplayTimer);
        StartSlideOut();
        return true;
    }

    void SetDisplayTime(DWORD milliseconds) { m_displayTime = milliseconds; }

    // The background drawn for the pop-up's resolution.
    void SetBackgroundBitmap(UINT id)
    {
        m_backgroundId = id;
        if (AcquisitionRefused())
            return m_background.Reset();
        m_background.Reset(LoadArtworkBitmap(id, m_dpi));
    }

    // Where the time of the pop-up's announcements comes from; tests drive their own.
    void SetAnnouncementClock(CPopupAccess::Clock clock) { m_access.SetClock(std::move(clock)); }
    // Where the slide's time comes from (milliseconds); tests drive their own.
    void SetSlideClock(CPopupAccess::Clock clock) { m_clock = std::move(clock); }
    bool HasHotKey() const { return m_access.HasHotKey(); }

    // Where the taskbar search asks; tests put their own sources here.
    void SetTaskbarProbes(TaskbarProbes probes) { m_probes = std::move(probes); }

    DWORD DisplayTime() const { return m_displayTime; }
    // The last Show made its window (false: no desktop heap, no desktop to show it on, ...).
    bool WasShown() const { return m_shown; }
    bool IsFullyShown() const { return m_fullyShown; }
    const SlideParams& Slide() const { return m_slide; }
    const SlideFrame& Frame() const { return m_frame; }
    UINT TickPeriod() const { return m_tickPeriod; }
    HBITMAP BackgroundBitmap() const { return m_background.Get(); }
    // The resolution the pop-up is laid out for: its monitor's (96 where the system has no
    // per-monitor awareness).
    UINT Dpi() const { return m_dpi; }
    // The context of the thread that showed the pop-up: code of the host runs in it.
    DPI_AWARENESS_CONTEXT HostDpiContext() const { return m_hostDpiContext; }

protected:
    // The timers and the hot key go with the window: end them while the handle is still valid.
    void OnWindowRelease(HWND window) override
    {
        for (UINT_PTR id : {kSlideInTimer, kSlideOutTimer, kDisplayTimer})
            KillTimer(window, id);
        m_access.Release(window);
        CDialogBase<T>::OnWindowRelease(window);
    }

    // The part of the background bitmap under part, drawn in its place; in high contrast the
    // system's window colour instead, so that no skin picture stands behind a text.
    void PaintBackground(HDC dc, const RECT& part) const
    {
        if (HighContrastOn())
        {
            ScopedBrush window(CreateSolidBrush(SystemColour(ColourRole::Window)));
            FillRect(dc, &part, window.Get());
            return;
        }
        if (!m_background)
            return;
        ScopedMemoryDC source(dc);
        ScopedSelection selectedBackground(source.Get(), m_background.Get());
        BitBlt(dc, part.left, part.top, part.right - part.left, part.bottom - part.top, source.Get(), part.left,
               part.top, SRCCOPY);
    }

    // A command's answer, as the description has it; the pop-up has an answer from now on.
    DWORD RecordAnswer(WORD command)
    {
        m_answer = AnswerToCommand(m_description, command, m_answer);
        m_answered = true;
        return m_answer;
    }

    // Lays the pop-up out for a resolution it has moved to: the template's layout and fonts, the
    // shared fonts its controls have, its background, its own parts (OnDpiRelayout), its texts and
    // buttons, and its slide.
    void OnDpiChanged(UINT dpi, const RECT& suggested)
    {
        if (dpi == 0 || dpi == m_dpi)
            return;
        HWND window = this->m_hWnd;
        const UINT before = m_dpi;
        std::vector<std::pair<HWND, HFONT>> fonts;
        for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            fonts.emplace_back(child, reinterpret_cast<HFONT>(SendMessageW(child, WM_GETFONT, 0, 0)));
        m_dpi = dpi;
        this->Scaler().Apply(ModuleInstance(), window, m_description.templateId, dpi, 0);
        const CGUIObjects& now = GUIObjects(dpi);
        for (const auto& entry : fonts)
            if (HFONT font = now.Counterpart(entry.second, GUIObjects(before)))
                SendMessageW(entry.first, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        if (m_backgroundId)
            SetBackgroundBitmap(m_backgroundId);
        OnDpiRelayout(before);
        m_parts.Relayout(window, dpi);
        const SIZE previous = {m_slide.width, m_slide.height};
        TakeBackgroundSize();
        m_slide.step = ScaleToDpi(kSlideStep96, dpi);
        m_frame.position = {suggested.left, suggested.top};
        m_frame.visible = m_fullyShown ? RECT{0, 0, m_slide.width, m_slide.height}
                                       : ScaledVisiblePart(m_frame.visible, previous);
        ApplyRegion(FALSE);
        SetWindowPos(window, nullptr, m_frame.position.x, m_frame.position.y, m_slide.width, m_slide.height,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }

    // A pop-up's own parts at a new resolution (Dpi() tells it); before: the one it had.
    virtual void OnDpiRelayout(UINT /*before*/) {}

    // The value DescribeAlert gives has changed (at most every five seconds a screen reader hears it).
    void AnnounceValueChange() { m_access.AnnounceValueChange(this->m_hWnd); }

private:
    void SlideInTick()
    {
        if (m_fullyShown || m_slidingOut)
            return;  // a tick that was already on its way
        const bool finished = SlideInStep(m_slide, m_frame, Covered());
        ApplyRegion(FALSE);
        SetWindowPos(this->m_hWnd, nullptr, m_frame.position.x, m_frame.position.y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
        InvalidateRect(this->m_hWnd, nullptr, TRUE);
        if (!finished)
            return;
        KillTimer(this->m_hWnd, kSlideInTimer);
        m_fullyShown = true;
        if (m_displayTime > 0)
            SetTimer(this->m_hWnd, kDisplayTimer, m_displayTime, nullptr);
        m_access.Announce(this->m_hWnd);
    }

    // An activated pop-up gives the keyboard back as it leaves.
    void StartSlideOut()
    {
        m_access.ReturnKeyboard(this->m_hWnd);
        m_slidingOut = true;
        m_animated = AnimationsOn();
        m_slideStart = m_clock();
        SetTimer(this->m_hWnd, kSlideOutTimer, m_tickPeriod, nullptr);
    }

    void SlideOutTick()
    {
        if (!m_slidingOut)
            return;
        if (!m_animated || SlideOutStep(m_slide, m_frame, Covered()))
        {
            KillTimer(this->m_hWnd, kSlideOutTimer);
            Close();
            return;
        }
        ApplyRegion(TRUE);
        SetWindowPos(this->m_hWnd, nullptr, m_frame.position.x, m_frame.position.y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS | SWP_NOOWNERZORDER);
    }

    // How far the current slide has gone by the clock.
    int Covered() const { return SlideDistance(m_slide, m_clock() - m_slideStart, m_tickPeriod); }

    void TakeBackgroundSize()
    {
        BITMAP bitmap = {};
        if (m_background && GetObjectW(m_background.Get(), sizeof(bitmap), &bitmap))
        {
            m_slide.height = bitmap.bmHeight;
            m_slide.width = bitmap.bmWidth;
        }
    }

    // The shown part of a pop-up in the middle of its slide, in the same proportion at its new size.
    RECT ScaledVisiblePart(const RECT& visible, SIZE previous) const
    {
        if (previous.cx <= 0 || previous.cy <= 0)
            return visible;
        return {MulDiv(visible.left, m_slide.width, previous.cx), MulDiv(visible.top, m_slide.height, previous.cy),
                MulDiv(visible.right, m_slide.width, previous.cx), MulDiv(visible.bottom, m_slide.height, previous.cy)};
    }

    void Compose(HDC target)
    {
        RECT client = {};
        GetClientRect(this->m_hWnd, &client);
        PaintBuffered(target, client, [this](HDC dc) {
            PaintBackground(dc, RECT{0, 0, m_slide.width, m_slide.height});
            DrawContent(dc);
        });
    }

    const PopupDescription& m_description;
    CPopupParts m_parts;
    DWORD m_displayTime;             // 0: shown until Hide
    SlideParams m_slide;             // edge, taskbar, size, step (10 at 96 DPI), margin 0
    SlideFrame m_frame;              // position and visible rectangle
    bool m_fullyShown = false;
    bool m_slidingOut = false;
    bool m_answered = false;  // a command came (even during the slide-in) or the display time ran out
    DWORD m_answer;
    bool m_shown = false;
    bool m_initialised = false;  // its WM_INITDIALOG ran to the end
    UINT m_tickPeriod = 10;
    bool m_animated = true;          // this movement slides (asked at its start)
    DWORD m_slideStart = 0;          // clock time the current slide began
    CPopupAccess::Clock m_clock = GetTickCount;
    ScopedBitmap m_background;
    UINT m_backgroundId = 0;
    UINT m_dpi = kReferenceDpi;
    DPI_AWARENESS_CONTEXT m_hostDpiContext = nullptr;
    TaskbarProbes m_probes = SystemTaskbarProbes();
    CPopupAccess m_access{[this] { return DescribeAlert(); }};
};
