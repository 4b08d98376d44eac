/*
 * Settles where the player's files live and holds that folder under a file lock from construction
 * to destruction. Paths inside it are built from the shared DataFolder, so that one must exist
 * first.
 */
#include "engine/system/DataFolder.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/Application.h"

namespace lumen {

namespace fs = std::filesystem;

DataFolder::DataFolder(const std::string& folder) : path(fs::absolute(folder)) {
    std::error_code error;
    fs::create_directories(path, error);
    // A data folder that the player keeps behind a link is taken where it really is, once: the file layer
    // then refuses only the links that turn up inside it.
    if (!error) path = fs::canonical(path, error).string();
    if (!error && access(path.c_str(), W_OK) == 0) {
        // Close-on-exec keeps a program started from here from inheriting the descriptor, and the
        // lock with it. The handle stays -1 if an earlier step failed, so one check below covers
        // them all.
        lock = open((path + "/.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    }
    if (lock < 0) {
        throw std::runtime_error(fmt::format("Cannot write to the data folder {}: {}", path,
                                             error ? error.message() : std::strerror(errno)));
    }
    if (flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // A constructor that throws gets no destructor call, so the handle is closed by hand.
        close(lock);
        throw std::runtime_error(fmt::format("Another running copy is using the data folder {}", path));
    }
}

DataFolder::~DataFolder() {
    close(lock);
}

std::string DataFolder::OfUser(std::string_view name) {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / name;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share" / name;
}

std::string DataPath(std::string_view name) {
    // "/a.txt" and "a.txt" give the same path; an empty name gives the folder with a slash at its
    // end.
    if (name.starts_with('/')) name.remove_prefix(1);
    return fmt::format("{}/{}", Use<DataFolder>().Path(), name);
}

TemporaryFolder::TemporaryFolder() : path(fs::temp_directory_path() / "lumenstay-XXXXXX") {
    // The chosen name is written over the X's in place.
    if (!mkdtemp(path.data())) throw std::runtime_error("Cannot make a temporary folder");
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

}  // namespace lumen
