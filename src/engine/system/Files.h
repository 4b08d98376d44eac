#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumen {

// Each of these refuses a path that holds a control character, a NUL above all, and touches nothing: the
// refusal is logged with the path written out safely.

bool FileExists(const std::string& path);

/// The file's bytes, or none when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

/// The one way files are written: to a temporary file, flushed to disk, then renamed, so the path holds
/// the old bytes or the new and never a part. Makes the folders above it. A failure is logged and
/// leaves the old file as it was. What is at the path and not a file, as a device or a folder, is left alone.
bool ReplaceFile(const std::string& path, std::string_view bytes);
/// The same, for a caller that reports a failure itself: it is not logged, and its message is returned. None
/// when the file was written.
std::optional<std::string> TryReplaceFile(const std::string& path, std::string_view bytes);

/// Renames an unreadable file to a name that is not taken, so that nothing overwrites it.
bool SetFileAside(const std::string& path);

bool RemoveFile(const std::string& path);

/// The names of the files directly in a folder, sorted; none when there is no such folder.
std::vector<std::string> ListFiles(const std::string& folder);

}  // namespace lumen
