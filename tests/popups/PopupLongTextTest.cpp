// Texts much longer than English: the pop-ups make room instead of cutting them. The message takes
// the space below it (the logon-detect graph starts lower and keeps at least half its height),
// then one smaller font size, then ends in an ellipsis with the whole text in a tooltip; screen
// readers always get the whole text.
#include "accessibility/AccessTestSupport.h"
#include "base/DpiScale.h"
#include "popups/PopupTestSupport.h"
#include "support/EnglishTexts.h"
#include "support/FileBytes.h"
#include "support/RegistrySandbox.h"
#include "support/ScreenDpi.h"
#include "PopupTextFit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace popuptest;

const wchar_t kLanguageKey[] = L"Software\\Orvanta\\Orvanta Utilities\\Language";

// A key's English text as the shipped file's bytes have it (plain ASCII), one line, with a space
// that joins it to a copy of itself.
std::string EnglishLine(const wchar_t* key)
{
    std::string line;
    for (wchar_t c : EnglishText(key))
        line += c == L'\n' ? ' ' : static_cast<char>(c);
    return line + " ";
}

const std::string kEnglishMessage = EnglishLine(L"XJNS_LOGONDETECT_MESSAGE");
const std::string kEnglishWarning = EnglishLine(L"XJNS_SHUTDOWN_WARNING");
const std::string kEnglishTitle = EnglishLine(L"XJNS_LOGONDETECT_TITLE");
// The pop-ups' font heights at 96 DPI; they scale with the screen's resolution.
constexpr int kMessageFontHeight96 = 14;
constexpr int kTitleFontHeight96 = 18;

std::string Repeated(const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out.substr(0, out.size() - 1);
}

std::wstring Wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

std::wstring LanguageFolder()
{
    wchar_t executable[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, executable, MAX_PATH);
    const std::wstring path = executable;
    return path.substr(0, path.find_last_of(L'\\') + 1) + L"Language\\";
}

// The line of a key in a language file's bytes given another text.
std::string WithText(std::string file, const std::string& key, const std::string& text)
{
    const size_t start = file.find("\n" + key + "=") + 1;
    const size_t end = file.find("\r\n", start);
    return file.replace(start, end - start, key + "=" + text);
}

// English with longer messages (logon detect, shutdown after tasks), warning and logon-detect title, in use while the object lives.
class LongLanguage
{
public:
    LongLanguage(const std::wstring& name, const std::string& message, const std::string& warning,
                 const std::string& title = kEnglishTitle.substr(0, kEnglishTitle.size() - 1))
        : m_path(LanguageFolder() + name + L".lng"), m_user(HKEY_CURRENT_USER, kLanguageKey, L"default")
    {
        const std::string english = testsupport::ReadFileBytes(LanguageFolder() + L"English.lng");
        const std::string messages = WithText(WithText(english, "XJNS_LOGONDETECT_MESSAGE", message),
                                              "XJNS_TRAY_SHUTDOWN_SUB_TEXT", message);
        const std::string titles = WithText(messages, "XJNS_LOGONDETECT_TITLE", title);
        testsupport::WriteFileBytes(m_path, WithText(titles, "XJNS_SHUTDOWN_WARNING", warning));
        m_user.SetString(name);
    }
    ~LongLanguage() { DeleteFileW(m_path.c_str()); }

private:
    std::wstring m_path;
    testsupport::RegistryValueOverride m_user;
};

