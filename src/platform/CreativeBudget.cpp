#include "platform/CreativeBudget.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/system/Files.h"

namespace lumen {
namespace fs = std::filesystem;

namespace {

constexpr uintmax_t megabyte = uintmax_t{1} << 20;

/// What is not a file, as a pipe planted in a creative's place, takes no room.
uintmax_t SizeOf(const std::string& path) {
    return FileSize(path).value_or(0);
}

/// What the disk under the folder has free; none known counts as plenty, so a disk that cannot tell stops no
/// creative by itself.
uintmax_t FreeBytes(fs::path folder) {
    std::error_code error;
    while (!folder.empty() && !fs::exists(folder, error)) folder = folder.parent_path();
    const fs::space_info space = fs::space(folder.empty() ? "." : folder, error);
    return error ? UINTMAX_MAX : space.available;
}

}  // namespace

bool CreativeBudget::HasRoom(const std::string& folder, const std::vector<std::string>& held,
                             const std::string& name, uintmax_t bytes, size_t mostFiles) {
    size_t count = 1;
    uintmax_t total = bytes;
    for (const std::string& other : held) {
        if (other == name) continue;
        ++count;
        total += SizeOf(folder + "/" + other);
    }
    if (count > mostFiles || total > mostBytes) return false;
    const uintmax_t free = FreeBytes(folder);
    return free >= diskReserve && free - diskReserve >= bytes;
}

bool CreativeBudget::IsOverfull(const std::string& folder, const std::vector<std::string>& held) {
    uintmax_t total = 0;
    for (const std::string& file : held) total += SizeOf(folder + "/" + file);
    return total > mostBytes || FreeBytes(folder) < diskReserve;
}

void CreativeBudget::LogSkipped(const std::string& which, size_t mostFiles) {
    Log::Warning(
        "{} not kept: creatives may be {} files and {} MB in all, and must leave {} MB free on the disk",
        which, mostFiles, mostBytes / megabyte, diskReserve / megabyte);
}

}  // namespace lumen
