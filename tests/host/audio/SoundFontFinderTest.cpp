/*
 * Runs a table of cases through SoundFontFinder::Find, each pairing the text of an environment
 * variable with a vector of known paths and the path expected back. Two files are written to a
 * temporary folder first, and the cases mix their names with names that were not written, so what
 * exists on disk decides each result.
 */
#include "host/audio/SoundFontFinder.h"
#include "host/ui/TempAssets.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(SoundFontFinderTest, TheEnvironmentListWinsThenTheKnownPaths) {
    testing_assets::TempAssets files;
    files.Write("env.sf2", "x");
    files.Write("known.sf2", "x");
    const std::string env = (files.Root() / "env.sf2").string();
    const std::string missing = (files.Root() / "missing.sf2").string();
    const std::filesystem::path known = files.Root() / "known.sf2";
    // The missing file comes first, so Find has to step over it to reach known.sf2.
    const std::vector<std::filesystem::path> knownList = {files.Root() / "gone.sf2", known};

    struct Case {
        const char* what;
        std::string envValue;
        std::vector<std::filesystem::path> known;
        std::filesystem::path found;
    };
    const std::vector<Case> cases = {
        {"the variable's file", env, knownList, env},
        {"a list split by ':' skips what is missing", missing + ":" + env, knownList, env},
        {"a list split by ';'", missing + ";" + env, knownList, env},
        {"a variable naming nothing that exists falls back", missing, knownList, known},
        {"no variable: the first known path that exists", "", knownList, known},
        {"a folder is no sound font", files.Root().string(), {}, {}},
        {"nothing anywhere", "", {files.Root() / "gone.sf2"}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(SoundFontFinder::Find(c.envValue, c.known), c.found) << c.what;
}

}  // namespace
}  // namespace host
