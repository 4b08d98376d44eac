#pragma once

#include "engine/content/Template.h"
#include "engine/scene/Manager.h"
#include "level/orders/Food.h"

namespace lumen {

/// A hotel's products, and the icons of its rooms and of the check-out: a file in content/data/products.
struct ProductCatalog {
    static void Describe(Description& d);

    /// Null when there is no such product.
    const FoodBaseAsset* Find(int id) const;

    std::vector<FoodBaseAsset> products;
};

/// Makes one shape of the hotel's products, and keeps the ones it gets back for reuse.
template <class Self, class Item>
class PooledFactory : public Manager<Self> {
public:
    static void Describe(Description& d);

    /// At the origin of `parent`; null when the hotel has no such product.
    Item* SpawnFoodById(int id, Object& parent);
    /// Deactivates it and keeps it for reuse.
    void DisposeFood(Item& food);
    /// The product made of these ingredients, or -1.
    int GetMergeFoodId(const std::vector<int>& ids) const;

    ProductCatalog catalog;

private:
    Template<Item> itemTemplate;
    std::vector<Ref<Item>> foodsPool;
};

class FoodFactory : public PooledFactory<FoodFactory, Food> {};

class ProductFactory : public PooledFactory<ProductFactory, HotelProduct> {
public:
    /// What a guest pays for the product; 0 when the hotel has none of that id.
    int GetFoodReward(int id) const;
};

}  // namespace lumen
