#pragma once
#include "notifications/TrayNotification.h"
#include "res/resource.h"
#include "winframe/Owners.h"

#include <vector>

// Timers of the countdown on the pop-up's window. The ids are fixed, beside the slide timers of
// every pop-up (257 to 259): a window has one timer per id, so they must never meet.
constexpr UINT_PTR kCountdownTimer = 260;   // the seconds
constexpr UINT_PTR kAnimationTimer = 261;   // the next frame of the icon
constexpr UINT kCountdownPeriodMs = 1000;
constexpr UINT kAnimationPeriodMs = 100;    // 23 frames: one turn in 2.3 s

// The notice that the system will shut down now that the tasks are done: an animated icon with
// the seconds counting down over it, a button to shut down (answer 1) and one to cancel (0).
// Unanswered it slides back after 29 seconds with the answer 1.
extern const PopupDescription kShutdownAfterTasksPopup;

class CDlgShutdownAfterTaskCompletion : public CTrayNotification<CDlgShutdownAfterTaskCompletion>
{
public:
    static constexpr int kFrameCount = IDI_COUNTDOWN_FRAMES;
    static constexpr COLORREF kCounterColour = 0x64AAB4;

    CDlgShutdownAfterTaskCompletion();
    ~CDlgShutdownAfterTaskCompletion() override;

    // Starts the slide-out once fully shown; always reports success.
    bool Hide() override;
    // Destroys the window and lets the animation frames go.
    void Close() override;
    // The icon's current frame with the seconds over it; with no DC, straight onto the window.
    void DrawContent(HDC dc) override;
    LRESULT OnTimer(UINT_PTR id) override;
    // The title, the notice, and the seconds left as the value.
    AlertTexts DescribeAlert() const override;
    // Its counter's font and the animation's frames too.
    const wchar_t* MissingPart() const override;

    // The animation: its frames, where the icon goes, and its timer.
    void PrepareDialog() override;
    // The countdown starts with the window.
    void CompleteDialog() override;
    // Its animation and counter font again for the new resolution.
    void OnDpiRelayout(UINT before) override;
    void OnDestroy() override;

    int SecondsLeft() const { return m_secondsLeft; }
    int FrameIndex() const { return m_frameIndex; }
    size_t FrameCount() const { return m_frames.size(); }
    POINT IconPosition() const { return m_iconPosition; }
    SIZE IconSize() const { return m_iconSize; }
    HFONT CounterFont() const { return m_counterFont.Get(); }

private:
    void PaintIcon(HDC target);

    std::vector<ScopedIcon> m_frames;
    int m_frameIndex = 0;
    ScopedFont m_counterFont;
    POINT m_iconPosition = {};
    SIZE m_iconSize = {};
    int m_secondsLeft = 0;
};
