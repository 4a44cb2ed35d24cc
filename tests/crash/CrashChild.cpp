/*
 * Starts a child copy of the current program that runs only the disabled CrashChild.DISABLED_Run
 * test, with the action passed in an environment variable and TEMP and TMP pointed at a given
 * folder. The child's standard output and error go to a file, and its input reads from NUL. The
 * parent waits a fixed time, kills a child that hangs, and returns the ids, times, exit code and
 * captured output in a ChildRun. The environment overrides last only until the child is created.
 */
#include "crash/CrashChild.h"

#include "support/FileBytes.h"

#include <ctime>
#include <vector>

// The child reads this variable to pick its action; the parent sets it only while it creates the
// child.
const wchar_t kChildActionVariable[] = L"XJN_CRASH_ACTION";

namespace {

// Long enough for a full-memory dump of a process under emulation; a hang still ends the test.
const DWORD kChildWaitMilliseconds = 300000;

// Sets an environment variable for the children started meanwhile, and puts the old value back.
class EnvironmentOverride
{
public:
    EnvironmentOverride(const wchar_t* name, const std::wstring& value) : m_name(name)
    {
        // With a null buffer the call returns the needed size including the terminator, or 0 when
        // the variable is unset; m_had then stays false and the destructor deletes the variable
        // instead of restoring it.
        const DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
        if (size > 0)
        {
            std::vector<wchar_t> old(size);
            GetEnvironmentVariableW(name, old.data(), size);
            m_old.assign(old.data());
            m_had = true;
        }
        SetEnvironmentVariableW(name, value.c_str());
    }
    ~EnvironmentOverride() { SetEnvironmentVariableW(m_name, m_had ? m_old.c_str() : nullptr); }
    EnvironmentOverride(const EnvironmentOverride&) = delete;
    EnvironmentOverride& operator=(const EnvironmentOverride&) = delete;

private:
    // Not owned: the caller's string must outlive the override.
    const wchar_t* m_name;
    std::wstring m_old;
    bool m_had = false;
};

unsigned long long Now()
{
    // Whole seconds only, so dump-time checks allow one second of slack.
    return static_cast<unsigned long long>(_time64(nullptr));
}

} // namespace

ChildRun RunCrashChild(const std::string& action, const std::wstring& tempFolder, const std::wstring& outputFile)
{
    ChildRun run;
    wchar_t program[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    std::wstring command = L"\"" + std::wstring(program) +
                           L"\" --gtest_also_run_disabled_tests --gtest_filter=CrashChild.DISABLED_Run "
                           L"--gtest_catch_exceptions=0 --gtest_color=no";
    // The handles are made inheritable, and CreateProcessW passes TRUE for inheritance, so the
    // child gets them as its standard handles.
    SECURITY_ATTRIBUTES inherit{sizeof(inherit), nullptr, TRUE};
    HANDLE output = CreateFileW(outputFile.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                                CREATE_ALWAYS, 0, nullptr);
    HANDLE input = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0,
                               nullptr);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input;
    startup.hStdOutput = startup.hStdError = output;
    PROCESS_INFORMATION process{};
    {
        // These overrides end at the closing brace, just after CreateProcessW. The child has
        // copied the environment by then because it gets a null environment block.
        EnvironmentOverride temp(L"TEMP", tempFolder);
        EnvironmentOverride tmp(L"TMP", tempFolder);
        EnvironmentOverride what(kChildActionVariable, std::wstring(action.begin(), action.end()));
        // The child runs one test of this program, which a sharded parent's shard must not filter away.
        EnvironmentOverride oneShard(L"GTEST_TOTAL_SHARDS", L"1");
        EnvironmentOverride firstShard(L"GTEST_SHARD_INDEX", L"0");
        run.startedAt = Now();
        run.started = CreateProcessW(program, &command[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                                     &process) != FALSE;
    }
    // The parent's copies are closed once the child holds its own, so only the child keeps the
    // output file open.
    CloseHandle(input);
    CloseHandle(output);
    if (!run.started)
        return run;
    run.processId = process.dwProcessId;
    run.mainThreadId = process.dwThreadId;
    // On a timeout the child is killed with exit code 0xDEAD and waited for, so the exit code read
    // below belongs to an ended process.
    run.ended = WaitForSingleObject(process.hProcess, kChildWaitMilliseconds) == WAIT_OBJECT_0;
    if (!run.ended)
    {
        TerminateProcess(process.hProcess, 0xDEAD);
        WaitForSingleObject(process.hProcess, INFINITE);
    }
    GetExitCodeProcess(process.hProcess, &run.exitCode);
    run.endedAt = Now();
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    // The file is read only after the child has ended, so it holds all of the child's writes.
    run.output = testsupport::ReadFileBytes(outputFile);
    return run;
}
