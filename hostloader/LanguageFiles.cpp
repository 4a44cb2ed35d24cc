/*
 * Lists the language names shipped beside the running program by searching its Language folder for
 * ".lng" files.
 */
#include "LanguageFiles.h"

#include <windows.h>

namespace xjnhost {

std::vector<std::wstring> LanguagesBesideProgram()
{
    wchar_t executable[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, executable, MAX_PATH);
    const std::wstring program = executable;
    // When the path has no backslash, npos + 1 wraps to 0, so the pattern becomes relative to the
    // current directory.
    const std::wstring pattern = program.substr(0, program.find_last_of(L'\\') + 1) + L"Language\\*.lng";
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found = {};
    HANDLE search = FindFirstFileW(pattern.c_str(), &found);
    // A missing folder or no matches gives an empty list.
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do
    {
        const std::wstring file = found.cFileName;
        // Drops the last four characters, the ".lng" ending that the pattern matched.
        names.push_back(file.substr(0, file.size() - 4));
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

} // namespace xjnhost
