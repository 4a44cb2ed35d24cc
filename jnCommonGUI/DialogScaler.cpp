/*
 * Lays a dialog out again for a resolution from its dialog template. Apply and ApplyTemplate parse
 * the template and hand it to ApplyParsed, which sets a scaled dialog font, measures base units
 * with the 96-DPI font, sizes the dialog and each control by those units scaled to the DPI, and
 * gives each control a font of its own. The window, its first font and the control ids are
 * remembered so that Restore, run first by each apply and by the destructor, can give the first
 * font back.
 */
#include "jnCommonGUI/DialogScaler.h"

#include "base/DpiScale.h"
#include "jnCommonGUI/DialogTemplate.h"

namespace {

// Moves and sizes only: no z-order change, no redraw and no WM_WINDOWPOSCHANGING to the window.
constexpr UINT kSizeFlags = SWP_NOZORDER | SWP_NOREDRAW | SWP_NOOWNERZORDER | SWP_NOSENDCHANGING;
const char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Measured on a window DC: the figures are those of a paint DC, and BeginPaint outside WM_PAINT
// would validate the window and swallow a paint that is due.
SIZE MeasureBaseUnits(HWND window, HFONT font)
{
    ScopedWindowDC dc(window);
    ScopedSelection selected(dc.Get(), font);
    SIZE alphabet = {};
    TEXTMETRICA metrics = {};
    // The width of the 52 letters; the − 1 leaves the string's terminator out.
    GetTextExtentPointA(dc.Get(), kAlphabet, static_cast<int>(sizeof(kAlphabet) - 1), &alphabet);
    GetTextMetricsA(dc.Get(), &metrics);
    return DialogBaseUnits(alphabet.cx, metrics.tmHeight);
}

TEXTMETRICA MetricsOf(HWND window, HFONT font)
{
    ScopedWindowDC dc(window);
    ScopedSelection selected(dc.Get(), font);
    TEXTMETRICA metrics = {};
    GetTextMetricsA(dc.Get(), &metrics);
    return metrics;
}

// TEXTMETRIC's pitch bit means "variable pitch" where LOGFONT's means "fixed": translate it.
BYTE PitchAndFamilyOf(const TEXTMETRICA& metrics)
{
    const BYTE family = metrics.tmPitchAndFamily & 0xF0;
    return family | ((metrics.tmPitchAndFamily & TMPF_FIXED_PITCH) ? VARIABLE_PITCH : FIXED_PITCH);
}

HFONT CreateFontFor(int height, int weight, bool italic, bool underline, bool strikeOut, BYTE charset,
                    BYTE pitchAndFamily, const std::wstring& face)
{
    return CreateFontW(height, 0, 0, 0, weight, italic, underline, strikeOut, charset, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, pitchAndFamily, face.c_str());
}

// The dialog manager laid the dialog out at 96 DPI already.
bool NothingToLayOut(double dpi)
{
    // The DPI rounds to the nearest whole: 96.4 counts as 96.
    return static_cast<UINT>(dpi + 0.5) == kReferenceDpi && ScreenIsAt96Dpi();
}

} // namespace

int FontHeightAtDpi(int pointSize, double dpi)
{
    // Points to pixels at 72 points an inch, rounded and negated for a character height: 9 pt at
    // 144 DPI gives −18.
    return -static_cast<int>(pointSize * dpi / 72.0 + 0.5);
}

SIZE DialogBaseUnits(int alphabetWidth, int characterHeight)
{
    // An alphabet 338 pixels wide gives 338 / 26 = 13, then (13 + 1) / 2 = 7 pixels across.
    return {(alphabetWidth / 26 + 1) / 2, characterHeight};
}

int DialogUnitsToPixels(int units, int baseUnit, int perBaseUnit)
{
    // Rounded half up: 100 horizontal units at base 7 give 100 × 7 / 4 = 175 pixels.
    return static_cast<int>(units * baseUnit / static_cast<double>(perBaseUnit) + 0.5);
}

int DialogUnitsToPixelsAtDpi(int units, int baseUnit96, int perBaseUnit, UINT dpi)
{
    return ScaleToDpi(DialogUnitsToPixels(units, baseUnit96, perBaseUnit), dpi);
}

bool ScreenIsAt96Dpi()
{
    ScopedWindowDC screen(nullptr);
    return GetDeviceCaps(screen.Get(), LOGPIXELSX) == kReferenceDpi &&
           GetDeviceCaps(screen.Get(), LOGPIXELSY) == kReferenceDpi;
}

CDialogScaler::~CDialogScaler()
{
    Restore();
}

void CDialogScaler::Apply(HINSTANCE instance, HWND dialog, WORD templateId, double referenceDpi, int toParentClient)
{
    if (NothingToLayOut(referenceDpi) && !IsApplied())  // laid out for another resolution before: again
        return;
    // Any earlier layout is undone first, so its fonts are deleted and a failed parse below leaves
    // the dialog with its first font.
    Restore();
    HRSRC found = FindResourceW(instance, MAKEINTRESOURCEW(templateId), RT_DIALOG);
    HGLOBAL loaded = found ? LoadResource(instance, found) : nullptr;
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    DialogTemplate dialogTemplate;
    if (!bytes || !ParseDialogTemplate(bytes, SizeofResource(instance, found), dialogTemplate))
        return;
    ApplyParsed(dialog, dialogTemplate, referenceDpi, toParentClient);
}

