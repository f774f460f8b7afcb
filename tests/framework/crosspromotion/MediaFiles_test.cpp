/*
 * Checks the two path rules of MediaFiles without a server or an engine. FileIn joins a folder and
 * a name, or gives nothing when the name could lead elsewhere or is not a plain file name.
 * IsInside tells whether a whole path ends up below a root, and is tried on real folders because a
 * link can only be followed on disk.
 */
#include "framework/crosspromotion/MediaFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
using Halvorn::Core::CrossPromotion::MediaFiles;
namespace fs = std::filesystem;

TEST(MediaFilesTest, NamesBecomeFilesOnlyDirectlyInsideTheirFolder) {
    const fs::path folder = "/data/icons";
    EXPECT_EQ(MediaFiles::FileIn(folder, "game.png"), folder / "game.png");
    EXPECT_EQ(MediaFiles::FileIn(folder, "Space Game 2.mp4"), folder / "Space Game 2.mp4");
    // Leading dots are fine as long as the whole name is not "." or "..".
    EXPECT_EQ(MediaFiles::FileIn(folder, "..hidden.png"), folder / "..hidden.png");
    // The explicit length of 7 keeps the zero byte and what follows it in the string; without it
    // the name would be just "a".
    const std::string hostile[] = {"",
                                   ".",
                                   "..",
                                   "../prefs.sqlite3",
                                   "a/../../b",
                                   "/etc/passwd",
                                   "sub/dir.png",
                                   "..\\..\\win.png",
                                   std::string("a\0b.png", 7),
                                   "line\nbreak.png",
                                   "tab\t.png",
                                   "del\x7f.png",
                                   std::string(300, 'a')};
    for (const std::string& name : hostile) EXPECT_FALSE(MediaFiles::FileIn(folder, name)) << name;
}

TEST(MediaFilesTest, InsideMeansBelowTheRootAfterResolving) {
    const fs::path root = fs::temp_directory_path() / "gobble_cp_inside";
    fs::create_directories(root / "icons");
    // The sibling's path begins with the root's own text, so comparing plain string prefixes would
    // wrongly accept it.
    fs::create_directories(root.string() + "-sibling");
    EXPECT_TRUE(MediaFiles::IsInside(root, root / "icons" / "a.png"));
    // Neither a trailing slash on the root nor a file that does not exist changes the answer.
    EXPECT_TRUE(MediaFiles::IsInside(root.string() + "/", root / "movie" / "b.mp4"));
    EXPECT_FALSE(MediaFiles::IsInside(root, root));
    EXPECT_FALSE(MediaFiles::IsInside(root, root / ".." / "elsewhere"));
    EXPECT_FALSE(MediaFiles::IsInside(root, root / "icons" / ".." / ".."));
    EXPECT_FALSE(MediaFiles::IsInside(root, root.string() + "-sibling/x"));
    EXPECT_FALSE(MediaFiles::IsInside(root, "/etc/passwd"));
    // A link inside pointing out is outside.
    fs::create_directory_symlink("/etc", root / "link");
    EXPECT_FALSE(MediaFiles::IsInside(root, root / "link" / "passwd"));
    fs::remove_all(root);
    fs::remove_all(root.string() + "-sibling");
}
}  // namespace
