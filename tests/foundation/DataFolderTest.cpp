/*
 * Checks that replacing a file leaves pipes and folders alone, and that the game still starts when
 * one of its files is damaged. The second test plays a while to fill the data folder, takes a copy
 * of it, and then goes through the files one by one: restore the copy, damage one file, start, and
 * play as far as the lobby.
 */
#include <filesystem>
#include <random>

#include <sys/stat.h>

#include "engine/system/Files.h"
#include "support/GameTest.h"

namespace lumen {
namespace {

namespace fs = std::filesystem;

/// What a data folder holds: its files' bytes, and the links that stand for bundles installed with the game.
struct Contents {
    std::map<std::string, std::string> files;
    std::map<std::string, fs::path> links;
};

class DataFolder : public GameTest {
protected:
    Contents Take() const {
        Contents contents;
        for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
            // Names are relative to the folder, so that Restore can rebuild the same layout from
            // them.
            const std::string name = entry.path().lexically_relative(folder.Path());
            // Links are tested first because is_regular_file follows them: a link to a file would
            // otherwise be kept as a copy of its bytes.
            if (entry.is_symlink()) {
                contents.links[name] = fs::read_symlink(entry.path());
            } else if (entry.is_regular_file() && name != ".lock") {
                contents.files[name] = ReadFile(entry.path()).value_or("");
            }
        }
        return contents;
    }

    void Restore(const Contents& contents) const {
        for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove_all(entry.path());
        for (const auto& [name, bytes] : contents.files) {
            fs::create_directories(fs::path(PathOf(name)).parent_path());
            ReplaceFile(PathOf(name), bytes);
        }
        for (const auto& [name, target] : contents.links) {
            fs::create_directories(fs::path(PathOf(name)).parent_path());
            fs::create_symlink(target, PathOf(name));
        }
    }
};

// A file is written by renaming a new one into its place, which must never take the place of anything else.
TEST_F(DataFolder, OnlyAFileIsReplaced) {
    const std::string file = PathOf("plain"), pipe = PathOf("pipe"), folderPath = PathOf("folder");
    ASSERT_TRUE(ReplaceFile(file, "old"));
    // A rename would silently take the place of a pipe, so ReplaceFile has to refuse one itself.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    fs::create_directory(folderPath);

    EXPECT_TRUE(ReplaceFile(file, "new"));
    EXPECT_EQ(ReadFile(file), "new");
    for (const std::string& other : {pipe, folderPath}) EXPECT_FALSE(ReplaceFile(other, "bytes")) << other;
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_TRUE(fs::is_directory(folderPath));
}

TEST_F(DataFolder, EachFileCutShortOrFilledWithNoiseStillLetsTheGameStart) {
    Start({"--progress", "1_25"});
    Play("tap OnClickSplashPlayBtn\nready\ndismiss\nwait 3\nlevel\nautoplay\nmonkey 40\nwait 5");
    // The game is ended first, so that it does not change the files while they are copied.
    driver->Quit();
    const Contents kept = Take();
    ASSERT_TRUE(kept.files.contains("data.dat") && kept.files.contains("GameEvent/Quests/Win_levels.quest"));

    // The fixed seed and the sorted map make the noise the same from run to run, so a failure can
    // be repeated.
    std::mt19937 noise(7);
    for (const auto& [name, bytes] : kept.files) {
        // Sixteen bytes more than the file held, so that even an empty file gets some noise.
        std::string noisy(bytes.size() + 16, '\0');
        for (char& byte : noisy) byte = static_cast<char>(noise());
        for (const std::string& damaged : {bytes.substr(0, bytes.size() / 2), noisy}) {
            SCOPED_TRACE(name + (damaged == noisy ? " filled with noise" : " cut short"));
            // Everything is put back each time, so a failure points to the one file named in the
            // trace.
            Restore(kept);
            ReplaceFile(PathOf(name), damaged);
            Start();
            EXPECT_NO_THROW(Play("tap OnClickSplashPlayBtn\nready\ndismiss\nuntil LobbyState"));
        }
    }
}

}  // namespace
}  // namespace lumen
