// The answers the commands give and the countdown's steps, on plain numbers.
#include "notifications/CountdownSteps.h"
#include "notifications/DialogTrayMessage.h"
#include "notifications/DialogTrayMessageLogonDetect.h"
#include "notifications/DlgShutdownAfterTaskCompletion.h"

#include <gtest/gtest.h>

namespace {

// The answers as each pop-up's description gives them: warning 1 = cancel the shutdown; after
// tasks 1 = shut down; logon detect 1 = Stop.
TEST(PopupAnswers, EachCommandGivesItsAnswerAndOthersKeepTheCurrentOne)
{
    struct Case
    {
        const char* label;
        WORD id;
        DWORD warningFrom0;  // the shutdown warning, answer 0 before
        DWORD warningFrom1;  // ... answer 1 before
        DWORD othersFrom1;   // the shutdown after tasks and the logon-detect notice, answer 1 before
        DWORD othersFrom0;   // ... answer 0 before
    };
    const Case cases[] = {
        {"first button", 1381, 1, 1, 1, 1},
        {"second button", 1382, 0, 0, 0, 0},
        {"IDCANCEL", IDCANCEL, 1, 1, 0, 0},
        {"close button", 1095, 1, 1, 0, 0},
        {"IDOK", IDOK, 0, 1, 1, 0},
        {"information link", 1347, 0, 1, 1, 0},
        {"id 0", 0, 0, 1, 1, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(AnswerToCommand(kShutdownWarningPopup, c.id, 0), c.warningFrom0);
        EXPECT_EQ(AnswerToCommand(kShutdownWarningPopup, c.id, 1), c.warningFrom1);
        for (const PopupDescription* other : {&kShutdownAfterTasksPopup, &kLogonDetectPopup})
        {
            EXPECT_EQ(AnswerToCommand(*other, c.id, 1), c.othersFrom1);
            EXPECT_EQ(AnswerToCommand(*other, c.id, 0), c.othersFrom0);
        }
    }
}

// Nobody answers: the warning lets the shutdown go on, the notice after tasks shuts down.
TEST(PopupAnswers, TheAnswerBeforeAnyCommandIsThePopupsOwn)
{
    EXPECT_EQ(kShutdownWarningPopup.unanswered, 0u);
    EXPECT_EQ(kShutdownAfterTasksPopup.unanswered, 1u);
    EXPECT_EQ(kLogonDetectPopup.unanswered, 0u);
}

// Pop-ups name roles; the colours of today's artwork: near-black text, the caption in black.
TEST(TextRoles, EachRoleHasItsColour)
{
    EXPECT_EQ(TextRoleColour(TextRole::Title), 0x222222u);
    EXPECT_EQ(TextRoleColour(TextRole::Warning), 0x222222u);
    EXPECT_EQ(TextRoleColour(TextRole::Body), 0x222222u);
    EXPECT_EQ(TextRoleColour(TextRole::Caption), 0x000000u);
}

TEST(Countdown, StartsFromTheWholeSecondsOfTheDisplayTime)
{
    EXPECT_EQ(CountdownStart(29000), 29);
    EXPECT_EQ(CountdownStart(29999), 29);
    EXPECT_EQ(CountdownStart(999), 0);
    EXPECT_EQ(CountdownStart(0), 0);
}

TEST(Countdown, CountsDownOneAtATimeAndStaysAtZero)
{
    int seconds = 29;
    for (int expected = 28; expected >= 0; --expected)
    {
        seconds = NextSecondsLeft(seconds);
        EXPECT_EQ(seconds, expected);
    }
    for (int tick = 0; tick < 3; ++tick)
    {
        seconds = NextSecondsLeft(seconds);
        EXPECT_EQ(seconds, 0);
    }
}

TEST(Countdown, TheAnimationGoesThroughEveryFrameAndWraps)
{
    int frame = 0;
    for (int expected = 1; expected <= 22; ++expected)
    {
        frame = NextAnimationFrame(frame, 23);
        EXPECT_EQ(frame, expected);
    }
    EXPECT_EQ(NextAnimationFrame(22, 23), 0);
    EXPECT_EQ(NextAnimationFrame(0, 1), 0) << "a single frame stays";
}

} // namespace
