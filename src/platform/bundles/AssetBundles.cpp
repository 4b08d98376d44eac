/*
 * Reads the bundle catalogue from a text resource and makes each bundle's zip readable to the game
 * by mounting it, from the packed folder or from the download folder. The constructor settles what
 * is already on the device. Later, Download passes a missing bundle to Fetch, which fills in the
 * shared BundleDownload as bytes arrive and ends in Install. Every path meets in an entry's
 * isInstalled, which is set from the result of a mount and read by DownloadSize and IsInstalled.
 */
#include "platform/bundles/AssetBundles.h"

#include <filesystem>

#include "engine/Application.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/system/Files.h"
#include "platform/Crypto.h"
#include "platform/Json.h"
#include "platform/Settings.h"
#include "platform/http/HttpClient.h"

namespace lumen {
namespace {

/// Seconds. Whoever shows a download gives up on it far sooner; this only ends one that nobody watches.
constexpr double longestDownload = 1800;

}  // namespace

// The size is compared first, so a digest is worked out only for bytes of the right length.
bool AssetBundles::Entry::Matches(const std::string& bytes) const {
    return bytes.size() == size && Sha256Hex(bytes) == sha256;
}

AssetBundles::AssetBundles(std::string packedFolder, std::string downloadFolder)
    : packedFolder(std::move(packedFolder)), downloadFolder(std::move(downloadFolder)) {
    for (const Json& row : ParseJson(LoadTextResource("bundles").value())) {
        // A size that no count of bytes can be is refused, not converted.
        size_t size = 0;
        ReadJson(row.at("size"), size);
        // A label that occurs twice keeps the later row. The new entry starts as not installed
        // until a mount succeeds.
        Entry& entry = catalogue[row.at("label")] = {row.at("file"), size, row.at("sha256")};
        if (row.at("onDevice")) {
            entry.isInstalled = Use<Resources>().Mount(PackedPath(entry));
        } else {
            MountEarlierDownload(entry);
        }
    }
}

void AssetBundles::MountEarlierDownload(Entry& entry) const {
    const std::string path = DownloadPath(entry);
    if (!FileExists(path)) return;
    std::error_code error;
    // With an error code given, a missing packed zip yields false here instead of an exception. A
    // link made by Link is accepted by identity, without the digest.
    const bool isLinkToPacked = std::filesystem::equivalent(path, PackedPath(entry), error);
    // The size comes first, from what the system keeps of the file, so that a planted one of any size, or a
    // pipe, is never read.
    if (isLinkToPacked || (FileSize(path) == entry.size && entry.Matches(ReadFile(path).value_or("")))) {
        entry.isInstalled = Use<Resources>().Mount(path);
    } else {
        Log::Warning("{} is outdated or damaged, and will be downloaded again", path);
        RemoveFile(path);
    }
}

std::vector<std::string> AssetBundles::Labels() const {
    std::vector<std::string> labels;
    labels.reserve(catalogue.size());
    for (const auto& [label, entry] : catalogue) labels.push_back(label);
    return labels;
}

std::optional<size_t> AssetBundles::DownloadSize(const std::string& label) const {
    const auto found = catalogue.find(label);
    if (found == catalogue.end()) return {};
    return found->second.isInstalled ? 0 : found->second.size;
}

// The record is shared with Fetch, so the caller may drop it. An unknown label must be caught
// here, because Fetch looks it up with at().
std::shared_ptr<const BundleDownload> AssetBundles::Download(const std::string& label) {
    const auto download = std::make_shared<BundleDownload>();
    if (!catalogue.contains(label)) {
        *download = {.isDone = true, .error = "There is no bundle " + label};
    } else if (IsInstalled(label)) {
        *download = {.progress = 1, .isDone = true};
    } else {
        Fetch(label, download);
    }
    return download;
}

Task<> AssetBundles::Fetch(std::string label, std::shared_ptr<BundleDownload> download) {
    // This reference outlives the wait below because a std::map does not move its elements.
    Entry& entry = catalogue.at(label);
    const std::string address = Use<Settings>().Address("bundles") + "/" + entry.file;
    HttpRequest request = HttpRequest::Get(transformAddress ? transformAddress(address) : address);
    request.timeout = longestDownload;
    request.maxReplyBytes = entry.size;
    // Progress is measured against the catalogue's size, not the server's: 512 bytes of 2048 give
    // 0.25.
    request.onProgress = [download, size = entry.size](size_t received, size_t) {
        download->progress = static_cast<float>(received) / static_cast<float>(size);
    };
    const HttpResponse response = co_await Use<HttpClient>().Send(std::move(request));
    download->error = response.IsOk() ? Install(entry, response.body) : response.Error();
    download->isDone = true;
}

std::string AssetBundles::Install(Entry& entry, const std::string& bytes) const {
    if (!entry.Matches(bytes)) return "The download is damaged";
    // Two downloads of one label may overlap; the second to finish finds the bundle installed and
    // succeeds without writing the file again.
    if (!entry.isInstalled)
        entry.isInstalled =
            ReplaceFile(DownloadPath(entry), bytes) && Use<Resources>().Mount(DownloadPath(entry));
    return entry.isInstalled ? "" : "The download could not be stored";
}

bool AssetBundles::Link(const std::string& label) {
    const auto found = catalogue.find(label);
    if (found == catalogue.end()) return false;
    if (Entry& entry = found->second; !entry.isInstalled) {
        std::filesystem::create_directories(downloadFolder);
        // Creating a link fails where a file already exists, so an older download goes first.
        std::filesystem::remove(DownloadPath(entry));
        // The target is made absolute because a relative one would be resolved from the link's own
        // folder.
        std::filesystem::create_symlink(std::filesystem::absolute(PackedPath(entry)), DownloadPath(entry));
        MountEarlierDownload(entry);
    }
    return IsInstalled(label);
}

}  // namespace lumen
