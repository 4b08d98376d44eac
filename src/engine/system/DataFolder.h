#pragma once

#include <string>
#include <string_view>

namespace lumen {

/// The folder that holds everything a player keeps. One running copy holds it at a time.
class DataFolder {
public:
    /// Makes and locks the folder. Throws a line for the player when it cannot be written or is held.
    explicit DataFolder(const std::string& folder);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    /// The folder of that name in the user's XDG data folder.
    static std::string OfUser(std::string_view name);

    const std::string& Path() const { return path; }

private:
    std::string path;
    int lock = -1;
};

/// The full path of a file or folder in the data folder.
std::string DataPath(std::string_view name);

/// A fresh folder that is removed, with all that is in it, when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return path; }

private:
    std::string path;
};

}  // namespace lumen
