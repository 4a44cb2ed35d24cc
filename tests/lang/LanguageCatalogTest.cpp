/*
 * Drives LanguageCatalog through SetLanguageFile and then Load, and checks what Lookup answers and
 * which trace messages TraceCapture collects. Each test writes a .lng file into a TempFolder, or
 * writes none, so that Load either reads that file or falls back to the built-in English resource
 * named by kId and kType. Lookup answers a present key with its text and any other key as "*"
 * followed by the key. The helpers rebuild the expected messages, because the comparisons are
 * exact to the character. The last test ties the resource compiled into this executable to the
 * shipped English.lng.
 */
#include <gtest/gtest.h>

#include "support/EnglishTexts.h"
#include "lang/LanguageCatalog.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"
#include "support/TraceCapture.h"

namespace {

using testsupport::ReadFileBytes;
using testsupport::TempFolder;
using testsupport::TraceCapture;
using testsupport::WriteFileBytes;

// Resource type and ID of the built-in English text; every SetLanguageFile call passes them unless
// a case replaces them with a zero ID or an empty type.
const wchar_t kType[] = L"DEFAULTENGLANG";
const DWORD kId = 237;

// Fixed trace texts: each message the catalog emits must equal one of these, or one built by the
// helpers below, character for character.
const std::wstring kLocateFailed = L"Unable to locate the following language file.\r\n";
const std::wstring kNamesEmpty = L"Unable to set language file, empty directory or file names. "
                                 L"Try to load default English language file from resources.";
const std::wstring kResourceUnset = L"Unable to set default English language file, empty type name or resource ID.";
const std::wstring kOpenFailed = L"Unable to open the following language file :";
const std::wstring kResourceFailed = L"Unable to load the default English language file from resource";

// Locate and open failures word their fallback tail differently (a space and "resources." against
// a line feed, a space and "resource."), so each helper keeps its own tail.
std::wstring LocateFailed(const std::wstring& path)
{
    return kLocateFailed + path + L" Try to load default English language file from resources.";
}

std::wstring OpenFailed(const std::wstring& path)
{
    return kOpenFailed + path + L"\n Try to load default English language file from resource.";
}

std::wstring HoldsNoText(const std::wstring& path)
{
    return L"The following language file holds no text :" + path +
           L"\n Try to load default English language file from resource.";
}

// Each tray key must answer with its built-in English text, as it does after a fallback to the
// resource.
void ExpectEnglish(const LanguageCatalog& catalog)
{
    for (const auto& text : EnglishTrayTexts())
        EXPECT_EQ(catalog.Lookup(text.first, kTraySection), text.second) << text.first.c_str();
}

// Each tray key must answer as "*" plus the key, the form Lookup gives for a key it cannot find.
void ExpectMissingKeyForm(const LanguageCatalog& catalog)
{
    for (const auto& text : EnglishTrayTexts())
        EXPECT_EQ(catalog.Lookup(text.first, kTraySection), L"*" + text.first);
}

} // namespace

TEST(LanguageCatalog, AnswersFromTheLanguageFile)
{
    TempFolder folder;
    // The mark stands on a line of its own before the header, so the header is still recognised;
    // compare ByteOrderMarkBeforeTheHeaderLosesTheSection.
    ASSERT_TRUE(WriteFileBytes(folder.File(L"Test.lng"), "\xEF\xBB\xBF\r\n[XJNTrayNotifications]\r\n"
                                                         "XJNS_SHUTDOWN_YES=Abbrechen\r\nEMPTY=\r\n"));
    TraceCapture capture;
    LanguageCatalog catalog;
    catalog.SetLanguageFile(folder.Directory(), L"Test", kId, kType, L"");
    catalog.Load();
    // A file that loads gives no trace record at all.
    EXPECT_TRUE(capture.Records().empty());
    EXPECT_EQ(catalog.Lookup(L"XJNS_SHUTDOWN_YES", kTraySection), L"Abbrechen");
    // An empty value is kept as an empty text, not treated as missing.
    EXPECT_EQ(catalog.Lookup(L"EMPTY", kTraySection), L"");
    EXPECT_EQ(catalog.Lookup(L"XJNS_SHUTDOWN_NO", kTraySection), L"*XJNS_SHUTDOWN_NO");
    // Section and key both match case-sensitively: a section or key that differs only in case
    // falls to the missing-key form.
    EXPECT_EQ(catalog.Lookup(L"XJNS_SHUTDOWN_YES", L"xjntraynotifications"), L"*XJNS_SHUTDOWN_YES");
    EXPECT_EQ(catalog.Lookup(L"xjns_shutdown_yes", kTraySection), L"*xjns_shutdown_yes");
    EXPECT_EQ(catalog.GetLanguageName(), L"Test");
    EXPECT_EQ(catalog.GetLanguageDirectory(), folder.Directory());
    EXPECT_EQ(catalog.GetLanguageFilePath(), folder.File(L"Test.lng"));
}