void CDialogScaler::ApplyTemplate(HWND dialog, const void* data, size_t size, double referenceDpi, int toParentClient)
{
    if (NothingToLayOut(referenceDpi) && !IsApplied())  // laid out for another resolution before: again
        return;
    Restore();
    DialogTemplate dialogTemplate;
    if (!ParseDialogTemplate(data, size, dialogTemplate))
        return;
    ApplyParsed(dialog, dialogTemplate, referenceDpi, toParentClient);
}

void CDialogScaler::ApplyParsed(HWND dialog, const DialogTemplate& t, double referenceDpi, int toParentClient)
{
    if (!IsWindow(dialog))
        return;
    const UINT dpi = static_cast<UINT>(referenceDpi + 0.5);
    const DialogTemplateFont font = FontOfTemplate(t);
    const int height = FontHeightAtDpi(font.pointSize, dpi);
    m_window = dialog;
    // Ids are recorded before any control is looked up, so Restore reaches every template control
    // the dialog has.
    for (const DialogTemplateItem& item : t.items)
        m_controlIds.push_back(item.id);
    m_scaledFont.Reset(CreateFontFor(height, font.weight, font.italic, false, false, DEFAULT_CHARSET,
                                     DEFAULT_PITCH | FF_DONTCARE, font.faceName));
    m_initialFont = reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0));
    SendMessageW(dialog, WM_SETFONT, reinterpret_cast<WPARAM>(m_scaledFont.Get()), TRUE);
    // Measured at 96 DPI and scaled: dialog units of a font at another size do not grow in step
    // with it, and the artwork does.
    SIZE units = {};
    {
        ScopedFont at96(CreateFontFor(FontHeightAtDpi(font.pointSize, kReferenceDpi), font.weight, font.italic, false,
                                      false, DEFAULT_CHARSET, DEFAULT_PITCH | FF_DONTCARE, font.faceName));
        // Falls back to the scaled font when the 96-DPI one could not be made.
        units = MeasureBaseUnits(dialog, at96 ? at96.Get() : m_scaledFont.Get());
    }

    RECT frame = {};
    // Only the client origin is kept; width and height come from the template's cx and cy at 4 and
    // 8 per base unit.
    GetClientRect(dialog, &frame);
    frame.right = frame.left + DialogUnitsToPixelsAtDpi(t.cx, units.cx, 4, dpi);
    frame.bottom = frame.top + DialogUnitsToPixelsAtDpi(t.cy, units.cy, 8, dpi);
    // Client to screen, then on to the parent's client when toParentClient is 1;
    // AdjustWindowRectEx grows the result to a window rectangle for the template's style, menu and
    // extended style.
    MapWindowPoints(dialog, nullptr, reinterpret_cast<POINT*>(&frame), 2);
    if (toParentClient == 1)
        MapWindowPoints(nullptr, GetParent(dialog), reinterpret_cast<POINT*>(&frame), 2);
    AdjustWindowRectEx(&frame, t.style, t.menu.present, t.exStyle);
    // Not activated: a notification must not take the keyboard from the user's application.
    SetWindowPos(dialog, nullptr, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top,
                 kSizeFlags | SWP_NOACTIVATE);

    for (const DialogTemplateItem& item : t.items)
    {
        HWND control = GetDlgItem(dialog, static_cast<int>(item.id));
        // The first template control the dialog lacks ends the loop: later controls are neither
        // moved nor given a font.
        if (!control)
            break;
        if (!m_excluded.count(item.id))
            SetWindowPos(control, nullptr, DialogUnitsToPixelsAtDpi(item.x, units.cx, 4, dpi),
                         DialogUnitsToPixelsAtDpi(item.y, units.cy, 8, dpi),
                         DialogUnitsToPixelsAtDpi(item.cx, units.cx, 4, dpi),
                         DialogUnitsToPixelsAtDpi(item.cy, units.cy, 8, dpi), kSizeFlags);
        // An id already given a font in this layout gets no second one.
        if (m_fonts.count(item.id))
            continue;
        // The metrics are those of the scaled dialog font on the control's DC; their weight,
        // style, charset and pitch make the control's font at the scaled height.
        const TEXTMETRICA metrics = MetricsOf(control, m_scaledFont.Get());
        ScopedFont controlFont(CreateFontFor(height, metrics.tmWeight, metrics.tmItalic != 0,
                                                    metrics.tmUnderlined != 0, metrics.tmStruckOut != 0,
                                                    metrics.tmCharSet, PitchAndFamilyOf(metrics), font.faceName));
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(controlFont.Get()), TRUE);
        // Kept after WM_SETFONT because the control only uses the handle; Restore deletes it.
        m_fonts.emplace(item.id, std::move(controlFont));
    }
}

void CDialogScaler::Restore()
{
    if (!m_window)
        return;
    if (IsWindow(m_window))
    {
        SendMessageW(m_window, WM_SETFONT, reinterpret_cast<WPARAM>(m_initialFont), TRUE);
        for (UINT id : m_controlIds)
            if (HWND control = GetDlgItem(m_window, static_cast<int>(id)))
                SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(m_initialFont), TRUE);
    }
    // The fonts are deleted only after the dialog and every control were switched back to the
    // first font above.
    m_fonts.clear();
    m_scaledFont.Reset();
    m_window = nullptr;
    m_initialFont = nullptr;
    m_controlIds.clear();
}

void CDialogScaler::ExcludeControl(UINT controlId)
{
    m_excluded.insert(controlId);
}

HFONT CDialogScaler::ControlFont(UINT controlId) const
{
    auto found = m_fonts.find(controlId);
    // Null for a control the last layout gave no font; the handle stays owned here until Restore.
    return found == m_fonts.end() ? nullptr : found->second.Get();
}
