#pragma once
#include "notifications/TextRoles.h"

#include <windows.h>

#include <cstddef>

// What a notification pop-up is made of, for the template to set up: every pop-up shares these
// steps, and a pop-up class keeps only what is its own.

// A constant table a description points to.
template <class Row>
struct Rows
{
    const Row* first = nullptr;
    size_t count = 0;
    const Row* begin() const { return first; }
    const Row* end() const { return first + count; }
};

template <class Row, size_t N>
constexpr Rows<Row> RowsOf(const Row (&rows)[N])
{
    return {rows, N};
}

// How a static text is shown; its colour comes from its role.
enum class TextKind
{
    Title,          // one line, bold Arial 18; too wide: bold Arial 16, then an ellipsis
    Lines,          // bold Arial 14, taking the room it needs below it (PopupTextRoom.h)
    Plain,          // bold Arial 14, as it is
    ScrollingPlain, // bold Arial 14 in the pop-up's scrolling text box
    ScrollingText   // Arial 14 in the pop-up's scrolling text box
};

struct PopupTextSlot
{
    int control;
    const wchar_t* key;  // in the section "XJNTrayNotifications"; null: the product's caption
    TextRole role;
    TextKind kind;
    int givingControl;   // Lines: the control below that may give room; 0 for none
};

// The two push buttons (1381, 1382) take their captions from these keys; the close button (1095)
// of some templates is taken over and hidden, its command still counts.
struct PopupButtons
{
    const wchar_t* firstKey;
    const wchar_t* secondKey;
    bool hiddenCloseButton;
};

// What a command answers. A command not listed leaves the answer as it was.
struct CommandAnswer
{
    WORD command;
    DWORD answer;
};

// A trace line whose source and line number are fixed: readers of the product's trace logs know
// it by them, whatever the source file looks like today.
struct FixedTraceLine
{
    const wchar_t* message;
    const wchar_t* source;
    int line;
};

struct PopupDescription
{
    WORD templateId;
    UINT backgroundBitmap;   // 0: none
    DWORD displayTimeMs;     // 0: shown until Hide
    Rows<PopupTextSlot> texts;  // set up in this order: a text that makes room sees those before it
    PopupButtons buttons;
    DWORD unanswered;        // the answer when the display time runs out, and before any command
    Rows<CommandAnswer> answers;
    FixedTraceLine markFailed;  // the window cannot carry the non-skinnable mark
};

// The answer a command gives, current when the description does not list it.
DWORD AnswerToCommand(const PopupDescription& description, WORD command, DWORD current);

// What a blocking pop-up hands back once it has gone.
enum class AnswerState
{
    Given,        // value holds the user's answer, or the pop-up's own when its time ran out
    NotShown,     // its window could not be made whole, or the thread's messages could not be had
    WentUnanswered  // its window went another way before any answer: nobody answered
};

struct PopupAnswer
{
    AnswerState state = AnswerState::NotShown;
    DWORD value = 0;
};
