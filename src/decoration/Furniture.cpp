/*
 * Turns the ids of rooms and furniture into sprites, bundle labels and task texts, and items into
 * balances and prices. The functions keep no state of their own: paths are put together from the
 * house and room that RoomAddress::Parse reads out of an id, and balances come from
 * DataController. ShareOf and CountOf supply the numbers for the progress bars.
 */
#include "decoration/Furniture.h"

#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "foundation/data/DecorateConfig.h"
#include "services/assets/AddressableAssetBundleMonitor.h"

namespace lumen {
namespace {

constexpr int picturesPerItem = 3;

// Number 0 is the worn picture, and 1 to 3 are the skins. For house 1, room 2, an id X, number 2
// and "_ICON", the path is RoomFurniture/CH1/CH1_ROOM2/X_2_ICON.
Sprite ItemSprite(const std::string& id, int number, const char* suffix = "") {
    const auto [house, room] = RoomAddress::Parse(id);
    return Sprite::Find(
        fmt::format("RoomFurniture/CH{0}/CH{0}_ROOM{1}/{2}_{3}{4}", house, room, id, number, suffix));
}

// Skins count from 0 and pictures from 1: skin 0 gives 1 and skin 2 gives 3. The clamp brings
// advertisementSkin, 9999, down to 3 as well, and keeps a negative skin off the worn picture.
int PictureNumber(int skin) {
    return std::clamp(skin, 0, picturesPerItem - 1) + 1;
}

}  // namespace

Sprite SkinPicture(const std::string& furnitureId, int skin) {
    return ItemSprite(furnitureId, PictureNumber(skin));
}

Sprite SkinIcon(const std::string& furnitureId, int skin) {
    return ItemSprite(furnitureId, PictureNumber(skin), "_ICON");
}

Sprite WornPicture(const std::string& furnitureId) {
    return ItemSprite(furnitureId, 0);
}

Sprite RoomPicture(const std::string& roomId, bool isFinished) {
    return Sprite::Find(fmt::format("RoomPictures/CH{}/{}_AVA{}", RoomAddress::Parse(roomId).house, roomId,
                                    isFinished ? "" : "_OFF"));
}

Sprite HousePicture(int house) {
    return Sprite::Find(fmt::format("RoomPictures/CH{0}/ICON_APARTMENT{0}_on", house));
}

std::string BundleOfRoom(const std::string& roomOrFurnitureId) {
    const auto [house, room] = RoomAddress::Parse(roomOrFurnitureId);
    return RoomLabel(house, room);
}

FurnitureTask FurnitureTask::Of(const std::string& furnitureId) {
    // The text is "Assets/Textures/SPRITE.png#description".
    const std::vector<std::string> parts = Split(Localize("TASK_" + furnitureId), '#');
    const Sprite icon =
        Sprite::Find(ReplaceAll(ReplaceAll(parts.front(), "Assets/Textures/", ""), ".png", ""));
    // A task whose picture is not found still gets an icon, the brush.
    return {icon ? icon : Sprite::Load("ui/icons/brush"), parts.back()};
}

int BalanceFor(const FurnitureItem& item) {
    const DataController& data = DataController::Instance();
    return item.CostsStars() ? data.GetCurrentStar() : data.Gem();
}

bool CanAfford(const FurnitureItem& item) {
    // A balance equal to the price is enough. Both sides are in the item's own currency.
    return BalanceFor(item) >= item.Price();
}

Sprite CurrencyOf(const FurnitureItem& item) {
    return Sprite::Load(item.CostsStars() ? "ui/currency/star" : "ui/currency/gem");
}

void ShowPrice(const FurnitureItem& item, Text& amount, Image& currency) {
    amount.SetText(item.Price());
    currency.sprite = CurrencyOf(item);
}

float ShareOf(int placed, int total) {
    // The casts avoid integer division, which would make 4 of 9 zero. The clamp turns a count of
    // -1 into 0, which matters to RunProgressBar, as it asks for one piece less than is placed.
    return total > 0 ? Clamp01(static_cast<float>(placed) / static_cast<float>(total)) : 0;
}

std::string CountOf(int placed, int total) {
    return fmt::format("{}/{}", placed, total);
}

}  // namespace lumen