RECT PlaceOf(HWND popup, int id)
{
    RECT rect = {};
    GetWindowRect(GetDlgItem(popup, id), &rect);
    MapWindowPoints(nullptr, popup, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// What the logon-detect notice showed of its message.
struct MessageSeen
{
    std::vector<xjnhost::MeasuredControl> controls;
    std::vector<xjnhost::FitProblem> problems;
    std::wstring windowText;
    std::wstring description;  // what a screen reader reads
    std::wstring tooltip;
    int fontHeight = 0;
    std::wstring titleText;
    std::wstring titleTooltip;
    int titleFontHeight = 0;
    RECT graph = {};
};

MessageSeen ShowLogonDetect()
{
    MessageSeen seen;
    TrayExports library;
    if (!library.Complete() || !library.showLogonDetect(nullptr, 0))
        return seen;
    HWND popup = xjnhost::FindMarkedWindow(GetCurrentThreadId(), false);
    DriveSlideIn(popup);
    HWND message = GetDlgItem(popup, 1384);
    seen.controls = xjnhost::MeasureControls(popup);
    seen.problems = xjnhost::FitProblems(seen.controls);
    seen.windowText = WindowText(message);
    seen.tooltip = WholeTextTooltip(popup, message);
    seen.fontHeight = std::abs(FontOf(message).lfHeight);
    seen.graph = PlaceOf(popup, 1014);
    HWND title = GetDlgItem(popup, 1383);
    seen.titleText = WindowText(title);
    seen.titleTooltip = WholeTextTooltip(popup, title);
    seen.titleFontHeight = std::abs(FontOf(title).lfHeight);
    seen.description = accesstest::DescriptionOf(accesstest::AccessibleOf(popup).Get());
    library.hideLogonDetect();
    return seen;
}

// Where the graph lies when the message fits: English, in which it takes only free space.
RECT GraphAsLaidOut()
{
    testsupport::RegistryValueOverride user(HKEY_CURRENT_USER, kLanguageKey, L"default");
    user.SetString(L"English");
    return ShowLogonDetect().graph;
}

TEST(PopupLongText, TwiceTheEnglishTakesTheRoomBelowAndStaysWhole)
{
    const RECT laidOut = GraphAsLaidOut();
    const int graphHeight = laidOut.bottom - laidOut.top;
    const std::string message = Repeated(kEnglishMessage, 2);
    LongLanguage language(L"XJNLongTwice-" + std::to_wstring(GetCurrentProcessId()), message,
                          Repeated(kEnglishWarning, 2));
    const MessageSeen seen = ShowLogonDetect();
    EXPECT_TRUE(seen.problems.empty()) << xjnhost::Describe(seen.problems, seen.controls);
    EXPECT_EQ(seen.windowText, Wide(message));
    EXPECT_EQ(seen.description, Wide(message));
    EXPECT_EQ(seen.fontHeight, ScaleToDpi(kMessageFontHeight96, testsupport::ScreenDpi())) << "room first, the smaller font only when that is not enough";
    EXPECT_TRUE(seen.tooltip.empty());
    EXPECT_GT(seen.graph.top, laidOut.top) << "the graph starts lower";
    EXPECT_GE(seen.graph.bottom - seen.graph.top, graphHeight / 2) << "and keeps half its height";
    EXPECT_EQ(seen.graph.bottom, laidOut.bottom) << "its bottom stays above the buttons";

    std::vector<xjnhost::MeasuredControl> warning;
    PopupWatch watch(WhenShown([&](HWND popup) {
        DriveSlideIn(popup);
        warning = xjnhost::MeasureControls(popup);
        AnswerAndDriveOut(popup, 1382);
    }));
    TrayExports library;
    DWORD choice = 0;
    library.showShutdown(&choice);
    EXPECT_FALSE(warning.empty());
    EXPECT_TRUE(xjnhost::FitProblems(warning).empty())
        << "shutdown warning" << xjnhost::Describe(xjnhost::FitProblems(warning), warning);
}

TEST(PopupLongText, FarTooLongEndsInAnEllipsisWithTheWholeTextKept)
{
    const RECT laidOut = GraphAsLaidOut();
    const std::string message = Repeated(kEnglishMessage, 6);
    const std::string title = kEnglishTitle + "for a long while";
    LongLanguage language(L"XJNLongSixfold-" + std::to_wstring(GetCurrentProcessId()), message, kEnglishWarning,
                          title);
    const MessageSeen seen = ShowLogonDetect();
    EXPECT_TRUE(seen.problems.empty()) << xjnhost::Describe(seen.problems, seen.controls);
    EXPECT_LT(seen.fontHeight, ScaleToDpi(kMessageFontHeight96, testsupport::ScreenDpi())) << "one smaller size";
    ASSERT_FALSE(seen.windowText.empty());
    EXPECT_EQ(seen.windowText.back(), L'\u2026');
    EXPECT_LT(seen.windowText.size(), message.size());
    EXPECT_EQ(seen.tooltip, Wide(message));
    EXPECT_EQ(seen.description, Wide(message));
    EXPECT_LT(seen.titleFontHeight, ScaleToDpi(kTitleFontHeight96, testsupport::ScreenDpi())) << "a title too wide: one smaller size";
    ASSERT_FALSE(seen.titleText.empty());
    EXPECT_EQ(seen.titleText.back(), L'\u2026') << "and then an ellipsis";
    EXPECT_EQ(seen.titleTooltip, Wide(title));
    EXPECT_EQ(seen.graph.bottom - seen.graph.top, (laidOut.bottom - laidOut.top + 1) / 2)
        << "the graph gives all it can and keeps half its height";

    // The shutdown-after-tasks notice has no control to give room: its message stops above the
    // countdown icon's place.
    std::vector<xjnhost::MeasuredControl> afterTasks;
    RECT messagePlace = {}, iconPlace = {};
    std::wstring shown;
    PopupWatch watch(WhenShown([&](HWND popup) {
        DriveSlideIn(popup);
        afterTasks = xjnhost::MeasureControls(popup);
        messagePlace = PlaceOf(popup, 1384);
        iconPlace = PlaceOf(popup, 1001);
        shown = WindowText(GetDlgItem(popup, 1384));
        AnswerAndDriveOut(popup, 1382);
    }));
    TrayExports library;
    DWORD choice = 0;
    library.showAfterTasks(&choice);
    EXPECT_TRUE(xjnhost::FitProblems(afterTasks).empty()) << xjnhost::Describe(xjnhost::FitProblems(afterTasks), afterTasks);
    EXPECT_LE(messagePlace.bottom, iconPlace.top);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), L'\u2026');
}

} // namespace
