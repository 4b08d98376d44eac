// The catalogue of downloadable bundles, read as the game starts, in folders of the target's own.
// A catalogue that names a file outside its folder is skipped: the catalogue ships with the game, and such a
// name would have the reader remove a file of this machine.

#include "Game.h"
#include "engine/content/Resources.h"
#include "engine/system/DataFolder.h"
#include "platform/bundles/AssetBundles.h"

using namespace lumen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Game::Get();
    if (fuzz::RecordFolder()) {
        fuzz::WriteSeed(LoadTextResource("bundles").value());
        return 0;
    }
    const std::string text = fuzz::Bytes(data, size);
    if (DumpJson(ParseJsonOrNull(text)).find("..") != std::string::npos) return 0;
    static const TemporaryFolder packed, downloads;
    Use<Resources>().Overlay("data/bundles.json", text);
    try {
        const AssetBundles bundles(packed.Path(), downloads.Path());
        for (const std::string& label : bundles.Labels()) bundles.DownloadSize(label);
    } catch (const std::exception&) {
    }
    return 0;
}