TEST(LanguageCatalog, MissingFileFallsBackToTheBuiltInEnglish)
{
    TempFolder folder;
    TraceCapture capture;
    LanguageCatalog catalog;
    catalog.SetLanguageFile(folder.Directory(), L"Klingon", kId, kType, L"");
    catalog.Load();
    ExpectEnglish(catalog);
    const std::wstring path = folder.File(L"Klingon.lng");
    // A missing file gives two traces in this order: it cannot be located, then it cannot be
    // opened.
    EXPECT_EQ(capture.Messages(), (std::vector<std::wstring>{LocateFailed(path), OpenFailed(path)}));
    for (const auto& line : capture.Records())
    {
        EXPECT_EQ(line.type, TRACE_ERROR);
        EXPECT_EQ(line.source, L".\\Language");
    }
}

// The file opens but gives not a single text: the trace says so, and English answers.
TEST(LanguageCatalog, FilesWithoutAnyTextFallBackToTheBuiltInEnglish)
{
    struct Case
    {
        const char* name;
        std::string bytes;
    };
    // Each case opens and reads, yet yields no key: no bytes, a UTF-16 file from which no text is
    // taken, a lone zero byte, a UTF-8 mark alone, and a comment with an empty section.
    const Case cases[] = {
        {"empty", ""},
        {"utf-16 big-endian", std::string("\xFE\xFF\0\r\0\n\0[\0X\0]", 12)},
        {"only a zero byte", std::string("\0", 1)},
        {"only a mark", "\xEF\xBB\xBF"},
        {"comments and headers only", "\r\n; nothing yet\r\n[XJNTrayNotifications]\r\n"},
    };
    TempFolder folder;
    for (const Case& c : cases)
    {
        // The same file is rewritten for each case, with a fresh catalog and capture so that no
        // traces carry over.
        ASSERT_TRUE(WriteFileBytes(folder.File(L"Broken.lng"), c.bytes));
        TraceCapture capture;
        LanguageCatalog catalog;
        catalog.SetLanguageFile(folder.Directory(), L"Broken", kId, kType, L"");
        catalog.Load();
        SCOPED_TRACE(c.name);
        ExpectEnglish(catalog);
        // Only the holds-no-text message is traced; the file was found and opened, so neither a
        // locate nor an open failure appears.
        EXPECT_EQ(capture.Messages(), std::vector<std::wstring>{HoldsNoText(folder.File(L"Broken.lng"))});
    }
}

// A translator's file in another code page still shows its words; only its stray bytes become
// U+FFFD, one for each, as the system's conversion makes them.
// A file past 16 MiB is damaged or no language file: it is not read at all (its bytes and their
// text would take three times its size), and English answers.
TEST(LanguageCatalog, AFileLargerThanSixteenMebibytesIsNotRead)
{
    TempFolder folder;
    std::string bytes = "\xEF\xBB\xBF\r\n[XJNTrayNotifications]\r\nXJNS_SHUTDOWN_YES=Abbrechen\r\n;";
    // Pads with spaces to 16 MiB plus one byte, one past the limit; the ';' puts the padding on a
    // comment line, so only the size keeps the file from being read.
    bytes.resize(16 * 1024 * 1024 + 1, ' ');
    ASSERT_TRUE(WriteFileBytes(folder.File(L"Huge.lng"), bytes));
    TraceCapture capture;
    LanguageCatalog catalog;
    catalog.SetLanguageFile(folder.Directory(), L"Huge", kId, kType, L"");
    catalog.Load();
    ExpectEnglish(catalog);
    // One trace naming the file, and no open or holds-no-text message.
    EXPECT_EQ(capture.Messages(),
              std::vector<std::wstring>{L"The following language file is larger than 16 MiB and is not read :" +
                                        folder.File(L"Huge.lng") +
                                        L"\n Try to load default English language file from resource."});
}

