#pragma once

#include <map>

#include "engine/scene/Manager.h"
#include "foundation/bus/Message.h"

namespace lumen {

struct BundleDownload;

/// The labels of the bundles: "Hotel2", and "Room1_3".
std::string HotelLabel(int chapter);
std::string RoomLabel(int house, int room);

/// Fetches the bundles that the player will soon need in the background, shares each download with whoever
/// else wants it, and remembers which server each bundle comes from.
class AddressableAssetBundleMonitor : public Manager<AddressableAssetBundleMonitor>, public IMessageHandle {
public:
    using Operation = std::shared_ptr<const BundleDownload>;

    static void Describe(Description& d);

    void Handle(const Message& message) override;

    /// The hotels and rooms reached so far, and the next of each once three quarters of the last are done.
    static std::vector<std::string> ForecastLabels();
    void HeuristicForeCastAssetBundle();
    Routine BatchDownloadAssetbyLabels(std::vector<std::string> labels);
    /// The label's download: the one that is running or has succeeded, or else a new one.
    Operation DownloadAssetByLabel(const std::string& assetLabel, bool resetDownload);
    /// The label of a stored download, or "unknown".
    std::string GetDictionaryKeyByValue(const Operation& operation) const;

    /// -1 means the default server, and k the one k + 1 places after it, round and round.
    int GetRemoteBundleIndex(const std::string& bundleName) const;
    void IncreaseRemoteBundleIndex(const std::string& bundleName);
    /// Makes later starts of this version use the bundle's present server.
    void StoreRemoteBundleIndex(const std::string& bundleName) const;

    /// Logs the event with the label and the seconds taken, and tells the log server why.
    static void ReportFailure(const std::string& event, const std::string& label, double seconds,
                              const std::string& reason);

private:
    void OnRegistration() override;
    void OnDestroy() override;
    std::string MyCustomTransform(const std::string& location) const;

    /// The scene whose loading starts the prefetch.
    std::string triggerScene;
    /// The servers by their names in the settings, the default one first.
    std::vector<std::string> fallbackRemoteUrls;

    std::vector<std::string> remoteUrls;
    /// The catalogue's labels in lower case. One that is part of another comes after it.
    std::vector<std::string> bundleNames;
    std::map<std::string, int> bundleRemoteUrlIndexes;
    std::map<std::string, Operation> asyncTasks;
};

}  // namespace lumen
