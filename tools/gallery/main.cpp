// XJNGallery <out folder>: shows each pop-up in each language of the "Language" folder beside it,
// saves a picture of each (<Language>-<pop-up>.png) and writes fit-report.txt: for each static text
// and button caption the size it needs in its font against what it has, and every overlap.
// Exit code 1 when any text is cut or any controls overlap.
#include "PopupAutomation.h"
#include "LanguageFiles.h"
#include "PopupTextFit.h"
#include "Screenshot.h"
#include "XJNTrayNotifications.h"

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace {

const wchar_t kLanguageKey[] = L"Software\\Orvanta\\Orvanta Utilities\\Language";
constexpr DWORD kSettleTimeoutMs = 20000;  // a slow Wine start under emulation still shows by then
constexpr WORD kDismissId = 1382;          // the second button: no pop-up does anything for it

DWORD g_mainThread = 0;

bool SetLanguage(const std::wstring& name)
{
    return RegSetKeyValueW(HKEY_CURRENT_USER, kLanguageKey, L"default", REG_SZ, name.c_str(),
                           static_cast<DWORD>((name.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
}

struct Shot
{
    std::wstring picture;
    std::vector<xjnhost::MeasuredControl> controls;
    bool shown = false;
};

// Acts as the user: once the pop-up has come out, measures it, takes its picture and dismisses it.
void LookAndDismiss(Shot& shot)
{
    HWND popup = xjnhost::WaitForSettledPopup(g_mainThread, kSettleTimeoutMs);
    if (!popup)
        return;
    shot.shown = true;
    shot.controls = xjnhost::MeasureControls(popup);
    SaveWindowPng(popup, shot.picture);
    PostMessageW(popup, WM_COMMAND, MAKEWPARAM(kDismissId, 0), 0);
}

void WINAPI OnLogonDetectAnswer(DWORD, DWORD) { PostThreadMessageW(g_mainThread, WM_QUIT, 0, 0); }

void ShowLogonDetect()
{
    if (!CallShowLogonDetectDialog(&OnLogonDetectAnswer, 0))
        return;
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
    {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    CallHideLogonDetectDialog();
}

// One line per measured control, then the problems; true when there are none.
bool Report(FILE* report, const std::wstring& language, const char* popup, const Shot& shot)
{
    std::fprintf(report, "%s %s\n", xjnhost::Narrow(language).c_str(), popup);
    if (!shot.shown)
    {
        std::fprintf(report, "  NOT SHOWN\n");
        return false;
    }
    for (const xjnhost::MeasuredControl& control : shot.controls)
        if (control.measured)
            std::fprintf(report, "  %-5d needs %3ld x %3ld, has %3ld x %3ld%s  \"%s\"\n", control.id, control.needs.cx,
                         control.needs.cy, control.has.cx, control.has.cy, xjnhost::IsCut(control) ? "  CUT" : "",
                         xjnhost::Narrow(control.text).c_str());
    const auto problems = xjnhost::FitProblems(shot.controls);
    if (!problems.empty())
        std::fprintf(report, "  PROBLEMS:%s\n", xjnhost::Describe(problems, shot.controls).c_str());
    return problems.empty();
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: XJNGallery <out folder>\n");
        return 2;
    }
    const std::wstring out = std::wstring(argv[1]) + L"\\";
    g_mainThread = GetCurrentThreadId();
    GdiPlusSession gdiplus;  // the library's graph and the pictures need it
    GetDesktopWindow();      // before any other thread: see the sample host
    FILE* report = _wfopen((out + L"fit-report.txt").c_str(), L"wb");
    if (!gdiplus.Started() || !report)
        return 2;
    bool allFit = true;
    for (const std::wstring& language : xjnhost::LanguagesBesideProgram())
    {
        if (!SetLanguage(language))
            return 2;
        const struct
        {
            const char* name;
            void (*show)();
        } popups[] = {
            {"shutdown", [] { DWORD choice = 0; CallShowShutdownDialog(&choice); }},
            {"aftertasks", [] { DWORD choice = 0; CallShowShutdownAfterTaskCompletionDialog(&choice); }},
            {"logondetect", &ShowLogonDetect},
        };
        for (const auto& popup : popups)
        {
            Shot shot;
            shot.picture = out + language + L"-" + std::wstring(popup.name, popup.name + strlen(popup.name)) + L".png";
            std::thread user(LookAndDismiss, std::ref(shot));
            popup.show();
            user.join();
            allFit = Report(report, language, popup.name, shot) && allFit;
        }
    }
    std::fclose(report);
    std::printf("gallery: %s\n", allFit ? "every text fits" : "something is cut or covered: see fit-report.txt");
    return allFit ? 0 : 1;
}
