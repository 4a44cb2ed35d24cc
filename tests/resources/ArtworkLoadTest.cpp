// The artwork of every display scale as the library loads it: each set is exactly the picture the
// build generated for it; other scales get the next larger set resampled, with the colour key kept.
#include "jnCommonGUI/ArgbBitmap.h"
#include "jnCommonGUI/Artwork.h"
#include "jnCommonGUI/ArtworkChoice.h"
#include "res/resource.h"
#include "winframe/Owners.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Pairs the DPI of each built artwork set with its folder. FolderOf and kArtworkSetDpis both use
// ArtworkChoice::set as an index, so the rows must stay in the same order as the sets that
// ChooseArtworkSet numbers.
struct SetFolder
{
    UINT dpi;
    const char* folder;  // below the generated folder, as res/artwork/generate.py writes it
};
// The 96 DPI set has an empty folder, so its files sit directly in the generated folder, while the
// 120 DPI set's files are under "125/".
constexpr SetFolder kSets[] = {{96, ""}, {120, "125/"}, {144, "150/"}, {168, "175/"}, {192, "200/"}};

// Gives the folder of whichever set ChooseArtworkSet picks for any DPI. For an unset DPI this is
// the set whose files the expected resampled picture starts from, e.g. 110 DPI gives the 120 set
// and "125/".
const char* FolderOf(UINT dpi)
{
    ArtworkChoice choice;
    ChooseArtworkSet(dpi, choice);
    return kSets[choice.set].folder;
}

// Joins "Z:", the generated root, the folder and the name, e.g. "150/" and "emblem.bmp" give
// Z:<root>/150/emblem.bmp. It widens one char at a time, which only holds for plain ASCII paths.
std::wstring Generated(const char* folder, const std::string& name)
{
    const std::string path = std::string("Z:") + XJN_GENERATED_ARTWORK + "/" + folder + name;
    return std::wstring(path.begin(), path.end());
}

// Sizes are at 96 DPI and per frame. A strip stacks its frames vertically, so the button strip's 5
// frames of 21 make 105 rows.
struct BitmapRow
{
    UINT id;
    const char* file;
    int width96, frameHeight96, frames;
};
const BitmapRow kBitmaps[] = {{IDB_POPUP_BACKGROUND, "background.bmp", 242, 274, 1},
                              {IDB_EMBLEM, "emblem.bmp", 127, 150, 1},
                              {IDB_CLOSE_BUTTON_STRIP, "close_strip.bmp", 39, 17, 3},
                              {IDB_BUTTON_STRIP, "button_strip.bmp", 18, 21, 5},
                              {IDB_SEPARATOR, "separator.bmp", 2, 22, 1}};

// A failed read is only an EXPECT, so the picture is still returned and the caller's comparison
// runs and reports its own mismatch.
ArgbPicture Pixels(HBITMAP bitmap)
{
    ArgbPicture picture;
    EXPECT_TRUE(ReadArgbPicture(bitmap, picture));
    return picture;
}

// Loads the generated file as a DIB section so its pixels are read back as the file holds them.
// The ScopedBitmap frees it once the picture is copied out.
ArgbPicture FileBitmap(const char* folder, const char* file)
{
    const ScopedBitmap bitmap(static_cast<HBITMAP>(LoadImageW(nullptr, Generated(folder, file).c_str(), IMAGE_BITMAP, 0,
                                                              0, LR_LOADFROMFILE | LR_CREATEDIBSECTION)));
    EXPECT_TRUE(bitmap) << folder << file;
    return Pixels(bitmap.Get());
}

// The colour image of an icon; with its alpha.
ArgbPicture IconPixels(HICON icon)
{
    // The icon is checked first, so GetIconInfo is not called on null and info stays zeroed.
    // GetIconInfo hands back new colour and mask bitmaps that the caller must delete, so both are
    // wrapped, even though only the colour one is read.
    ICONINFO info{};
    EXPECT_TRUE(icon && GetIconInfo(icon, &info));
    const ScopedBitmap colour(info.hbmColor);
    const ScopedBitmap mask(info.hbmMask);
    return Pixels(colour.Get());
}

// An edge of 0 asks LoadImageW for the image's own size, which the spinner files use. A nonzero
// edge asks for that size from the multi-size info.ico.
ArgbPicture FileIcon(const char* folder, const std::string& file, int edge)
{
    const ScopedIcon icon(static_cast<HICON>(
        LoadImageW(nullptr, Generated(folder, file).c_str(), IMAGE_ICON, edge, edge, LR_LOADFROMFILE)));
    EXPECT_TRUE(icon) << folder << file;
    return IconPixels(icon.Get());
}

// Bitmaps are compared without their fourth byte: the 24-bit ones have none.
void ExpectSameColours(const ArgbPicture& got, const ArgbPicture& want)
{
    // These ASSERTs leave the helper before the loop, which would otherwise index past the shorter
    // pixel vector.
    ASSERT_EQ(got.width, want.width);
    ASSERT_EQ(got.height, want.height);
    int differing = 0;
    // Counts the pixels that differ instead of stopping at the first one, so a failure shows how
    // much of the picture is off.
    for (size_t i = 0; i < got.pixels.size(); ++i)
        differing += (got.pixels[i] & 0x00FFFFFF) != (want.pixels[i] & 0x00FFFFFF);
    EXPECT_EQ(differing, 0);
}

