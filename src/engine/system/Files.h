#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumen {

// Each of these refuses a path that holds a control character, a NUL above all, and touches nothing: the
// refusal is logged with the path written out safely. None of them opens what is not a file, as a pipe or a
// device, and none waits on one.

bool FileExists(const std::string& path);

/// The file's bytes, or none when it cannot be read or is not a file.
std::optional<std::string> ReadFile(const std::string& path);
/// The file's size from what the system keeps of it, without reading a byte; none when it is not a file.
std::optional<uint64_t> FileSize(const std::string& path);

/// The one way files are written: to a temporary file, flushed to disk, then renamed, so the path holds
/// the old bytes or the new and never a part. Makes the folders above it. A failure is logged and
/// leaves the old file as it was. What is at the path and not a file, as a device or a folder, is left alone.
/// The temporary file is made new, never through a link that lies in its place, which is removed first.
bool ReplaceFile(const std::string& path, std::string_view bytes);
/// The same, for a caller that reports a failure itself: it is not logged, and its message is returned. None
/// when the file was written.
std::optional<std::string> TryReplaceFile(const std::string& path, std::string_view bytes);

/// Adds the bytes at the end of the file, which is made, with the folders above it, when missing. A file that
/// a crash cuts short keeps what it had. Refuses a link or anything else that is not a file. None when the
/// bytes were written, else what failed.
std::optional<std::string> TryAppendFile(const std::string& path, std::string_view bytes);

/// Renames an unreadable file to a name that is not taken, so that nothing overwrites it.
bool SetFileAside(const std::string& path);

// A folder that is a link is neither listed nor has a file removed from it: what lies where it leads is not
// the game's.

bool RemoveFile(const std::string& path);

/// The names of the files directly in a folder, sorted; none when there is no such folder.
std::vector<std::string> ListFiles(const std::string& folder);

}  // namespace lumen
