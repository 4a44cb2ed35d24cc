// Replays every seed and every kept finding of the fuzz targets under the sanitizers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "FuzzTargets.h"

namespace {

using Target = void (*)(const std::uint8_t*, std::size_t);

// The language targets' seeds include the shipped language files, read where they are kept.
void Replay(const char* name, Target target, bool shippedLanguages = false)
{
    // Counting the replayed inputs makes a target with no inputs fail instead of passing without
    // testing anything.
    size_t replayed = 0;
    std::vector<std::filesystem::path> folders;
    // Each target has a corpus folder and a regressions folder, both named after it.
    for (const char* kind : {"corpus", "regressions"})
        folders.push_back(std::filesystem::path(XJN_FUZZ_CORPORA) / kind / name);
    const std::filesystem::path shipped = XJN_LANGUAGE_FILES;
    if (shippedLanguages)
        folders.push_back(shipped);
    for (const std::filesystem::path& folder : folders)
    {
        // A missing folder is skipped. The check at the end fails only if no folder yields any
        // input.
        if (!std::filesystem::is_directory(folder))
            continue;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
        {
            // In the shipped folder, only files with the .lng extension are used as inputs.
            if (folder == shipped && entry.path().extension() != ".lng")
                continue;
            std::ifstream file(entry.path(), std::ios::binary);
            // The whole file is read as raw bytes. A file that cannot be read is passed to the
            // target as empty input.
            const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
            // The trace adds the file's path to any failure raised while the target runs.
            SCOPED_TRACE(entry.path().string());
            target(bytes.data(), bytes.size());
            ++replayed;
        }
    }
    EXPECT_GT(replayed, 0u) << name << ": no seed";
}

} // namespace

TEST(FuzzRegressions, LanguageText) { Replay("LanguageText", FuzzLanguageText, true); }
TEST(FuzzRegressions, LanguageFileCheck) { Replay("LanguageFileCheck", FuzzLanguageFileCheck, true); }
TEST(FuzzRegressions, DialogTemplate) { Replay("DialogTemplate", FuzzDialogTemplate); }
TEST(FuzzRegressions, StoredTaskbarSettings) { Replay("StoredTaskbarSettings", FuzzStoredTaskbarSettings); }
TEST(FuzzRegressions, KeyRuns) { Replay("KeyRuns", FuzzKeyRuns); }
TEST(FuzzRegressions, PathText) { Replay("PathText", FuzzPathText); }
