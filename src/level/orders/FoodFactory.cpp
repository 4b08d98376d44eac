/*
 * Looks products up by id and turns them into scene objects, taking a pooled one before making a
 * new one. Both factories share the template code and differ in the shape they make.
 */
#include "level/orders/FoodFactory.h"

#include <numeric>

#include "engine/Engine.h"
#include "foundation/util/Search.h"

namespace lumen {

void ProductCatalog::Describe(Description& d) {
    d.Field("products", &ProductCatalog::products);
}

const FoodBaseAsset* ProductCatalog::Find(int id) const {
    return FindRow(products, id, &FoodBaseAsset::foodId);
}

template <class Self, class Item>
void PooledFactory<Self, Item>::Describe(Description& d) {
    Manager<Self>::Describe(d);
    d.Field("itemTemplate", &PooledFactory::itemTemplate);
    d.Field("catalog", &PooledFactory::catalog);
}

template <class Self, class Item>
Item* PooledFactory<Self, Item>::SpawnFoodById(int id, Object& parent) {
    const FoodBaseAsset* asset = catalog.Find(id);
    if (!asset) return nullptr;

    // The pool is searched by product id, so a reused item already has the right data and picture.
    const auto pooled = std::ranges::find(foodsPool, id, &Item::FoodId);
    if (pooled == foodsPool.end()) {
        Item& made = itemTemplate.Instantiate(parent);
        made.SetFoodBase(*asset);
        return &made;
    }
    Item& reused = **pooled;
    foodsPool.erase(pooled);
    Object& object = reused.Owner();
    object.SetParent(parent);
    // The last user may have changed the transform; `FloatStorage`, for one, enlarges its product
    // to 1.3.
    object.position = Vec3(0);
    object.rotation = 0;
    object.scale = Vec2(1);
    object.SetActive(true);
    return &reused;
}

template <class Self, class Item>
void PooledFactory<Self, Item>::DisposeFood(Item& food) {
    // An item must be returned once per spawn, since a second entry would let two callers receive
    // the same object.
    foodsPool.emplace_back(food);
    food.Owner().SetActive(false);
}

template <class Self, class Item>
int PooledFactory<Self, Item>::GetMergeFoodId(const std::vector<int>& ids) const {
    // Order doesn't matter: ids 100 and 20 give 120 either way, and -1 if the catalog has no 120.
    const int sum = std::reduce(ids.begin(), ids.end());
    return catalog.Find(sum) ? sum : -1;
}

// The template bodies are in this source file, so both uses have to be instantiated here for other
// files to link.
template class PooledFactory<FoodFactory, Food>;
template class PooledFactory<ProductFactory, HotelProduct>;

int ProductFactory::GetFoodReward(int id) const {
    const FoodBaseAsset* asset = catalog.Find(id);
    return asset ? asset->GetFoodValue() : 0;
}

}  // namespace lumen