// Frames are zero-padded to two digits, e.g. frame 7 gives "spinner_07.ico".
std::string SpinnerFile(int frame)
{
    char name[32];
    wsprintfA(name, "spinner_%02d.ico", frame);
    return name;
}

// Covers every set and every bitmap. Each loaded bitmap must have its scaled size and match the
// generated file colour for colour.
TEST(Artwork, EachSetsBitmapsAreTheirGeneratedFiles)
{
    for (const SetFolder& set : kSets)
        for (const BitmapRow& row : kBitmaps)
        {
            SCOPED_TRACE(std::to_string(set.dpi) + " DPI, " + row.file);
            const ScopedBitmap bitmap(LoadArtworkBitmap(row.id, set.dpi));
            ASSERT_TRUE(bitmap);
            const ArgbPicture got = Pixels(bitmap.Get());
            EXPECT_EQ(got.width, ArtworkEdge(row.width96, set.dpi));
            // The expected height is frames times the scaled frame height, not the scaled total
            // height, so each frame is rounded on its own.
            EXPECT_EQ(got.height, row.frames * ArtworkEdge(row.frameHeight96, set.dpi));
            ExpectSameColours(got, FileBitmap(set.folder, row.file));
        }
}

TEST(Artwork, EachSetsIconsAreTheirGeneratedFiles)
{
    for (const SetFolder& set : kSets)
    {
        SCOPED_TRACE(std::to_string(set.dpi) + " DPI");
        // The spinner frames load at their own size (0) and are compared whole, alpha included,
        // unlike the bitmaps.
        for (int frame = 0; frame < IDI_COUNTDOWN_FRAMES; ++frame)
        {
            SCOPED_TRACE(frame);
            const ScopedIcon icon(LoadArtworkIcon(IDI_COUNTDOWN_FIRST + frame, 0, set.dpi));
            const ArgbPicture got = IconPixels(icon.Get());
            EXPECT_EQ(got.width, ArtworkEdge(85, set.dpi));
            EXPECT_EQ(got.height, ArtworkEdge(84, set.dpi));
            EXPECT_EQ(got.pixels, FileIcon(set.folder, SpinnerFile(frame), 0).pixels);
        }
        // Both info ids are checked against the same info.ico, at both standard sizes.
        for (UINT id : {IDI_INFO, IDI_INFO_SMALL})
            for (int size96 : {16, 32})
            {
                SCOPED_TRACE(std::to_string(id) + " at " + std::to_string(size96));
                const int edge = ArtworkEdge(size96, set.dpi);  // 16/32 -> 20/40, 24/48, 28/56, 32/64
                const ScopedIcon icon(LoadArtworkIcon(id, size96, set.dpi));
                const ArgbPicture got = IconPixels(icon.Get());
                EXPECT_EQ(got.width, edge);
                EXPECT_EQ(got.height, edge);
                EXPECT_EQ(got.pixels, FileIcon(set.folder, "info.ico", edge).pixels);
            }
    }
}

// DPIs with no set of their own: one below 96, some between the sets, and some above 192 up to
// 480. BadRequestsGiveNull shows that 481 is already refused.
constexpr UINT kUnsetDpis[] = {72, 110, 132, 150, 180, 200, 240, 288, 480};

TEST(Artwork, OtherScalesResampleTheNextLargerSetFrameByFrame)
{
    for (UINT dpi : kUnsetDpis)
        for (const BitmapRow& row : kBitmaps)
        {
            SCOPED_TRACE(std::to_string(dpi) + " DPI, " + row.file);
            const ScopedBitmap bitmap(LoadArtworkBitmap(row.id, dpi));
            ASSERT_TRUE(bitmap);
            const int width = ArtworkEdge(row.width96, dpi), frameHeight = ArtworkEdge(row.frameHeight96, dpi);
            // The expected picture is the chosen set's file, resampled frame by frame to the
            // scaled size with the keyed kind, which keeps the colour key.
            ExpectSameColours(Pixels(bitmap.Get()), ResampleFrames(FileBitmap(FolderOf(dpi), row.file), row.frames,
                                                                   width, frameHeight, ResampleKind::Keyed));
        }
}

