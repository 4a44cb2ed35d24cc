/*
 * Loads every shipped language file from the Language folder beside the test program and checks it
 * against the built-in English resource. Each file must load without a trace, hold exactly the
 * built-in tray keys, all of them non-empty, and keep the line feed in the logon message. A second
 * test measures each tray text with GDI in the fonts and sizes of the pop-ups, and requires that
 * captions and titles fit and that body texts wrap into no more lines than allowed. TextMeasure
 * holds one memory DC for all measurements, and Font owns each font handle for the length of the
 * test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/EnglishTexts.h"
#include "base/Path.h"
#include "lang/LanguageCatalog.h"
#include "support/TraceCapture.h"

namespace {

using testsupport::TraceCapture;

// The ten shipped languages; both tests loop over all of them.
const wchar_t* const kShipped[] = {L"English", L"German",  L"French",   L"Spanish",  L"Italian",
                                   L"PortugueseBrazil", L"Polish", L"Russian", L"Japanese", L"ChineseSimplified"};

// The "Language" folder the build puts beside the programs.
std::wstring LanguageFolder()
{
    CPath folder(CPath::ModuleDirectory);
    folder.AppendDirectory(L"Language");
    return folder.GetPath();
}

// Loads one shipped file with the English resource as fallback; traces receives the messages, so
// an empty vector shows that the file itself was used.
LanguageTable LoadShipped(const wchar_t* name, std::vector<std::wstring>& traces)
{
    TraceCapture capture;
    LanguageCatalog catalog;
    catalog.SetLanguageFile(LanguageFolder(), name, 237, L"DEFAULTENGLANG", L"");
    catalog.Load();
    traces = capture.Messages();
    return catalog.GetTable();
}

// Measures text as the pop-ups draw it.
class TextMeasure
{
public:
    // One memory DC compatible with the screen, reused for every measurement and deleted with the
    // object.
    TextMeasure() : m_dc(CreateCompatibleDC(nullptr)) {}
    ~TextMeasure() { DeleteDC(m_dc); }

    SIZE Extent(HFONT font, const std::wstring& text) const
    {
        // Each measurement selects the font and then puts the old one back, so the DC never keeps
        // a font that the Font destructor deletes.
        const HGDIOBJ old = SelectObject(m_dc, font);
        SIZE size = {};
        GetTextExtentPoint32W(m_dc, text.c_str(), static_cast<int>(text.size()), &size);
        SelectObject(m_dc, old);
        return size;
    }
    int WrappedLines(HFONT font, const std::wstring& text, int width) const
    {
        const HGDIOBJ old = SelectObject(m_dc, font);
        RECT box = {0, 0, width, 0};
        // DT_CALCRECT only measures: the box keeps its width and its height grows to fit the
        // wrapped text; DT_NOPREFIX keeps '&' as a plain character.
        const int height = DrawTextW(m_dc, text.c_str(), static_cast<int>(text.size()), &box,
                                     DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
        TEXTMETRICW metrics;
        GetTextMetricsW(m_dc, &metrics);
        SelectObject(m_dc, old);
        // Rounds the height up to whole lines: 33 pixels at a 16-pixel line give (33 + 15) / 16 =
        // 3.
        return (height + metrics.tmHeight - 1) / metrics.tmHeight;
    }

private:
    HDC m_dc;
};

// Owns one font handle and deletes it when the test ends.
struct Font
{
    explicit Font(HFONT handle) : handle(handle) {}
    ~Font() { DeleteObject(handle); }
    HFONT handle;
};

HFONT MakeFont(int height, int weight, const wchar_t* face)
{
    // A negative height asks for that character height in pixels rather than a cell height.
    return CreateFontW(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face);
}

} // namespace

TEST(ShippedLanguages, EveryFileLoadsAndHasEveryBuiltInKey)
{
    LanguageCatalog builtIn;
    // A folder that does not exist, so the table comes from the resource alone.
    builtIn.SetLanguageFile(L"C:\\nowhere\\", L"None", 237, L"DEFAULTENGLANG", L"");
    builtIn.Load();
    const LanguageSection& english = builtIn.GetTable().at(kTraySection);
    ASSERT_EQ(english.size(), EnglishTrayTexts().size());

    for (const wchar_t* name : kShipped)
    {
        std::vector<std::wstring> traces;
        const LanguageTable table = LoadShipped(name, traces);
        // An empty trace means the file itself loaded and no fallback happened.
        EXPECT_TRUE(traces.empty()) << name << " was not used: " << (traces.empty() ? L"" : traces[0]).c_str();
        ASSERT_EQ(table.count(kTraySection), 1u) << name;
        const LanguageSection& section = table.at(kTraySection);
        for (const auto& entry : english)
        {
            ASSERT_EQ(section.count(entry.first), 1u) << name << " lacks " << entry.first.c_str();
            EXPECT_FALSE(section.at(entry.first).empty()) << name << " " << entry.first.c_str();
        }
        // Equal counts after every English key was found mean the file has no extra keys.
        EXPECT_EQ(section.size(), english.size()) << name;
        if (std::wstring(name) != L"English")
        {
            // Translated: the long texts are not the English ones.
            EXPECT_NE(section.at(L"XJNS_SHUTDOWN_WARNINGTIP"), english.at(L"XJNS_SHUTDOWN_WARNINGTIP")) << name;
            EXPECT_NE(section.at(L"XJNS_LOGONDETECT_MESSAGE"), english.at(L"XJNS_LOGONDETECT_MESSAGE")) << name;
        }
        // The file holds a backslash and n; the loaded text must hold a real line feed.
        EXPECT_NE(section.at(L"XJNS_LOGONDETECT_MESSAGE").find(L'\n'), std::wstring::npos) << name;
    }
}

TEST(ShippedLanguages, TextsFitThePopups)
{
    // Captions in the dialog font on 75-pixel buttons with a 3-pixel border; titles on one line of
    // the 163-pixel title control; the short texts in the 200-pixel text controls in no more lines
    // than the control holds or the English needs. Under Wine every face falls back to a wider
    // one, so what fits here fits in the real fonts too.
    const Font buttonFont(MakeFont(-MulDiv(8, 96, 72), FW_NORMAL, L"Microsoft Sans Serif"));
    // The button font above is 8 points at 96 DPI: MulDiv(8, 96, 72) rounds 10.67 to 11 pixels.
    // Titles and bodies use fixed pixel heights.
    const Font titleFont(MakeFont(18, FW_BOLD, L"Arial"));
    const Font bodyFont(MakeFont(14, FW_BOLD, L"Arial"));
    const TextMeasure measure;
    const wchar_t* const buttons[] = {L"XJNS_SHUTDOWN_YES",    L"XJNS_SHUTDOWN_NO",
                                      L"XJNS_NETLOGIN_YES",    L"XJNS_NETLOGIN_NO",
                                      L"XJNS_LOGONDETECT_YES", L"XJNS_LOGONDETECT_NO",
                                      L"XJNS_TRAY_SHUTDOWN_BUTTON_OK_TEXT", L"XJNS_TRAY_SHUTDOWN_BUTTON_CANCEL_TEXT"};
    const wchar_t* const titles[] = {L"XJNS_SHUTDOWN_WARNING_TITLE", L"XJNS_NETLOGIN_WARNING_TITLE",
                                     L"XJNS_LOGONDETECT_TITLE", L"XJNS_TRAY_SHUTDOWN_MAIN_TEXT"};
    struct Body
    {
        const wchar_t* key;
        int heightInDialogUnits;
    };
    const Body bodies[] = {{L"XJNS_SHUTDOWN_WARNING", 16}, {L"XJNS_LOGONDETECT_MESSAGE", 25},
                           {L"XJNS_TRAY_SHUTDOWN_SUB_TEXT", 25}};
    // The height of "Xg", with ascender and descender, is the line height used to count how many
    // lines a control holds.
    const int bodyLineHeight = measure.Extent(bodyFont.handle, L"Xg").cy;

    std::vector<std::wstring> traces;
    // English is loaded once as the reference for wrapped line counts.
    const LanguageSection english = LoadShipped(L"English", traces).at(kTraySection);
    for (const wchar_t* name : kShipped)
    {
        const LanguageSection section = LoadShipped(name, traces).at(kTraySection);
        for (const wchar_t* key : buttons)
            EXPECT_LE(measure.Extent(buttonFont.handle, section.at(key)).cx, 75 - 2 * 3) << name << " " << key;
        for (const wchar_t* key : titles)
            EXPECT_LE(measure.Extent(titleFont.handle, section.at(key)).cx, 163) << name << " " << key;
        for (const Body& body : bodies)
        {
            // 194 dialog units are the 274 pixels of the pop-up's height.
            const int controlLines = MulDiv(body.heightInDialogUnits, 274, 194) / bodyLineHeight;
            const int englishLines = measure.WrappedLines(bodyFont.handle, english.at(body.key), 200);
            // A text may take as many lines as the English does, even where the English already
            // exceeds the control.
            EXPECT_LE(measure.WrappedLines(bodyFont.handle, section.at(body.key), 200),
                      std::max(controlLines, englishLines))
                << name << " " << body.key;
        }
    }
}
