#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/Task.h"

namespace lumen {

/// The download of one bundle, for whoever watches it.
struct BundleDownload {
    bool HasSucceeded() const { return isDone && error.empty(); }

    /// From 0 to 1.
    float progress = 0;
    bool isDone = false;
    std::string error;
};

/// The zips that hold the hotels and the decoration rooms, by label. A bundle's files exist for the game
/// once it is installed, and it is installed only when its size and digest are those of the catalogue.
class AssetBundles {
public:
    /// Mounts the bundles that ship on the device, and the sound ones among those downloaded earlier.
    AssetBundles(std::string packedFolder, std::string downloadFolder);

    std::vector<std::string> Labels() const;
    bool IsInstalled(const std::string& label) const { return DownloadSize(label) == size_t{0}; }
    /// The bytes that are yet to be fetched; none for a label that the catalogue lacks.
    std::optional<size_t> DownloadSize(const std::string& label) const;

    /// Fetches and installs a bundle. It goes on whether or not anyone keeps the result.
    std::shared_ptr<const BundleDownload> Download(const std::string& label);
    /// For tools: installs a link to the zip that the build packed. False when there is no such bundle.
    bool Link(const std::string& label);

    /// Turns a bundle's address on the default server into the one to ask.
    std::function<std::string(const std::string&)> transformAddress;

private:
    struct Entry {
        bool Matches(const std::string& bytes) const;

        std::string file;
        size_t size = 0;
        std::string sha256;
        bool isInstalled = false;
    };

    std::string PackedPath(const Entry& entry) const { return packedFolder + "/" + entry.file; }
    std::string DownloadPath(const Entry& entry) const { return downloadFolder + "/" + entry.file; }
    void MountEarlierDownload(Entry& entry) const;
    Task<> Fetch(std::string label, std::shared_ptr<BundleDownload> download);
    /// Returns what went wrong, or nothing.
    std::string Install(Entry& entry, const std::string& bytes) const;

    std::string packedFolder;
    std::string downloadFolder;
    std::map<std::string, Entry> catalogue;
};

}  // namespace lumen
