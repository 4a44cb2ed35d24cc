/*
 * Starts the tray notifications application in a fixed order: the base module's Init, then the
 * trace log, then the language. The trace log is only created when the machine registry's settings
 * turn it on, and it is registered as a trace module. The language name is read from the user and
 * machine registry, with English when neither gives one. FailStartupStepForTests sits before each
 * step; the shipped library's version does nothing, and the tests' version throws std::bad_alloc
 * at the step named in XJN_TEST_FAIL_STARTUP_STEP.
 */
#include "app/XJNTrayNotificationsApp.h"

#include "Logvane.h"
#include "app/LanguageSetup.h"
#include "app/ModuleObjects.h"
#include "app/TraceLogSettings.h"
#include "lang/Language.h"
#include "res/resource.h"

namespace {
// Source and lines of the start-up trace lines. Fixed: readers of the product's trace logs know
// these lines by source and line number, whatever this file looks like today.
const wchar_t kSource[] = L".\\XJNTrayNotificationApp";
const int kLanguageDirectoryTraceLine = 184;
const int kNoLanguageSettingTraceLine = 193;
} // namespace

CXJNTrayNotificationsApp::CXJNTrayNotificationsApp(ICoreLogErrors& errorSink, HKEY userRoot, HKEY machineRoot)
    : m_userRegistry(userRoot), m_machineRegistry(machineRoot), m_errorSink(errorSink)
{
}

// The log is taken off the trace modules before it is deleted, so that list never holds a pointer
// to freed memory.
void RemoveAndDeleteTraceLog::operator()(CTraceFileLog* log) const
{
    RemoveTraceModule(log);
    delete log;
}

CXJNTrayNotificationsApp::~CXJNTrayNotificationsApp() = default;

bool CXJNTrayNotificationsApp::Init(HINSTANCE instance)
{
    // If the base module fails to start, neither the trace log nor the language is set up.
    if (!CAppModule::Init(instance))
        return false;
    // The log first, so that the language line reaches it.
    FailStartupStepForTests(StartupStep::TraceLog);
    InitTraceLog();
    FailStartupStepForTests(StartupStep::Language);
    InitLanguage();
    return true;
}

void CXJNTrayNotificationsApp::InitTraceLog()
{
    // A second call keeps the existing log and reads no settings.
    if (m_traceLog)
        return;
    const TraceLogSettings settings = ReadTraceLogSettings(m_machineRegistry);
    if (!settings.activate)
        return;
    // flushOnWrite and append are numeric settings where any nonzero value means on; append picks
    // LOG_OPEN_APPEND, otherwise LOG_OPEN_NEW.
    m_traceLog.reset(new CTraceFileLog(settings.filePath.c_str(), &m_errorSink, settings.flushOnWrite != 0,
                                       settings.append != 0 ? LOG_OPEN_APPEND : LOG_OPEN_NEW, settings.level,
                                       settings.maxSize));
    AddTraceModule(m_traceLog.get());
}

void CXJNTrayNotificationsApp::InitLanguage()
{
    const std::wstring directory = HostLanguageDirectory();
    WriteTraceF(kSource, kLanguageDirectoryTraceLine, TRACE_INFO,
                L"CXJNTrayNotificationsApp::InitLanguage() - Language directory is (%s)", directory.c_str());
    std::wstring name;
    // Both registry roots are passed, so the reader can look in the user and the machine settings;
    // a false result means English.
    if (!ReadLanguageName(m_userRegistry, m_machineRegistry, name))
    {
        WriteTraceEx(TRACE_ERROR,
                     L"CXJNTrayNotificationsApp::InitLanguage() - Failed to receive language from registry, using "
                     L"English as default.",
                     kSource, kNoLanguageSettingTraceLine);
        name = L"English";
    }
    // The language name is paired with the directory logged above, a resource id and its type
    // name.
    Language::SetLanguageFile(directory, name, IDR_DEFAULTENGLANG, L"DEFAULTENGLANG", L"");
}
