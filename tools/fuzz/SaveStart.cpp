// A start of the game on a save whose JSON is the fuzzer's, scrambled as the game writes it: the game must
// load it, or set it aside, and run on in its lobby. Each input costs a whole start, so this one is slow.

#include "Game.h"
#include "engine/system/Files.h"

using namespace lumen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Game& game = fuzz::Game::Get();
    static const std::string key = Use<Settings>().Get("keys.save");
    if (fuzz::RecordFolder()) {
        fuzz::WriteSeed(fuzz::SmallRecord().ToJson());
        return 0;
    }
    std::string scrambled;
    try {
        scrambled = Utils::XOROperator(fuzz::Bytes(data, size), key);
    } catch (const std::exception&) {
        return 0;
    }
    const std::string path = game.driver.DataFolderPath() + "/data.dat";
    ReplaceFile(path, scrambled);
    RemoveFile(path + ".unreadable");
    game.driver.Restart();
    game.driver.Run("ready\nwait 2");
    game.CheckEscapes();
    return 0;
}
