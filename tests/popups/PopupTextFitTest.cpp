// No text of a pop-up is cut or covered, in any language of the Language folder: each static text
// and button caption measured in its control's own font against the control's client rectangle,
// and no two visible controls overlapping. Runs at 96 DPI and again at 120 DPI (popups_120dpi).
#include "LanguageFiles.h"
#include "popups/PopupTestSupport.h"
#include "support/RegistrySandbox.h"
#include "PopupTextFit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace popuptest;
using xjnhost::FitProblem;

// The key whose "default" value each language run sets for the current user before the library is
// loaded, which is when the library reads its language settings.
const wchar_t kLanguageKey[] = L"Software\\Orvanta\\Orvanta Utilities\\Language";

// Shows a blocking pop-up, measures it when it is out and answers it.
std::vector<xjnhost::MeasuredControl> MeasureBlocking(TrayExports::ChoiceCall show)
{
    // Filled only inside the watch's callback while show blocks, so it stays empty if no pop-up
    // appears, which the caller reports as not measured.
    std::vector<xjnhost::MeasuredControl> controls;
    PopupWatch watch(WhenShown([&](HWND popup) {
        DriveSlideIn(popup);
        controls = xjnhost::MeasureControls(popup);
        // Answering with 1382 ends the blocking show so that show returns; the choice it writes is
        // not checked.
        AnswerAndDriveOut(popup, 1382);
    }));
    DWORD choice = 0;
    show(&choice);
    return controls;
}

// The logon notice does not block: it is found among the thread's marked windows, measured, and
// hidden again before TrayExports unloads the library.
std::vector<xjnhost::MeasuredControl> MeasureLogonDetect(const TrayExports& library)
{
    std::vector<xjnhost::MeasuredControl> controls;
    if (library.showLogonDetect(nullptr, 0))
    {
        HWND popup = xjnhost::FindMarkedWindow(GetCurrentThreadId(), false);
        DriveSlideIn(popup);
        controls = xjnhost::MeasureControls(popup);
        library.hideLogonDetect();
    }
    return controls;
}

TEST(PopupTextFit, JudgesCutTextsAndOverlapsFromPlainData)
{
    // tooHigh needs 21 pixels of height in a 20-pixel client and tooWide needs 51 of width in 50;
    // tooHigh (y 30 to 50) and graph (y 49 to 55) share row 49, so FitProblems should report 2 as
    // cut (otherId 0), 2 against 4, then 3 as cut.
    xjnhost::MeasuredControl fits{1, L"a", true, {0, 0, 50, 20}, {50, 20}, {50, 20}};
    xjnhost::MeasuredControl tooHigh{2, L"b", true, {0, 30, 50, 50}, {50, 20}, {40, 21}};
    xjnhost::MeasuredControl tooWide{3, L"c", true, {0, 60, 50, 80}, {50, 20}, {51, 10}};
    xjnhost::MeasuredControl graph{4, L"", false, {0, 49, 50, 55}, {50, 6}, {0, 0}};
    const auto problems = xjnhost::FitProblems({fits, tooHigh, tooWide, graph});
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0].id, 2);
    EXPECT_EQ(problems[0].otherId, 0);
    EXPECT_EQ(problems[1].id, 2);
    EXPECT_EQ(problems[1].otherId, 4);
    EXPECT_EQ(problems[2].id, 3);
    // Text needing exactly its client size (50x20 in 50x20) counts as fitting.
    EXPECT_TRUE(xjnhost::FitProblems({fits}).empty());
}

TEST(PopupTextFit, EveryShippedLanguageFitsEveryPopup)
{
    const std::vector<std::wstring> languages = xjnhost::LanguagesBesideProgram();
    ASSERT_GE(languages.size(), 10u) << "the Language folder beside the program";
    for (const std::wstring& language : languages)
    {
        SCOPED_TRACE(xjnhost::Narrow(language));
        // Set before TrayExports is constructed below, so the fresh load of this iteration picks
        // up this language.
        testsupport::RegistryValueOverride user(HKEY_CURRENT_USER, kLanguageKey, L"default");
        ASSERT_TRUE(user.SetString(language));
        TrayExports library;
        ASSERT_TRUE(library.Complete());
        const struct
        {
            const char* popup;
            std::vector<xjnhost::MeasuredControl> controls;
        } shown[] = {
            {"shutdown warning", MeasureBlocking(library.showShutdown)},
            {"shutdown after tasks", MeasureBlocking(library.showAfterTasks)},
            {"logon detect", MeasureLogonDetect(library)},
        };
        // Each pop-up was shown, measured and closed in turn while the array was built, so only
        // plain data is judged here.
        for (const auto& popup : shown)
        {
            EXPECT_FALSE(popup.controls.empty()) << popup.popup << " was not measured";
            const auto problems = xjnhost::FitProblems(popup.controls);
            EXPECT_TRUE(problems.empty()) << popup.popup << ":" << xjnhost::Describe(problems, popup.controls);
        }
    }
}

} // namespace
