// Chinese and Japanese texts show glyphs, not the empty box of a missing one: the prefix links the
// pop-ups' faces to a CJK face. Each character of the title, drawn in the title's own font, must
// have ink and differ from the box drawn for a code point no face has.
#include "popups/PopupTestSupport.h"
#include "support/RegistrySandbox.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace popuptest;

const wchar_t kLanguageKey[] = L"Software\\Orvanta\\Orvanta Utilities\\Language";
// A private-use code point: no face of the prefix has it, so it is drawn as the missing glyph.
constexpr wchar_t kMissingGlyph = L'\uE000';
constexpr int kCell = 48;  // larger than one character of the 18-pixel title font

// The white-on-black pixels of one character drawn in the font.
std::vector<COLORREF> Drawn(HFONT font, wchar_t character)
{
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, kCell, kCell);
    ReleaseDC(nullptr, screen);
    HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    HGDIOBJ oldFont = SelectObject(dc, font);
    RECT cell = {0, 0, kCell, kCell};
    FillRect(dc, &cell, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    SetTextColor(dc, RGB(255, 255, 255));
    SetBkMode(dc, TRANSPARENT);
    TextOutW(dc, 4, 4, &character, 1);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x)
            pixels.push_back(GetPixel(dc, x, y));
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return pixels;
}

bool HasInk(const std::vector<COLORREF>& pixels)
{
    for (COLORREF pixel : pixels)
        if (pixel != RGB(0, 0, 0))
            return true;
    return false;
}

TEST(PopupGlyphs, ChineseAndJapaneseTitlesShowGlyphsNotBoxes)
{
    for (const wchar_t* language : {L"ChineseSimplified", L"Japanese"})
    {
        SCOPED_TRACE(std::string(language, language + wcslen(language)));
        testsupport::RegistryValueOverride user(HKEY_CURRENT_USER, kLanguageKey, L"default");
        ASSERT_TRUE(user.SetString(language));
        TrayExports library;
        ASSERT_TRUE(library.Complete());
        std::wstring title;
        std::vector<std::vector<COLORREF>> glyphs;
        std::vector<COLORREF> box;
        PopupWatch watch(WhenShown([&](HWND popup) {
            HWND titleWindow = GetDlgItem(popup, 1383);
            HFONT font = reinterpret_cast<HFONT>(SendMessageW(titleWindow, WM_GETFONT, 0, 0));
            title = WindowText(titleWindow);
            for (wchar_t character : title)
                glyphs.push_back(Drawn(font, character));
            box = Drawn(font, kMissingGlyph);
            DriveSlideIn(popup);
            AnswerAndDriveOut(popup, 1382);
        }));
        DWORD choice = 0;
        library.showShutdown(&choice);
        ASSERT_FALSE(title.empty());
        ASSERT_TRUE(title[0] >= 0x3000) << "the title should be in CJK characters";
        for (size_t i = 0; i < glyphs.size(); ++i)
        {
            char codePoint[16] = {};
            snprintf(codePoint, sizeof(codePoint), "U+%04X", static_cast<unsigned>(title[i]));
            SCOPED_TRACE(codePoint);
            EXPECT_TRUE(HasInk(glyphs[i]));
            EXPECT_TRUE(glyphs[i] != box) << "drawn as the missing glyph";
        }
    }
}

} // namespace
