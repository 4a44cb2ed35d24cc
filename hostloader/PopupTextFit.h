// Whether a pop-up's texts fit their controls: each static text and button caption measured in the
// control's own font against the control's client rectangle, and the controls against each other.
// The judging is plain functions over plain data; only the measuring touches windows.
#pragma once
#include "winframe/WindowText.h"

#include <windows.h>

#include <string>
#include <vector>

namespace xjnhost {

// One control of a pop-up as measured.
struct MeasuredControl
{
    int id = 0;
    std::wstring text;
    bool measured = false;  // a static text or a button caption (others only take part in overlaps)
    RECT place = {};        // in the pop-up's client coordinates
    SIZE has = {};          // its client rectangle's size
    SIZE needs = {};        // what its text needs there, wrapped at the client width
};

struct FitProblem
{
    int id = 0;
    int otherId = 0;  // the control it overlaps, else 0
    std::wstring what;
};

inline bool IsCut(const MeasuredControl& control)
{
    return control.measured && (control.needs.cx > control.has.cx || control.needs.cy > control.has.cy);
}

inline std::vector<FitProblem> FitProblems(const std::vector<MeasuredControl>& controls)
{
    std::vector<FitProblem> problems;
    for (size_t i = 0; i < controls.size(); ++i)
    {
        const MeasuredControl& control = controls[i];
        if (IsCut(control))
            problems.push_back({control.id, 0,
                                L"needs " + std::to_wstring(control.needs.cx) + L" x " + std::to_wstring(control.needs.cy) +
                                    L", has " + std::to_wstring(control.has.cx) + L" x " +
                                    std::to_wstring(control.has.cy)});
        for (size_t j = i + 1; j < controls.size(); ++j)
        {
            RECT common = {};
            if (IntersectRect(&common, &control.place, &controls[j].place))
                problems.push_back({control.id, controls[j].id, L"overlaps"});
        }
    }
    return problems;
}

inline std::wstring ClassOf(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

// The size the text needs in the control's font, wrapped at the control's client width.
inline SIZE NeededSize(HWND control, const std::wstring& text, const RECT& client)
{
    HDC dc = GetDC(control);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)));
    RECT needed = client;
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &needed, DT_CALCRECT | DT_WORDBREAK);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return {needed.right - needed.left, needed.bottom - needed.top};
}

// Every visible child of the pop-up; static texts and button captions with their needs.
inline std::vector<MeasuredControl> MeasureControls(HWND popup)
{
    std::vector<MeasuredControl> controls;
    for (HWND child = GetWindow(popup, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    {
        if (!IsWindowVisible(child))
            continue;
        MeasuredControl control;
        control.id = GetDlgCtrlID(child);
        control.text = WindowText(child);
        GetWindowRect(child, &control.place);
        MapWindowPoints(nullptr, popup, reinterpret_cast<POINT*>(&control.place), 2);
        RECT client = {};
        GetClientRect(child, &client);
        control.has = {client.right, client.bottom};
        const std::wstring type = ClassOf(child);
        control.measured = !control.text.empty() && (lstrcmpiW(type.c_str(), L"Static") == 0 ||
                                                      lstrcmpiW(type.c_str(), L"Button") == 0);
        if (control.measured)
            control.needs = NeededSize(child, control.text, client);
        controls.push_back(control);
    }
    return controls;
}

// The problems in words, with each control's text.
inline std::string Narrow(const std::wstring& text)
{
    std::string out(text.size() * 3 + 1, '\0');
    out.resize(static_cast<size_t>(WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()),
                                                       &out[0], static_cast<int>(out.size()), nullptr, nullptr)));
    return out;
}

inline std::string Describe(const std::vector<FitProblem>& problems, const std::vector<MeasuredControl>& all)
{
    std::string said;
    for (const FitProblem& problem : problems)
    {
        std::wstring text;
        for (const auto& control : all)
            if (control.id == problem.id)
                text = control.text;
        said += "\n  control " + std::to_string(problem.id) + " \"" + Narrow(text) + "\": " + Narrow(problem.what);
        if (problem.otherId)
            said += " control " + std::to_string(problem.otherId);
    }
    return said;
}

} // namespace xjnhost