TEST(LanguageCatalog, BytesThatAreNoUtf8BecomeReplacementCharacters)
{
    TempFolder folder;
    // No mark, and two lone high bytes inside otherwise plain values; neither byte is valid UTF-8.
    ASSERT_TRUE(WriteFileBytes(folder.File(L"French.lng"), "\r\n[XJNTrayNotifications]\r\n"
                                                           "XJNS_SHUTDOWN_YES=Annul\xE9\r\n"
                                                           "XJNS_SHUTDOWN_NO=Arr\xEAt\r\n"));
    TraceCapture capture;
    LanguageCatalog catalog;
    catalog.SetLanguageFile(folder.Directory(), L"French", kId, kType, L"");
    catalog.Load();
    // Each such byte turns into exactly one U+FFFD, and the rest of the text is kept.
    EXPECT_EQ(catalog.Lookup(L"XJNS_SHUTDOWN_YES", kTraySection), L"Annul\uFFFD");
    EXPECT_EQ(catalog.Lookup(L"XJNS_SHUTDOWN_NO", kTraySection), L"Arr\uFFFDt");
    // A key the file lacks is not filled in from English: once a file gives text, the missing-key
    // form answers.
    EXPECT_EQ(catalog.Lookup(L"XJNS_TRAY_INFO", kTraySection), L"*XJNS_TRAY_INFO");
    // The replacement is silent and leaves no trace.
    EXPECT_TRUE(capture.Messages().empty());
}

TEST(LanguageCatalog, ByteOrderMarkBeforeTheHeaderLosesTheSection)
{
    TempFolder folder;
    // The mark sits directly before '[' on the same line, so that line is not taken as a section
    // header.
    ASSERT_TRUE(WriteFileBytes(folder.File(L"Marked.lng"),
                               "\xEF\xBB\xBF[XJNTrayNotifications]\r\nXJNS_SHUTDOWN_YES=Nein\r\n"));
    LanguageCatalog catalog;
    catalog.SetLanguageFile(folder.Directory(), L"Marked", kId, kType, L"");
    catalog.Load();
    EXPECT_EQ(catalog.Lookup(L"XJNS_SHUTDOWN_YES", kTraySection), L"*XJNS_SHUTDOWN_YES");
    // The key lands in the section with the empty name instead.
    EXPECT_EQ(catalog.Lookup(L"XJNS_SHUTDOWN_YES", L""), L"Nein");
}

TEST(LanguageCatalog, EmptyNamesGiveTheMissingKeyFormThoughEnglishLoads)
{
    struct Case
    {
        const wchar_t* directory;
        const wchar_t* name;
    };
    // An empty directory, an empty name, or both.
    const Case cases[] = {{L"", L"English"}, {L"C:\\somewhere\\", L""}, {L"", L""}};
    for (const Case& c : cases)
    {
        TraceCapture capture;
        LanguageCatalog catalog;
        catalog.SetLanguageFile(c.directory, c.name, kId, kType, L"");
        catalog.Load();
        // The resource is read, yet Lookup still gives the missing-key form for every tray key.
        ExpectMissingKeyForm(catalog);
        EXPECT_FALSE(catalog.GetTable().empty()); // the built-in text was read all the same
        // The names-empty message comes first, then an open failure whose path is empty.
        EXPECT_EQ(capture.Messages(), (std::vector<std::wstring>{kNamesEmpty, OpenFailed(L"")}));
        // The name passed with an empty directory is not kept either.
        EXPECT_EQ(catalog.GetLanguageName(), L"");
    }
}

TEST(LanguageCatalog, MissingResourceSettingsGiveTheMissingKeyForm)
{
    TempFolder folder;
    ASSERT_TRUE(WriteFileBytes(folder.File(L"Test.lng"),
                               "\r\n[XJNTrayNotifications]\r\nXJNS_SHUTDOWN_YES=Abbrechen\r\n"));
    struct Case
    {
        DWORD id;
        const wchar_t* type;
    };
    // A zero ID, then an empty type, each paired with a valid directory and name.
    for (const Case& c : {Case{0, kType}, Case{kId, L""}})
    {
        TraceCapture capture;
        LanguageCatalog catalog;
        catalog.SetLanguageFile(folder.Directory(), L"Test", c.id, c.type, L"");
        catalog.Load();
        // Test.lng exists and holds this key, yet Lookup gives the missing-key form.
        EXPECT_EQ(catalog.Lookup(L"XJNS_SHUTDOWN_YES", kTraySection), L"*XJNS_SHUTDOWN_YES");
        // Only the resource-unset message is traced; no locate or open message follows.
        EXPECT_EQ(capture.Messages(), std::vector<std::wstring>{kResourceUnset});
    }
}

TEST(LanguageCatalog, LaterBadResourceSettingsKeepTheEarlierOnes)
{
    TempFolder folder;
    LanguageCatalog catalog;
    catalog.SetLanguageFile(folder.Directory(), L"Absent", kId, kType, L"");
    // The second call has a zero ID and an empty type, so the ID and type from the first call stay
    // in force and the absent file falls back to the English resource.
    catalog.SetLanguageFile(folder.Directory(), L"Absent", 0, L"", L"extra");
    catalog.Load();
    ExpectEnglish(catalog);
}

