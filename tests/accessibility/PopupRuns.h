// The three pop-ups of the loaded library, each run the same way by a test: shown on the calling
// thread, looked at and answered from inside the thread's message loop, their answer handed back.
#pragma once
#include "popups/PopupTestSupport.h"
#include "support/EnglishTexts.h"
#include "support/MessagePump.h"
#include "support/RegistrySandbox.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace accesstest {

using popuptest::PopupWatch;
using popuptest::TrayExports;

// The pop-ups in the built-in English texts, whatever the machine running the tests has set.
class EnglishPopupTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(language.SetString(L"English")); }

    testsupport::RegistryValueOverride language{HKEY_CURRENT_USER, L"Software\\Orvanta\\Orvanta Utilities\\Language",
                                                L"default"};
};

// A button of a pop-up and the answer it gives.
struct AnswerButton
{
    int id;
    std::wstring caption;
    long answer;
};

struct PopupKind
{
    const char* label;
    // The blocking export, or null for the logon-detect notice.
    TrayExports::ChoiceCall TrayExports::*show;
    std::wstring title;
    std::wstring message;
    std::vector<AnswerButton> buttons;  // in their visual order, left to right
    long closeAnswer;                   // the answer of IDCANCEL (Escape)
    bool hasValue;                      // a countdown: the seconds left
};

inline const PopupKind kShutdownWarning = {
    "shutdown warning",
    &TrayExports::showShutdown,
    EnglishText(L"XJNS_SHUTDOWN_WARNING_TITLE"),
    EnglishText(L"XJNS_SHUTDOWN_WARNING") + L"\n" + EnglishText(L"XJNS_SHUTDOWN_WARNINGTIP"),
    {{1381, EnglishText(L"XJNS_SHUTDOWN_YES"), 1}, {1382, EnglishText(L"XJNS_SHUTDOWN_NO"), 0}},
    1,
    false,
};

inline const PopupKind kShutdownAfterTasks = {
    "shutdown after tasks",
    &TrayExports::showAfterTasks,
    EnglishText(L"XJNS_TRAY_SHUTDOWN_MAIN_TEXT"),
    EnglishText(L"XJNS_TRAY_SHUTDOWN_SUB_TEXT"),
    {{1381, EnglishText(L"XJNS_TRAY_SHUTDOWN_BUTTON_OK_TEXT"), 1},
     {1382, EnglishText(L"XJNS_TRAY_SHUTDOWN_BUTTON_CANCEL_TEXT"), 0}},
    0,
    true,
};

inline const PopupKind kLogonDetect = {
    "logon detect",
    nullptr,
    EnglishText(L"XJNS_LOGONDETECT_TITLE"),
    EnglishText(L"XJNS_LOGONDETECT_MESSAGE"),
    {{1381, EnglishText(L"XJNS_LOGONDETECT_YES"), 1}, {1382, EnglishText(L"XJNS_LOGONDETECT_NO"), 0}},
    0,
    false,
};

inline const PopupKind* const kAllPopups[] = {&kShutdownWarning, &kShutdownAfterTasks, &kLogonDetect};

// The logon-detect notice's answers, as its callback hears them.
inline std::vector<long>& LogonDetectAnswers()
{
    static std::vector<long> answers;
    return answers;
}

inline void WINAPI RecordLogonDetectAnswer(DWORD, DWORD choice)
{
    LogonDetectAnswers().push_back(static_cast<long>(choice));
}

// Shows the pop-up and runs step(popup) every 10 ms on its thread (popup null while there is none)
// until step returns true; then waits for the pop-up's answer. Returns the answer, or -1 when none
// came (the logon-detect notice is then removed).
inline long RunPopup(TrayExports& library, const PopupKind& kind, std::function<bool(HWND)> step)
{
    if (kind.show)
    {
        PopupWatch watch(std::move(step));
        DWORD choice = 0xDEAD;
        if (!(library.*kind.show)(&choice))
            return -1;
        return choice == 0xDEAD ? -1 : static_cast<long>(choice);
    }
    LogonDetectAnswers().clear();
    if (!library.showLogonDetect(&RecordLogonDetectAnswer, 0))
        return -1;
    testsupport::PumpMessagesUntil([&] { return step(xjnhost::FindMarkedWindow(GetCurrentThreadId())); }, 30000);
    testsupport::PumpMessagesUntil([] { return !LogonDetectAnswers().empty(); }, 5000);
    library.hideLogonDetect();
    return LogonDetectAnswers().empty() ? -1 : LogonDetectAnswers().front();
}

} // namespace accesstest
