#pragma once
#include "XJNTrayNotifications.h"
#include "jnCommonGUI/ScrollEdit.h"
#include "jnCommonGUI/SkinButton.h"
#include "monitor/UsageHistory.h"
#include "notifications/ColouredText.h"
#include "notifications/TrayNotification.h"
#include "res/resource.h"

#include <memory>
#include <string>

// A timer the pop-up has always run; it has no effect and its ticks are swallowed.
constexpr UINT_PTR kLogonDetectIdleTimer = 271;

// The modeless notice shown while the system is still starting after a logon: a title, a
// message, the live processor and disk usage graph, and Stop (choice 1) and Hide (choice 0). It
// stays until the host removes it; a button closes the window at once and then tells the host
// through its callback.
class CDialogTrayMessageLogonDetect : public CTrayNotification<CDialogTrayMessageLogonDetect>
{
public:
    enum { IDD = IDD_LOGON_DETECT };
    // Shown until the host removes it (SetTimer clamps this to its maximum).
    static constexpr DWORD kDisplayTimeMs = 0xFFFFFFFF;

    CDialogTrayMessageLogonDetect(XJNLogonDetectCallback callback, DWORD context);
    ~CDialogTrayMessageLogonDetect() override;

    // Deletes the notice now (true), or, while one of its own messages is on the stack or its window
    // is being destroyed, once that is over (false): a handler reached from there (a host's,
    // through a message sent while the engine disconnects) must not delete it under itself.
    static bool Delete(std::unique_ptr<CDialogTrayMessageLogonDetect> notice);

    // Counts the messages on the stack, and deletes a notice given up meanwhile after the last.
    bool ProcessWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

    // Creates the window and starts the slide-in; returns at once.
    LRESULT Show(HWND parent) override;
    // Destroys the window at once, without a slide-out; always reports success.
    bool Hide() override;
    void DrawContent(HDC dc) override;
    LRESULT OnTimer(UINT_PTR id) override;
    // The title and the message.
    AlertTexts DescribeAlert() const override;
    // Its buttons' images too.
    const wchar_t* MissingPart() const override;

    LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void PrepareDialog() override;
    // Its graph, texts and buttons again for the new resolution.
    void OnDpiRelayout(UINT before) override;
    HBRUSH OnCtlColorStatic(HDC dc, HWND control) override;
    // Closes the window, then calls the host back; touches nothing of this object afterwards,
    // since the callback may delete it.
    LRESULT OnCommand(WORD id) override;

    // true: Stop.
    bool GetChoice() const { return m_choice; }
    const CJNUsageHistory& Graph() const { return m_graph; }

protected:
    void OnFinalMessage(HWND window) override;

private:
    // The header texts in the fonts for the pop-up's resolution, made to fit.
    void FitTexts();
    bool Busy() const { return m_messageDepth > 0 || m_destroying; }
    void DeleteIfGivenUpAndIdle();
    void LoadTexts();
    void InitButtons();

    CSkinButton m_stopButton;
    CSkinButton m_hideButton;
    bool m_buttonsWhole = false;
    CSkinButton m_closeButton;
    HWND m_titleWindow = nullptr;
    HWND m_messageWindow = nullptr;
    CScrollEdit m_captionLine;
    ColouredText m_title;
    ColouredText m_message;
    ColouredText m_caption;
    std::wstring m_stopCaption;
    std::wstring m_hideCaption;
    CJNUsageHistory m_graph;
    XJNLogonDetectCallback m_callback;
    DWORD m_context;
    bool m_choice = false;
    int m_messageDepth = 0;
    bool m_destroying = false;  // from WM_DESTROY to WM_NCDESTROY: the children go meanwhile
    bool m_givenUp = false;     // Delete came while busy
};
