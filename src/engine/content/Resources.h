#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace lumen {

/// The read-only files of the game: the baked content, and the bundles mounted over it.
class Resources {
public:
    /// Throws a line for the player when the folder is not there. Empty means the program's own.
    explicit Resources(const std::string& folder);
    ~Resources();
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    /// The baked content that was built or installed with the running program.
    static std::string DefaultFolder();

    /// Adds the files of a zip archive or folder. False, and logged, when it cannot be read.
    bool Mount(const std::string& archive);
    /// Lays a file over the others for the rest of the run.
    void Overlay(const std::string& path, std::string bytes) { overlays[path] = std::move(bytes); }

    bool Exists(const std::string& path) const;
    std::optional<std::string> Read(const std::string& path) const;
    /// The names of the files with that extension in a folder and below it, without the folder and the
    /// extension, sorted.
    std::vector<std::string> List(const std::string& folder, const std::string& extension) const;

private:
    std::map<std::string, std::string> overlays;
};

/// The text resource of that name: content/data/NAME.json or .txt.
std::optional<std::string> LoadTextResource(const std::string& name);
/// The names of the JSON resources in content/data/FOLDER.
std::vector<std::string> ListTextResources(const std::string& folder);

}  // namespace lumen
