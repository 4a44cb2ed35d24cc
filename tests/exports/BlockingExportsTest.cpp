// ShowShutdownDialog and ShowShutdownAfterTaskCompletionDialog through the loaded library:
// answers, what goes through the pointer, the owning thread, and the unanswered display times.
#include "ExportsTestSupport.h"
#include "support/PopupAnswerer.h"
#include "support/TraceCapture.h"
#include "winframe/Owners.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>

namespace {

using testsupport::FindMarkedWindow;
using testsupport::PopupAnswerer;

struct Answer
{
    const char* label;
    UINT message;
    WPARAM wParam;
    DWORD expectedChoice;
};

class BlockingExports : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(library.Complete()); }

    // Calls the export while a second thread answers its pop-up; checks what every call must do.
    void ExpectAnswers(TrayLibrary::ChoiceCall show, const std::vector<Answer>& answers)
    {
        for (const Answer& answer : answers)
        {
            SCOPED_TRACE(answer.label);
            DWORD choice = 0xDEAD;
            PopupAnswerer answerer(GetCurrentThreadId(), answer.message, answer.wParam);
            EXPECT_EQ(show(&choice), TRUE);
            answerer.Wait();
            ASSERT_TRUE(answerer.Answered()) << "no pop-up appeared on the calling thread";
            EXPECT_EQ(choice, answer.expectedChoice);
            EXPECT_FALSE(IsWindow(answerer.Window())) << "the pop-up outlived the call";
            EXPECT_EQ(answerer.Mark(), reinterpret_cast<HANDLE>(1));
            EXPECT_TRUE(answerer.ExStyle() & WS_EX_TOPMOST);
            EXPECT_TRUE(answerer.ExStyle() & WS_EX_TOOLWINDOW);
        }
    }

    TrayLibrary library;
};

const WPARAM kCancel = PopupAnswerer::Command(IDCANCEL);

TEST_F(BlockingExports, ShutdownWarningAnswers)
{
    ExpectAnswers(library.showShutdown, {
                                            {"first button: cancel the shutdown", WM_COMMAND, PopupAnswerer::Command(1381), 1},
                                            {"second button: go on", WM_COMMAND, PopupAnswerer::Command(1382), 0},
                                            {"IDCANCEL", WM_COMMAND, kCancel, 1},
                                            {"close id 1095", WM_COMMAND, PopupAnswerer::Command(1095), 1},
                                            {"a request to close the window", WM_CLOSE, 0, 1},
                                            {"another id leaves the answer", WM_COMMAND, PopupAnswerer::Command(IDOK), 0},
                                        });
}

TEST_F(BlockingExports, ShutdownAfterTasksAnswers)
{
    ExpectAnswers(library.showAfterTasks, {
                                              {"first button: shut down", WM_COMMAND, PopupAnswerer::Command(1381), 1},
                                              {"second button: cancel", WM_COMMAND, PopupAnswerer::Command(1382), 0},
                                              {"IDCANCEL", WM_COMMAND, kCancel, 0},
                                              {"close id 1095", WM_COMMAND, PopupAnswerer::Command(1095), 0},
                                              {"a request to close the window", WM_CLOSE, 0, 0},
                                              {"another id leaves the answer", WM_COMMAND, PopupAnswerer::Command(IDOK), 1},
                                          });
}

TEST_F(BlockingExports, ANullPointerShowsNothingAndReturnsZero)
{
    for (TrayLibrary::ChoiceCall show : {library.showShutdown, library.showAfterTasks})
    {
        const ULONGLONG start = GetTickCount64();
        EXPECT_EQ(show(nullptr), FALSE);
        EXPECT_LT(GetTickCount64() - start, 1000u);
        EXPECT_EQ(FindMarkedWindow(GetCurrentThreadId(), false), nullptr);
    }
}

