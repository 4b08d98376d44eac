#pragma once

// The pictures, texts and prices of rooms and furniture, by their ids.

#include "engine/draw/Sprite.h"

namespace lumen {

class Image;
class Text;
struct FurnitureItem;

/// The skin that costs a video or gems. It shows the third picture, in place of skin 2.
constexpr int advertisementSkin = 9999;

// These three are in the room's bundle, and empty while that is not installed.
Sprite SkinPicture(const std::string& furnitureId, int skin);
Sprite SkinIcon(const std::string& furnitureId, int skin);
Sprite WornPicture(const std::string& furnitureId);

Sprite RoomPicture(const std::string& roomId, bool isFinished);
Sprite HousePicture(int house);
std::string BundleOfRoom(const std::string& roomOrFurnitureId);

struct FurnitureTask {
    static FurnitureTask Of(const std::string& furnitureId);

    Sprite icon;
    std::string description;
};

/// What the player has of the currency that the item is priced in.
int BalanceFor(const FurnitureItem& item);
bool CanAfford(const FurnitureItem& item);
Sprite CurrencyOf(const FurnitureItem& item);
void ShowPrice(const FurnitureItem& item, Text& amount, Image& currency);

/// From 0 to 1; nothing out of nothing is 0.
float ShareOf(int placed, int total);
/// As "4/9".
std::string CountOf(int placed, int total);

}  // namespace lumen