TEST(Artwork, OtherScalesResampleTheNextLargerSetsIcons)
{
    for (UINT dpi : kUnsetDpis)
    {
        SCOPED_TRACE(std::to_string(dpi) + " DPI");
        ArtworkChoice choice;
        ASSERT_TRUE(ChooseArtworkSet(dpi, choice));
        // Used to pick from info.ico the image the chosen set holds for this size before it is
        // resampled. For example, 16 at 110 DPI starts from the 120 set's 20-pixel image.
        const UINT setDpi = kArtworkSetDpis[choice.set];
        // Frame 7 stands in for all the spinner frames here. Icons use the alpha kind of
        // resampling, not the keyed one.
        const ScopedIcon spinner(LoadArtworkIcon(IDI_COUNTDOWN_FIRST + 7, 0, dpi));
        EXPECT_EQ(IconPixels(spinner.Get()).pixels,
                  ResampleFrames(FileIcon(FolderOf(dpi), SpinnerFile(7), 0), 1, ArtworkEdge(85, dpi),
                                 ArtworkEdge(84, dpi), ResampleKind::Alpha).pixels);
        for (int size96 : {16, 32})
        {
            const ScopedIcon info(LoadArtworkIcon(IDI_INFO_SMALL, size96, dpi));
            const int edge = ArtworkEdge(size96, dpi);
            EXPECT_EQ(IconPixels(info.Get()).pixels,
                      ResampleFrames(FileIcon(FolderOf(dpi), "info.ico", ArtworkEdge(size96, setDpi)), 1, edge, edge,
                                     ResampleKind::Alpha).pixels)
                << size96;
        }
    }
}

// The button strips' frames are cut at their corners by the colour key at every scale, and
// only there: exactly magenta, not a blend of it.
TEST(Artwork, ButtonFramesKeepTheirKeyedCornersAtEveryScale)
{
    // Mixes the DPIs of built sets with unset ones, from 96 up to the 480 limit.
    for (UINT dpi : {96u, 110u, 120u, 144u, 168u, 192u, 200u, 288u, 480u})
        for (const BitmapRow& row : kBitmaps)
        {
            // Single-frame bitmaps have no keyed corners and are skipped.
            if (row.frames == 1)
                continue;
            SCOPED_TRACE(std::to_string(dpi) + " DPI, " + row.file);
            const ScopedBitmap bitmap(LoadArtworkBitmap(row.id, dpi));
            const ArgbPicture strip = Pixels(bitmap.Get());
            const int width = strip.width, height = strip.height / row.frames;
            // Reads row by row and drops the fourth byte, because 24-bit sources have none.
            auto at = [&](int x, int y) { return strip.pixels[static_cast<size_t>(y) * width + x] & 0x00FFFFFF; };
            for (int f = 0; f < row.frames; ++f)
            {
                const int top = f * height, bottom = top + height - 1;
                for (POINT corner : {POINT{0, top}, POINT{width - 1, top}, POINT{0, bottom}, POINT{width - 1, bottom}})
                    EXPECT_EQ(at(corner.x, corner.y), kArtworkKey) << "frame " << f << " " << corner.x << "," << corner.y;
                // The centre, the middle of the top edge and the middle of the left edge must not
                // be key, so after resampling the key stays in the corners and does not run along
                // the edges.
                EXPECT_NE(at(width / 2, top + height / 2), kArtworkKey) << "frame " << f;
                EXPECT_NE(at(width / 2, top), kArtworkKey) << "frame " << f << ": the top edge belongs to the button";
                EXPECT_NE(at(0, top + height / 2), kArtworkKey) << "frame " << f << ": the left edge too";
            }
        }
}

TEST(Artwork, BadRequestsGiveNull)
{
    struct Case
    {
        const char* name;
        UINT id;
        int size96;
        UINT dpi;
    };
    // size96 is not used for bitmaps. A scaled set's resources sit IDR_ARTWORK_SET_STEP ids above
    // the 96 DPI ones, and asking for such an id directly gives null.
    const Case bitmaps[] = {
        {"unknown id", 9999, 0, 96},
        {"id 0", 0, 0, 96},
        {"an icon's id", IDI_INFO, 0, 96},
        {"a scaled set's own id", IDB_POPUP_BACKGROUND + IDR_ARTWORK_SET_STEP, 0, 120},
        {"DPI 0", IDB_BUTTON_STRIP, 0, 0},
        {"beyond 500 %", IDB_BUTTON_STRIP, 0, 481},
        {"huge DPI", IDB_POPUP_BACKGROUND, 0, 0xFFFFFFFF},
    };
    for (const Case& c : bitmaps)
        EXPECT_EQ(LoadArtworkBitmap(c.id, c.dpi), nullptr) << c.name;
    // IDI_INFO plus four steps is the 192 set's own id. A size of 0 is accepted only where an icon
    // has its own size, yet it still gives null at DPI 0.
    const Case icons[] = {
        {"unknown id", 9999, 16, 96},
        {"a bitmap's id", IDB_BUTTON_STRIP, 16, 96},
        {"a scaled set's own id", IDI_INFO + 4 * IDR_ARTWORK_SET_STEP, 16, 192},
        {"negative size", IDI_INFO, -16, 96},
        {"DPI 0", IDI_INFO, 16, 0},
        {"DPI 0, own size", IDI_COUNTDOWN_FIRST, 0, 0},
        {"beyond 500 %", IDI_INFO, 16, 1000},
    };
    for (const Case& c : icons)
        EXPECT_EQ(LoadArtworkIcon(c.id, c.size96, c.dpi), nullptr) << c.name;
}

} // namespace
