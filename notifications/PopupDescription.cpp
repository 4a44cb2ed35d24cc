/*
 * Finds a command's answer by a linear scan; the first matching row wins, so later duplicates are
 * ignored.
 */
#include "notifications/PopupDescription.h"

DWORD AnswerToCommand(const PopupDescription& description, WORD command, DWORD current)
{
    for (const CommandAnswer& row : description.answers)
        if (row.command == command)
            return row.answer;
    return current;
}
