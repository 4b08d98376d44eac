#include "engine/system/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace lumen {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view temporarySuffix = ".writing";

bool WriteAndFlush(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return fsync(file) == 0;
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

}  // namespace

bool FileExists(const std::string& path) {
    return !IsRefused(path, "look for") && access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> ReadFile(const std::string& path) {
    if (IsRefused(path, "read")) return {};
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return {};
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

std::optional<std::string> TryReplaceFile(const std::string& path, std::string_view bytes) {
    if (auto refusal = RefusalOf(path, "write")) return refusal;
    // The rename would put a file in the place of a device, a pipe or a folder, as of "/dev/null".
    if (struct stat existing{}; stat(path.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
        return fmt::format("Could not write {}: it is not a file", path);
    }
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);

    const std::string temporary = path + std::string(temporarySuffix);
    const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    bool written = file >= 0 && WriteAndFlush(file, bytes);
    if (file >= 0) written = close(file) == 0 && written;
    if (written && rename(temporary.c_str(), path.c_str()) == 0) return {};

    std::string failure = fmt::format("Could not write {}: {}", path, std::strerror(errno));
    unlink(temporary.c_str());
    return failure;
}

bool ReplaceFile(const std::string& path, std::string_view bytes) {
    const auto failure = TryReplaceFile(path, bytes);
    if (failure) Log::Error("{}", *failure);
    return !failure;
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
    return !IsRefused(path, "remove") && unlink(path.c_str()) == 0;
}

std::vector<std::string> ListFiles(const std::string& folder) {
    std::vector<std::string> names;
    if (IsRefused(folder, "list")) return names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error) && entry.path().extension() != temporarySuffix) {
            names.push_back(entry.path().filename());
        }
    }
    std::ranges::sort(names);
    return names;
}

}  // namespace lumen