// The calling thread's other windows keep working while the call blocks, and a request to quit
// that arrives meanwhile is still there for the host's own loop afterwards.
TEST_F(BlockingExports, TheCallingThreadKeepsServingItsWindows)
{
    HWND hostWindow = CreateWindowExW(0, L"STATIC", L"host window text", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                      nullptr, nullptr);
    ASSERT_NE(hostWindow, nullptr);
    const DWORD thread = GetCurrentThreadId();
    DWORD_PTR textLength = 0;
    LRESULT sent = 0;
    std::thread host([&] {
        while (!FindMarkedWindow(thread))
            Sleep(20);
        sent = SendMessageTimeoutW(hostWindow, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &textLength);
        PostThreadMessageW(thread, WM_QUIT, 7, 0);
    });
    PopupAnswerer answerer(thread, WM_COMMAND, PopupAnswerer::Command(1382));
    DWORD choice = 0xDEAD;
    EXPECT_EQ(library.showShutdown(&choice), TRUE);
    host.join();
    EXPECT_NE(sent, 0);
    EXPECT_EQ(textLength, 16u);
    MSG message{};
    EXPECT_TRUE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(message.wParam, 7u);
    DestroyWindow(hostWindow);
}

// A message-only window of the calling thread, as a host has them, that does to the pop-up what
// another thread asks of it inside the message that thread sends.
constexpr UINT kDestroyPopup = WM_APP + 40;       // DestroyWindow(popup)
constexpr UINT kClosePopupModally = WM_APP + 41;  // WM_CLOSE to it, then a modal loop until it has gone

class SentRequestHost
{
public:
    SentRequestHost()
        : m_window(CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr))
    {
        SetWindowLongPtrW(m_window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Proc));
    }
    ~SentRequestHost() { DestroyWindow(m_window); }
    SentRequestHost(const SentRequestHost&) = delete;
    SentRequestHost& operator=(const SentRequestHost&) = delete;
    HWND Window() const { return m_window; }

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        HWND popup = reinterpret_cast<HWND>(wParam);
        if (message == kDestroyPopup)
        {
            DestroyWindow(popup);
            return 0;
        }
        if (message == kClosePopupModally)
        {
            PostMessageW(popup, WM_CLOSE, 0, 0);
            MSG pending{};
            while (IsWindow(popup) && GetMessageW(&pending, nullptr, 0, 0) > 0)
            {
                TranslateMessage(&pending);
                DispatchMessageW(&pending);
            }
            return 0;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

    HWND m_window;
};

// The pop-up's window goes inside a message another thread sends to the host, and nothing is
// posted to the thread afterwards: the call still ends at once, not at some later message.
TEST_F(BlockingExports, APopupGoneInsideAMessageSentFromAnotherThreadEndsTheCallAtOnce)
{
    struct Case
    {
        const char* label;
        TrayLibrary::ChoiceCall show;
        UINT request;
        BOOL expectedResult;
        DWORD expectedChoice;
    };
    constexpr DWORD kUntouched = 0xC0FFEE;
    const Case cases[] = {
        {"warning destroyed", library.showShutdown, kDestroyPopup, FALSE, kUntouched},
        {"after tasks destroyed", library.showAfterTasks, kDestroyPopup, FALSE, kUntouched},
        {"warning closed in a modal loop", library.showShutdown, kClosePopupModally, TRUE, 1},
        {"after tasks closed in a modal loop", library.showAfterTasks, kClosePopupModally, TRUE, 0},
    };
    constexpr ULONGLONG kAtOnceMs = 200;
    constexpr DWORD kGiveUpMs = 5000;  // then a posted message wakes a loop that missed the window's end
    const DWORD thread = GetCurrentThreadId();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        SentRequestHost host;
        ASSERT_NE(host.Window(), nullptr);
        ScopedKernelHandle returned(CreateEventW(nullptr, TRUE, FALSE, nullptr));
        std::atomic<ULONGLONG> handledAt{0};
        std::thread other([&] {
            HWND popup = xjnhost::WaitForSettledPopup(thread, 20000);
            if (!popup)
                return;
            SendMessageW(host.Window(), c.request, reinterpret_cast<WPARAM>(popup), 0);
            handledAt = GetTickCount64();
            if (WaitForSingleObject(returned.Get(), kGiveUpMs) == WAIT_TIMEOUT)
                PostThreadMessageW(thread, WM_NULL, 0, 0);
        });
        DWORD choice = kUntouched;
        const BOOL result = c.show(&choice);
        const ULONGLONG returnedAt = GetTickCount64();
        SetEvent(returned.Get());
        other.join();
        ASSERT_NE(handledAt.load(), 0u) << "the pop-up never came";
        // The call may return before the sending thread has even noted its reply: below 0.
        const long long took = static_cast<long long>(returnedAt) - static_cast<long long>(handledAt.load());
        std::printf("%s: the call returned %lld ms after the window went\n", c.label, took);
        EXPECT_LT(took, static_cast<long long>(kAtOnceMs));
        EXPECT_EQ(result, c.expectedResult);
        EXPECT_EQ(choice, c.expectedChoice);
    }
}

