#include "engine/system/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace lumen {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view temporarySuffix = ".writing";

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

bool IsFile(int file) {
    struct stat facts {};
    return fstat(file, &facts) == 0 && S_ISREG(facts.st_mode);
}

/// What a failed call of the system says, where "too many levels of links" means the one link that no-follow
/// refused.
std::string FailureOf(int error) {
    return error == ELOOP ? "it is a link" : std::strerror(error);
}

/// The system would end a path at a NUL and take the rest for another file, and no other control character
/// belongs in a name: such a path is refused whole, and named in the log with those characters written out.
std::optional<std::string> RefusalOf(const std::string& path, std::string_view doing) {
    if (!HasControlCharacter(path)) return {};
    return fmt::format("Refused to {} \"{}\": the path holds a control character", doing,
                       EscapeControls(path));
}

bool IsRefused(const std::string& path, std::string_view doing) {
    const auto refusal = RefusalOf(path, doing);
    if (refusal) Log::Error("{}", *refusal);
    return refusal.has_value();
}

/// The open folder, or -1 with errno set. A folder that is a link is refused and logged: a link planted in
/// the data folder would lead a clean-up to the files of another.
int OpenFolder(const fs::path& folder, std::string_view doing) {
    const std::string name = folder.empty() ? "." : folder.string();
    const int handle = open(name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    const int error = errno;
    if (struct stat facts{}; handle < 0 && lstat(name.c_str(), &facts) == 0 && S_ISLNK(facts.st_mode)) {
        Log::Error("Refused to {} \"{}\": it is a link", doing, name);
    }
    errno = error;
    return handle;
}

}  // namespace

bool FileExists(const std::string& path) {
    return !IsRefused(path, "look for") && access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> ReadFile(const std::string& path) {
    if (IsRefused(path, "read")) return {};
    // Opening a pipe would wait for a writer, and a device may never end.
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0) return {};
    if (!IsFile(file)) {
        close(file);
        return {};
    }
    std::string bytes;
    char block[1 << 16];
    ssize_t count = 0;
    while ((count = read(file, block, sizeof block)) > 0 || (count < 0 && errno == EINTR)) {
        if (count > 0) bytes.append(block, count);
    }
    close(file);
    if (count < 0) return {};
    return bytes;
}

std::optional<uint64_t> FileSize(const std::string& path) {
    if (IsRefused(path, "measure")) return {};
    struct stat facts {};
    if (stat(path.c_str(), &facts) != 0 || !S_ISREG(facts.st_mode)) return {};
    return facts.st_size;
}

std::optional<std::string> TryReplaceFile(const std::string& path, std::string_view bytes) {
    if (auto refusal = RefusalOf(path, "write")) return refusal;
    // The rename would put a file in the place of a device, a pipe or a folder, as of "/dev/null".
    if (struct stat existing{}; stat(path.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
        return fmt::format("Could not write {}: it is not a file", path);
    }
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);

    // One left by a crash, or a link planted in its place, would be written through: it goes, and the file
    // is made new.
    const std::string temporary = path + std::string(temporarySuffix);
    unlink(temporary.c_str());
    const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    bool written = file >= 0 && WriteAll(file, bytes) && fsync(file) == 0;
    if (file >= 0) written = close(file) == 0 && written;
    if (written && rename(temporary.c_str(), path.c_str()) == 0) return {};

    std::string failure = fmt::format("Could not write {}: {}", path, FailureOf(errno));
    unlink(temporary.c_str());
    return failure;
}

bool ReplaceFile(const std::string& path, std::string_view bytes) {
    const auto failure = TryReplaceFile(path, bytes);
    if (failure) Log::Error("{}", *failure);
    return !failure;
}

std::optional<std::string> TryAppendFile(const std::string& path, std::string_view bytes) {
    if (auto refusal = RefusalOf(path, "write")) return refusal;
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);
    // A pipe with no reader refuses at once, instead of holding the frame.
    const int file =
        open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (file < 0) return fmt::format("Could not write {}: {}", path, FailureOf(errno));
    std::optional<std::string> failure;
    if (!IsFile(file)) {
        failure = fmt::format("Could not write {}: it is not a file", path);
    } else if (!WriteAll(file, bytes)) {
        failure = fmt::format("Could not write {}: {}", path, std::strerror(errno));
    }
    if (close(file) != 0 && !failure)
        failure = fmt::format("Could not write {}: {}", path, std::strerror(errno));
    return failure;
}

bool SetFileAside(const std::string& path) {
    if (IsRefused(path, "set aside")) return false;
    std::string aside = path + ".unreadable";
    for (int number = 2; FileExists(aside); ++number) aside = fmt::format("{}.unreadable{}", path, number);
    if (rename(path.c_str(), aside.c_str()) != 0) {
        Log::Error("Could not set {} aside: {}", path, std::strerror(errno));
        return false;
    }
    Log::Warning("Could not read {}; it is kept as {}", path, aside);
    return true;
}

bool RemoveFile(const std::string& path) {
    if (IsRefused(path, "remove")) return false;
    const fs::path file(path);
    const int folder = OpenFolder(file.parent_path(), "remove from");
    if (folder < 0) return false;
    // A link is removed itself; what it leads to is left alone.
    const bool isRemoved = unlinkat(folder, file.filename().c_str(), 0) == 0;
    const int error = errno;
    close(folder);
    errno = error;
    return isRemoved;
}

std::vector<std::string> ListFiles(const std::string& folder) {
    std::vector<std::string> names;
    if (IsRefused(folder, "list")) return names;
    const int handle = OpenFolder(folder, "list");
    if (handle < 0) return names;
    DIR* entries = fdopendir(handle);
    if (!entries) {
        close(handle);
        return names;
    }
    while (const dirent* entry = readdir(entries)) {
        struct stat facts {};
        const std::string name = entry->d_name;
        if (fstatat(handle, name.c_str(), &facts, 0) == 0 && S_ISREG(facts.st_mode) &&
            fs::path(name).extension() != temporarySuffix)
            names.push_back(name);
    }
    closedir(entries);
    std::ranges::sort(names);
    return names;
}

}  // namespace lumen
