/*
 * Serves the game's files by path from PhysicsFS, with in-memory overlays that win over a mounted
 * file of the same path. The constructor starts PhysicsFS and mounts the root folder, `Mount` adds
 * more, and the destructor shuts it down. PhysicsFS keeps one state for the whole process, so only
 * one `Resources` may live at a time. The free functions at the end go through the instance that
 * `Use` gives and stay below `data/`.
 */
#include "engine/content/Resources.h"

#include <filesystem>
#include <set>

#include <physfs.h>

#include "engine/Application.h"
#include "engine/core/Log.h"

namespace lumen {
namespace {

void CollectFiles(const std::string& folder, std::set<std::string>& paths) {
    const std::unique_ptr<char*, decltype(&PHYSFS_freeList)> names(PHYSFS_enumerateFiles(folder.c_str()),
                                                                   &PHYSFS_freeList);
    for (char** name = names.get(); name && *name; ++name) {
        const std::string path = folder + "/" + *name;
        PHYSFS_Stat facts{};
        if (PHYSFS_stat(path.c_str(), &facts) && facts.filetype == PHYSFS_FILETYPE_DIRECTORY) {
            CollectFiles(path, paths);
        } else {
            paths.insert(path);
        }
    }
}

}  // namespace

Resources::Resources(const std::string& folder) {
    const std::string root = folder.empty() ? DefaultFolder() : folder;
    if (!PHYSFS_init(nullptr) || !PHYSFS_mount(root.c_str(), nullptr, 1)) {
        // The destructor does not run when the constructor throws, so a failed mount has to shut
        // PhysicsFS down here.
        PHYSFS_deinit();
        throw std::runtime_error("Cannot find the game's content in " + root);
    }
}

Resources::~Resources() {
    PHYSFS_deinit();
}

std::string Resources::DefaultFolder() {
    // A program at `/opt/game/bin/run` gives the prefix `/opt/game`.
    const auto prefix = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    return std::filesystem::exists(prefix / "assets") ? prefix / "assets" : prefix / "share/lumenstay/assets";
}

bool Resources::Mount(const std::string& archive) {
    if (PHYSFS_mount(archive.c_str(), nullptr, 1)) return true;
    Log::Error("Could not open {}: {}", archive, PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode()));
    return false;
}

bool Resources::Exists(const std::string& path) const {
    return overlays.contains(path) || PHYSFS_exists(path.c_str());
}

std::optional<std::string> Resources::Read(const std::string& path) const {
    if (const auto found = overlays.find(path); found != overlays.end()) return found->second;
    const std::unique_ptr<PHYSFS_File, decltype(&PHYSFS_close)> file(PHYSFS_openRead(path.c_str()),
                                                                     &PHYSFS_close);
    // -1 also stands for a file that did not open, so the test below refuses both cases.
    const PHYSFS_sint64 length = file ? PHYSFS_fileLength(file.get()) : -1;
    PHYSFS_Stat facts{};
    if (length < 0 || !PHYSFS_stat(path.c_str(), &facts) || facts.filetype != PHYSFS_FILETYPE_REGULAR)
        return {};
    std::string bytes(length, '\0');
    if (PHYSFS_readBytes(file.get(), bytes.data(), length) != length) return {};
    return bytes;
}

std::vector<std::string> Resources::List(const std::string& folder, const std::string& extension) const {
    std::set<std::string> paths;
    CollectFiles(folder, paths);
    // Overlays of other folders go in too and are filtered out below; the set lists a path once
    // even if it is also mounted.
    for (const auto& overlay : overlays) paths.insert(overlay.first);

    std::vector<std::string> names;
    for (const std::string& path : paths) {
        if (path.starts_with(folder + "/") && path.ends_with(extension)) {
            // With folder `data/clips` and extension `.json`, `data/clips/walk/slow.json` has 25
            // characters, and 25 - 10 - 1 - 5 leaves the 9 of `walk/slow`.
            names.push_back(
                path.substr(folder.size() + 1, path.size() - folder.size() - 1 - extension.size()));
        }
    }
    return names;
}

std::optional<std::string> LoadTextResource(const std::string& name) {
    auto text = Use<Resources>().Read("data/" + name + ".json");
    // An empty `.json` still counts as found and hides the `.txt`.
    return text ? text : Use<Resources>().Read("data/" + name + ".txt");
}

std::vector<std::string> ListTextResources(const std::string& folder) {
    return Use<Resources>().List("data/" + folder, ".json");
}

}  // namespace lumen