// While it exists no window can be made on this thread, as when the desktop heap is used up or
// there is no desktop to show a window on: the system's own creation path refuses.
class WindowCreationRefused
{
public:
    WindowCreationRefused() : m_hook(SetWindowsHookExW(WH_CBT, &Refuse, nullptr, GetCurrentThreadId())) {}
    ~WindowCreationRefused()
    {
        if (m_hook)
            UnhookWindowsHookEx(m_hook);
    }
    WindowCreationRefused(const WindowCreationRefused&) = delete;
    WindowCreationRefused& operator=(const WindowCreationRefused&) = delete;
    bool Active() const { return m_hook != nullptr; }

private:
    static LRESULT CALLBACK Refuse(int code, WPARAM wParam, LPARAM lParam)
    {
        if (code == HCBT_CREATEWND)
            return 1;
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
    HHOOK m_hook;
};

TEST_F(BlockingExports, WithoutAWindowTheyFailAndLeaveTheChoiceAlone)
{
    struct Case
    {
        const char* label;
        TrayLibrary::ChoiceCall show;
        const wchar_t* traced;
    };
    const Case cases[] = {
        {"shutdown warning", library.showShutdown,
         L"ShowShutdownDialog - the pop-up could not be shown, no answer"},
        {"shutdown after tasks", library.showAfterTasks,
         L"ShowShutdownAfterTaskCompletionDialog - the pop-up could not be shown, no answer"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        testsupport::TraceCapture traces;
        DWORD choice = 0xDEAD;
        BOOL shown = TRUE;
        {
            WindowCreationRefused refused;
            ASSERT_TRUE(refused.Active());
            shown = c.show(&choice);
        }
        EXPECT_EQ(shown, FALSE);
        EXPECT_EQ(choice, 0xDEADu) << "no answer was given, none may be written";
        EXPECT_EQ(FindMarkedWindow(GetCurrentThreadId(), false), nullptr);
        const auto messages = traces.Messages();
        EXPECT_NE(std::find(messages.begin(), messages.end(), std::wstring(c.traced)), messages.end());
    }
    // Once windows can be made again, the pop-up comes and answers as before.
    DWORD choice = 0xDEAD;
    PopupAnswerer answerer(GetCurrentThreadId(), WM_COMMAND, PopupAnswerer::Command(1382));
    EXPECT_EQ(library.showShutdown(&choice), TRUE);
    answerer.Wait();
    EXPECT_EQ(choice, 0u);
}

// Once each: nobody answers and the pop-up leaves after its display time.
TEST_F(BlockingExports, UnansweredTheyCloseAfterTheirDisplayTime)
{
    struct Case
    {
        const char* label;
        TrayLibrary::ChoiceCall show;
        ULONGLONG displayTime;
        DWORD expectedChoice;
    };
    const Case cases[] = {
        {"shutdown warning: go on", library.showShutdown, 30000, 0},
        {"shutdown after tasks: shut down", library.showAfterTasks, 29000, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        PopupAnswerer observer(GetCurrentThreadId(), WM_NULL, 0);  // only sees the pop-up come
        DWORD choice = 0xDEAD;
        const ULONGLONG start = GetTickCount64();
        EXPECT_EQ(c.show(&choice), TRUE);
        const ULONGLONG elapsed = GetTickCount64() - start;
        observer.Wait();
        EXPECT_TRUE(observer.Answered());
        EXPECT_EQ(choice, c.expectedChoice);
        EXPECT_GE(elapsed + 50, c.displayTime);  // timer granularity
        EXPECT_LT(elapsed, c.displayTime + 15000);
        EXPECT_FALSE(IsWindow(observer.Window()));
    }
}

} // namespace
