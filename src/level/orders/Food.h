#pragma once

#include "engine/draw/Sprite.h"
#include "engine/scene/Object.h"

namespace lumen {

class Image;

/// One product of a hotel. The id of a combined product is the sum of its ingredients' ids.
struct FoodBaseAsset {
    static void Describe(Description& d);

    /// Coins, at the player's ingredient levels and with the level's boosts.
    int GetFoodValue() const;
    /// 0 for an id that is no ingredient.
    static int GetIngredientValue(int id);

    int foodId = 0;
    std::vector<int> ingredientIds;
    Sprite picture;
};

/// What the two shapes of a product share.
class ProductShape : public Component {
public:
    static void Describe(Description& d);

    void SetFoodBase(const FoodBaseAsset& asset);
    int FoodId() const { return foodBase.foodId; }
    const std::vector<int>& IngredientIds() const { return foodBase.ingredientIds; }
    int GetFoodValue() const { return foodBase.GetFoodValue(); }

private:
    FoodBaseAsset foodBase;
    Ref<Image> picture;
};

/// A product that is carried, or stands on a shelf.
class Food : public ProductShape {
public:
    /// Returns it to the pool.
    void DisposeFood();
    /// Replaces this by its combination with one more ingredient; null when there is no such product.
    Food* MergeFood(int id);
};

/// A product as the icon in a bubble.
class HotelProduct : public ProductShape {
public:
    /// From a bubble's middle to the icon in it.
    static constexpr Vec3 offsetInBubble{0, -0.25f, -0.1f};

    static void Describe(Description& d);

    /// Shows a product in the bubble at `place`; null when the hotel has no such product.
    static HotelProduct* ShowIn(const Object& place, int id, Object& parent);
    /// Disposes of the icon, if there is one, and empties the handle.
    static void Dismiss(Ref<HotelProduct>& icon);

    /// Returns it to the pool, once it has shrunk away.
    Task<> DisposeFood();

private:
    void OnEnable() override;
};

}  // namespace lumen
