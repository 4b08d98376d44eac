/*
 * Saves event pages and a login record as JSON text under the application's folder, and later
 * hands them back to a caller's `send`. Pages go through AppendPage into files named by StampOf,
 * and ReadFiles takes those names apart again with ParseStamp to tell their age. Login records get
 * one file a UTC day, and the writer and the reader both take its name from LoginFileOfToday. A
 * file leaves the disk when `send` accepts it, when an event file is too old, or when a login file
 * is today's.
 */
#include "backend/events/OfflineFiles.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "backend/core/Constants.h"
#include "backend/core/Utils.h"
#include "backend/models/LoginInfo.h"
#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/system/Files.h"
#include "platform/Json.h"

namespace lumen::Zenq {

// These lists are the disk format in both directions, so a field missing from its list would be
// lost between writing and reading.
LUMEN_JSON_RECORD(Parameter, name, value)
LUMEN_JSON_RECORD(EventItem, eventName, parameters)
LUMEN_JSON_RECORD(LoginInfo, appId, deviceId, version, os, pkName, sdkVersion, deviceName, deviceModel,
                  deviceType, operatingSystemFamily, processorType, processorCount, systemMemorySize,
                  userClassify, loginDate, countryCode, installChannel, utcOffset)

namespace {

namespace fs = std::filesystem;

// Fixed widths make every part sit at a known offset: 5 March 2024, 07:08:09.045 becomes
// 20240305_070809_045. ParseStamp relies on this, so the two change together.
std::string StampOf(DateTime time) {
    return fmt::format("{:04}{:02}{:02}_{:02}{:02}{:02}_{:03}", time.Year(), time.Month(), time.Day(),
                       time.Hour(), time.Minute(), time.Second(), time.Millisecond());
}

/// None for anything that `StampOf` would not have written.
std::optional<DateTime> ParseStamp(const std::string& stamp) {
    // A wrong length is turned away first, so that each substr below starts inside the text.
    if (stamp.size() != std::string_view("yyyyMMdd_HHmmss_fff").size()) return {};
    const auto digits = [&](size_t from, size_t count) {
        return ParseInt(stamp.substr(from, count)).value_or(0);
    };
    // Offsets 8 and 15 are the underscores and are not read here. The last three digits are
    // milliseconds, so 045 adds 0.045 seconds.
    const DateTime time =
        DateTime(digits(0, 4), digits(4, 2), digits(6, 2), digits(9, 2), digits(11, 2), digits(13, 2))
            .AddSeconds(digits(16, 3) / 1000.0);
    // Writing the time out again checks all that the digits did not. 20240305-070809_045 has the
    // right length and digits, but StampOf gives an underscore at offset 8, so the result is none.
    return StampOf(time) == stamp ? std::optional(time) : std::nullopt;
}

std::string LoginFileOfToday() {
    const DateTime now = UtcNow();
    return fmt::format("{:04}-{:02}-{:02}.jsonl", now.Year(), now.Month(), now.Day());
}

/// Appends instead of replacing, which would copy the file again for each page of one millisecond.
/// A line that a crash cuts short is skipped by the reader.
bool AppendPage(const std::string& applicationFolder, const EventPage& page, const char* writer) {
    if (page.empty()) return false;
    const std::string path =
        fmt::format("{}/{}/{}.jsonl", applicationFolder, Constants::EventFolder, StampOf(UtcNow()));
    // The page is put together in memory first and appended in one call, one JSON object a line,
    // which is the form ParseEvents splits.
    std::string text;
    for (const EventItem& item : page) text += DumpJson(item) + '\n';
    if (const auto failure = TryAppendFile(path, text)) {
        Log::Error("Write file error: {}", *failure);
        return false;
    }
    Log::Info("{} Success: {}", writer, path);
    return true;
}

// The try block is inside the loop, so a bad line costs only itself and the events around it are
// still returned. The path serves the log alone.
EventPage ParseEvents(const std::string& text, const std::string& path) {
    EventPage events;
    for (const std::string& line : Split(text, '\n')) {
        if (Trim(line).empty()) continue;
        try {
            if (const Json json = ParseJson(line); json.is_null()) {
                Log::Warning("Not DeserializeObject");
            } else {
                events.push_back(json.get<EventItem>());
            }
        } catch (const std::exception& error) {
            Log::Warning("Deserialize line failed in file {}: {}", path, error.what());
        }
    }
    return events;
}

// Blank and malformed text both give none, and ReadFile then leaves the file where it is.
std::optional<LoginInfo> ParseLogin(const std::string& text, const std::string& path) {
    try {
        if (!Trim(text).empty()) return ParseRecord<LoginInfo>(text);
    } catch (const std::exception& error) {
        Log::Warning("Deserialize line failed in file {}: {}", path, error.what());
    }
    return {};
}

// A failure is logged and not passed on, so the caller's loop goes on to the next file.
void Delete(const std::string& path) {
    if (!RemoveFile(path)) Log::Error("Failed to delete file {}: {}", path, std::strerror(errno));
}

}  // namespace

bool WriteFileService::WriteFileSync(const std::string& applicationFolder, const EventPage& page) {
    return AppendPage(applicationFolder, page, "WriteFileSync");
}

// The folder and the page are taken by value because the coroutine still needs them after the
// pause, when the caller's own may be gone. The stamp is taken after the pause too.
Task<bool> WriteFileService::WriteFile(std::string applicationFolder, EventPage page) {
    co_await NextFrame();
    co_return AppendPage(applicationFolder, page, "WriteFile");
}

Task<> ReadFileService::ReadFiles(std::string applicationFolder,
                                  std::function<Task<bool>(const EventPage&)> send, int limitDays) {
    if (Utils::IsBrowserBuild()) co_return;
    const std::string folder = applicationFolder + "/" + Constants::EventFolder;
    if (!FileExists(folder)) {
        Log::Warning("Folder not found: {}", folder);
        co_return;
    }
    try {
        // With a limit of 7, a file stamped more than seven days before this moment is deleted
        // unsent.
        const DateTime oldest = UtcNow().AddDays(-limitDays);
        for (const std::string& name : ListFiles(folder)) {
            const std::string path = folder + "/" + name;
            // The stamp in the name decides the age, not the file system's dates. A name that is
            // no stamp has no age, so such a file is never dropped here as too old.
            if (const auto written = ParseStamp(fs::path(name).stem()); written && *written < oldest) {
                Delete(path);
                continue;
            }
            // One file a frame, however many have piled up.
            co_await NextFrame();
            const std::string text = ReadFile(path).value_or("");
            const EventPage events = ParseEvents(text, path);
            // A file that gave no events, or whose page was refused, stays for a later pass. An
            // exception from `send` ends this pass, and the files not yet reached stay as well.
            if (events.empty() || !co_await send(events)) continue;
            // A pause may have added a page meanwhile; then the file goes again with the next pass.
            if (FileSize(path) == text.size()) Delete(path);
        }
    } catch (const std::exception& error) {
        Log::Error("Read file error: {}", error.what());
    }
}

bool SaveLoginService::WriteFileSync(const std::string& applicationFolder, const LoginInfo& loginInfo) {
    if (Utils::IsBrowserBuild() || !loginInfo.IsValid()) return false;
    const std::string path =
        fmt::format("{}/{}/{}", applicationFolder, Constants::LoginFolder, LoginFileOfToday());
    // A second failure on the same day stops here, which keeps the first record and still counts
    // as success.
    if (FileExists(path)) return true;
    if (const auto failure = TryReplaceFile(path, DumpJson(loginInfo))) {
        Log::Error("Write file Login error: {}", *failure);
        return false;
    }
    Log::Info("WriteFileSync Login Success: {}", path);
    return true;
}

Task<bool> ReadLoginService::ReadFile(std::string applicationFolder,
                                      std::function<Task<bool>(const LoginInfo&)> send) {
    const std::string folder = applicationFolder + "/" + Constants::LoginFolder;
    if (Utils::IsBrowserBuild() || !FileExists(folder)) co_return false;
    try {
        const std::string today = LoginFileOfToday();
        for (const std::string& name : ListFiles(folder)) {
            const std::string path = folder + "/" + name;
            // Today's file skips both the parsing and the sending and falls through to Delete.
            if (name != today) {
                // The qualifier is needed, because a plain ReadFile would find this function
                // itself.
                const auto record = ParseLogin(lumen::ReadFile(path).value_or(""), path);
                // Going on to the next file passes over Delete, so an unreadable or refused record
                // is kept. The result is still true in that case.
                if (!record || !co_await send(*record)) continue;
            }
            Delete(path);
        }
        co_return true;
    } catch (const std::exception& error) {
        Log::Error("Write file error: {}", error.what());
        co_return false;
    }
}

}  // namespace lumen::Zenq
