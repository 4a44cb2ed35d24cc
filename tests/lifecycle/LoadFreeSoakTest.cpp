// A host that loads and frees the library for every call lives for months: a thousand cycles
// leave the process as they found it. The cycles run in bench_cycles, a process that imports none
// of our modules, so that the library, Logvane.dll and aJNClient.dll all come and go each cycle.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>

namespace {

const wchar_t kCycleProgram[] = L"bench_cycles.exe";
const wchar_t kCycleArguments[] = L" 1000 10";  // a thousand cycles, a pop-up every tenth
const long long kCycles = 1000;
const DWORD kCycleTimeoutMs = 480000;

// What a thousand cycles may leave behind: the system's own caches settle within these.
const long long kAddressSpaceSlack = 1024 * 1024;
const long long kHandleValueSlack = 8 * 4;  // eight handles
const long long kThreadSlack = 2;
const long long kGdiSlack = 8;
// The thread runtime keeps, in a pool of its own that nothing outside it can free, the record of
// the thread that used a module (184 bytes) and the small locks it makes on first use: some
// 0.8 KB a cycle for the three modules. Before the rest was given back, a cycle kept 58 KB.
const long long kHeapSlackPerCycle = 1024;

struct ChildRun
{
    DWORD exitCode = 0xFFFFFFFF;
    std::string output;
};

// Runs the program beside this one and collects what it prints.
ChildRun RunBeside(const std::wstring& program, const std::wstring& arguments)
{
    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring path(self);
    path = path.substr(0, path.find_last_of(L'\\') + 1) + program;
    std::wstring command = L"\"" + path + L"\"" + arguments;
    SECURITY_ATTRIBUTES inherit{sizeof(inherit), nullptr, TRUE};
    HANDLE readEnd = nullptr, writeEnd = nullptr;
    ChildRun run;
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0))
        return run;
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = startup.hStdError = writeEnd;
    PROCESS_INFORMATION process{};
    const BOOL started =
        CreateProcessW(path.c_str(), &command[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process);
    CloseHandle(writeEnd);
    if (started)
    {
        char buffer[4096];
        DWORD read = 0;
        while (ReadFile(readEnd, buffer, sizeof buffer, &read, nullptr) && read)
            run.output.append(buffer, read);
        if (WaitForSingleObject(process.hProcess, kCycleTimeoutMs) == WAIT_OBJECT_0)
            GetExitCodeProcess(process.hProcess, &run.exitCode);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    CloseHandle(readEnd);
    return run;
}

struct Change
{
    long long before = 0;
    long long after = 0;
    long long Growth() const { return after - before; }
};

std::map<std::string, Change> FiguresOf(const std::string& output)
{
    std::map<std::string, Change> figures;
    std::istringstream lines(output);
    std::string word, name;
    Change change;
    while (lines >> word)
        if (word == "figure" && lines >> name >> change.before >> change.after)
            figures[name] = change;
    return figures;
}

TEST(LoadFreeSoak, AThousandCyclesLeaveNothingBehind)
{
    const ChildRun run = RunBeside(kCycleProgram, kCycleArguments);
    std::printf("%s", run.output.c_str());
    ASSERT_EQ(run.exitCode, 0u) << "a cycle failed, or the process ended: " << run.output;
    auto figures = FiguresOf(run.output);
    ASSERT_EQ(figures.size(), 10u);
    EXPECT_LT(-figures["free_or_heap_address_space"].Growth(), kAddressSpaceSlack);
    EXPECT_LT(figures["next_handle_value"].Growth(), kHandleValueSlack);
    EXPECT_LE(figures["threads"].Growth(), kThreadSlack);
    EXPECT_LT(figures["heap_bytes"].Growth(), kHeapSlackPerCycle * kCycles);
    EXPECT_LE(figures["gdi_objects"].Growth(), kGdiSlack);
    EXPECT_EQ(figures["windows"].Growth(), 0);
    EXPECT_EQ(figures["wer_references"].Growth(), 0);
    EXPECT_EQ(figures["loader_lock_count"].Growth(), 0);
}

} // namespace
