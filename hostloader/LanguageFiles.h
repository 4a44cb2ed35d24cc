// The language files a host ships: the "Language" folder beside the running program.
#pragma once
#include <string>
#include <vector>

namespace xjnhost {

// The names of the ".lng" files there without their ending, as the registry names a language.
std::vector<std::wstring> LanguagesBesideProgram();

} // namespace xjnhost