TEST(LanguageCatalog, WithoutAnyConfigurationEveryTextIsItsKey)
{
    TraceCapture capture;
    LanguageCatalog catalog;
    // Load with no SetLanguageFile call at all.
    catalog.Load();
    ExpectMissingKeyForm(catalog);
    EXPECT_TRUE(catalog.GetTable().empty());
    // An open failure on the empty path, then the resource failure; the table stays empty.
    EXPECT_EQ(capture.Messages(), (std::vector<std::wstring>{OpenFailed(L""), kResourceFailed}));
}

TEST(LanguageCatalog, ResourceThatIsNotThereLeavesTheTableEmpty)
{
    TempFolder folder;
    TraceCapture capture;
    LanguageCatalog catalog;
    // Resource ID 999 with the right type names no resource in this executable, so the fallback
    // finds nothing.
    catalog.SetLanguageFile(folder.Directory(), L"Absent", 999, kType, L"");
    catalog.Load();
    EXPECT_TRUE(catalog.GetTable().empty());
    EXPECT_EQ(catalog.Lookup(L"XJNS_SHUTDOWN_YES", kTraySection), L"*XJNS_SHUTDOWN_YES");
    // The earlier messages come from the absent file; only the last one, the resource failure, is
    // checked.
    EXPECT_EQ(capture.Messages().back(), kResourceFailed);
}

TEST(LanguageCatalog, TextToBuffer)
{
    wchar_t buffer[8];
    std::fill(buffer, buffer + 8, L'#');
    // Size 4 gives three characters and a terminator, and the slot after the size stays '#':
    // nothing past the given size is written.
    CopyTextToBuffer(L"Cancel", buffer, 4);
    EXPECT_EQ(std::wstring(buffer, 5), std::wstring(L"Can\0#", 5));

    std::fill(buffer, buffer + 8, L'#');
    // A zero size or a null buffer writes nothing and does not fault.
    CopyTextToBuffer(L"Cancel", buffer, 0);
    EXPECT_EQ(buffer[0], L'#');
    CopyTextToBuffer(L"Cancel", nullptr, 8);

    CopyTextToBuffer(L"Cancel", buffer, 8);
    // The buffer was all '#' before this call; both slots after "Cancel" are now zero, so the
    // whole given size is filled.
    EXPECT_EQ(std::wstring(buffer, 8), std::wstring(L"Cancel\0\0", 8));

    // An empty text empties the buffer rather than leaving what it held before.
    CopyTextToBuffer(L"", buffer, 8);
    EXPECT_EQ(std::wstring(buffer, 8), std::wstring(8, L'\0'));
}

TEST(BuiltInEnglish, IsTheShippedEnglishFileByteForByte)
{
    // The resource is looked up in this executable under the same ID and type the catalog tests
    // use.
    const HMODULE module = GetModuleHandleW(nullptr);
    const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(237), L"DEFAULTENGLANG");
    ASSERT_NE(found, nullptr);
    const HGLOBAL loaded = LoadResource(module, found);
    const std::string bytes(static_cast<const char*>(LockResource(loaded)), SizeofResource(module, found));

    wchar_t exe[MAX_PATH];
    GetModuleFileNameW(nullptr, exe, MAX_PATH);
    std::wstring shipped(exe);
    // Keeps everything up to and including the last backslash, which is the executable's folder.
    shipped.erase(shipped.rfind(L'\\') + 1);
    EXPECT_EQ(bytes, ReadFileBytes(shipped + L"Language\\English.lng"));

    // The file starts with a UTF-8 mark and an empty line before the first header.
    EXPECT_EQ(bytes.substr(0, 5), "\xEF\xBB\xBF\r\n");
    // Every line ends in CR LF; given the prefix checked above, the first '\n' is at index 4, so
    // at - 1 stays in range.
    for (size_t at = bytes.find('\n'); at != std::string::npos; at = bytes.find('\n', at + 1))
        EXPECT_EQ(bytes[at - 1], '\r') << "line end at " << at;
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");

    // The exact layout: three section headers with a marker line after the first, and every tray
    // text under the last.
    std::string expected = "\xEF\xBB\xBF\r\n[XJNMainGUI]\r\n!!!NEW STRINGS!!!\r\n[XJNTrayGUI]\r\n[XJNTrayNotifications]\r\n";
    for (const auto& text : EnglishTrayTexts())
    {
        std::wstring value = text.second;
        // A line feed in a value is stored as the two characters backslash and n; only the first
        // one in each value is replaced here.
        const size_t feed = value.find(L'\n');
        if (feed != std::wstring::npos)
            value.replace(feed, 1, L"\\n");
        // Narrowing to bytes one character at a time matches only ASCII texts.
        expected += std::string(text.first.begin(), text.first.end()) + "=" +
                    std::string(value.begin(), value.end()) + "\r\n";
    }
    EXPECT_EQ(bytes, expected);
}
