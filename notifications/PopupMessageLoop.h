#pragma once
#include <windows.h>

#include "Logvane.h"

// What a source of messages gives the loop: a posted message, the request to quit, a failure (no
// message at all, nothing to dispatch), or nothing posted after sent messages were served.
enum class PopupFetch
{
    Message,
    Quit,
    Failed,
    Served
};
using PopupMessageFetch = PopupFetch (*)(MSG& message);

// The calling thread's next posted message. Messages other threads send are served while it waits,
// and one of them may end the pop-up (destroy its window, or run a modal loop that does) with
// nothing posted afterwards: then it comes back with Served, so the loop looks again at once
// instead of waiting in GetMessageW for a message that may never come.
inline PopupFetch FetchThreadMessage(MSG& message)
{
    if (MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE) == WAIT_FAILED)
        return PopupFetch::Failed;
    if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        return PopupFetch::Served;
    return message.message == WM_QUIT ? PopupFetch::Quit : PopupFetch::Message;
}

// The message loop of a blocking pop-up: it serves every window of the calling thread until
// closed() is true. The host's request to quit (WM_QUIT) does not end it, since the pop-up must
// finish; the request is kept and posted again, with its exit code, once the pop-up has closed,
// so that the host's own loop still sees it. When the thread's messages cannot be had, the loop
// ends at once and answers false: waiting on would spin, and the pop-up could never be answered.
template <class Closed>
bool RunPopupMessageLoop(Closed closed, PopupMessageFetch fetch = &FetchThreadMessage)
{
    bool quitRequested = false;
    bool failed = false;
    WPARAM exitCode = 0;
    MSG message = {};
    while (!closed())
    {
        const PopupFetch got = fetch(message);
        if (got == PopupFetch::Failed)
        {
            WriteTraceEx(TRACE_ERROR, L"RunPopupMessageLoop - the thread's messages cannot be retrieved, the pop-up ends",
                         L".\\PopupMessageLoop", __LINE__);
            failed = true;
            break;
        }
        if (got == PopupFetch::Served)
            continue;
        if (got == PopupFetch::Quit)
        {
            quitRequested = true;
            exitCode = message.wParam;
            continue;
        }
        // Dispatch before Translate, as the product's pop-ups always have: do not swap them. The
        // character message of a key is then queued after the key itself was handled, which is
        // what the host's other windows on this thread have always seen.
        DispatchMessageW(&message);
        TranslateMessage(&message);
    }
    if (quitRequested)
        PostQuitMessage(static_cast<int>(exitCode));
    return !failed;
}
