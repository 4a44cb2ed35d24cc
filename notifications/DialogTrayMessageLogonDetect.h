#pragma once
#include "XJNTrayNotifications.h"
#include "monitor/UsageHistory.h"
#include "notifications/TrayNotification.h"

#include <memory>

// A timer the pop-up has always run; it has no effect and its ticks are swallowed.
constexpr UINT_PTR kLogonDetectIdleTimer = 271;

// The modeless notice shown while the system is still starting after a logon: a title, a
// message, the live processor and disk usage graph, and Stop (choice 1) and Hide (choice 0). It
// stays until the host removes it; a button closes the window at once and then tells the host
// through its callback.
extern const PopupDescription kLogonDetectPopup;

class CDialogTrayMessageLogonDetect : public CTrayNotification<CDialogTrayMessageLogonDetect>
{
public:
    CDialogTrayMessageLogonDetect(XJNLogonDetectCallback callback, DWORD context);
    ~CDialogTrayMessageLogonDetect() override;

    // Deletes the notice now (true), or, while one of its own messages is on the stack or its window
    // is being destroyed, once that is over (false): a handler reached from there (a host's,
    // through a message sent while the engine disconnects) must not delete it under itself.
    static bool Delete(std::unique_ptr<CDialogTrayMessageLogonDetect> notice);

    // Counts the messages on the stack, and deletes a notice given up meanwhile after the last.
    bool ProcessWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

    // Destroys the window at once, without a slide-out; always reports success.
    bool Hide() override;
    LRESULT OnTimer(UINT_PTR id) override;
    // Its graph too.
    const wchar_t* MissingPart() const override;

    // The graph takes over its place-holder and connects to the engine.
    void PrepareDialog() override;
    // The idle timer.
    void CompleteDialog() override;
    // The graph for the new resolution.
    void OnDpiRelayout(UINT before) override;
    // Closes the window, then calls the host back with the answer (1: Stop); touches nothing of
    // this object afterwards, since the callback may delete it.
    LRESULT OnCommand(WORD id) override;

    const CJNUsageHistory& Graph() const { return m_graph; }

protected:
    void OnFinalMessage(HWND window) override;

private:
    // The header texts in the fonts for the pop-up's resolution, made to fit.
    void FitTexts();
    bool Busy() const { return m_messageDepth > 0 || m_destroying; }
    void DeleteIfGivenUpAndIdle();

    CJNUsageHistory m_graph;
    XJNLogonDetectCallback m_callback;
    DWORD m_context;
    int m_messageDepth = 0;
    bool m_destroying = false;  // from WM_DESTROY to WM_NCDESTROY: the children go meanwhile
    bool m_givenUp = false;     // Delete came while busy
};
