/*
 * Covers a product's life as a carried item and as a bubble icon, from its price to its return to
 * the pool. Both shapes take their data from a `FoodBaseAsset`, and their factories make and reuse
 * them.
 */
#include "level/orders/Food.h"

#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "level/orders/FoodFactory.h"
#include "level/stations/MachineBase.h"

namespace lumen {

void FoodBaseAsset::Describe(Description& d) {
    d.Field("foodId", &FoodBaseAsset::foodId);
    d.Field("ingredientIds", &FoodBaseAsset::ingredientIds);
    d.Field("picture", &FoodBaseAsset::picture);
}

int FoodBaseAsset::GetFoodValue() const {
    int value = 0;
    // Each entry is paid for, so an ingredient listed twice counts twice, and an unknown id adds
    // nothing.
    for (const int id : ingredientIds) value += GetIngredientValue(id) * MachineBase::CoinMultiplier();
    return value;
}

int FoodBaseAsset::GetIngredientValue(int id) {
    const IngredientData* row = HotelDataController::Instance().GetIngredientById(id);
    return row ? AtLevel(row->golds, DataController::Instance().GetItemLevel(id)) : 0;
}

void ProductShape::Describe(Description& d) {
    Component::Describe(d);
    d.Field("picture", &ProductShape::picture);
}

void ProductShape::SetFoodBase(const FoodBaseAsset& asset) {
    foodBase = asset;
    picture->sprite = asset.picture;
}

void Food::DisposeFood() {
    FoodFactory& factory = FoodFactory::Instance();
    // The pooled object moves under the factory, so that it no longer depends on the parent that
    // held it.
    Owner().SetParent(factory.Owner(), true);
    factory.DisposeFood(*this);
}

Food* Food::MergeFood(int id) {
    std::vector<int> ids = IngredientIds();
    ids.push_back(id);
    FoodFactory& factory = FoodFactory::Instance();
    // The new product is made first, because disposing of this one changes the parent that is read
    // here. If the sum of the ids matches no product, the lookup of -1 yields null and this food
    // stays as it was. After a success the caller must go on with the returned food, as this one
    // is back in the pool.
    Food* merged = factory.SpawnFoodById(factory.GetMergeFoodId(ids), *Owner().Parent());
    if (merged) DisposeFood();
    return merged;
}

void HotelProduct::Describe(Description& d) {
    ProductShape::Describe(d);
    d.Plays({"Appear", "Disappear"});
}

HotelProduct* HotelProduct::ShowIn(const Object& place, int id, Object& parent) {
    HotelProduct* icon = ProductFactory::Instance().SpawnFoodById(id, parent);
    if (icon) icon->Owner().SetWorldPosition(place.WorldPosition() + offsetInBubble);
    return icon;
}

void HotelProduct::Dismiss(Ref<HotelProduct>& icon) {
    // The handle is emptied before the disposal starts, so a second call finds nothing and can't
    // dispose of the same icon twice.
    if (const Ref<HotelProduct> shown = std::exchange(icon, nullptr)) shown->DisposeFood();
}

void HotelProduct::OnEnable() {
    // Reused icons are activated again by the factory, so the animation restarts from its
    // beginning for them too.
    Owner().Get<Animator>().PlayFrom("Appear");
}

Task<> HotelProduct::DisposeFood() {
    constexpr float shrinkSeconds = 0.1f;
    Owner().Get<Animator>().Play("Disappear");
    Owner().SetParent(ProductFactory::Instance().Owner(), true);
    // The icon joins the pool only after shrinking, so it can't be handed out halfway. Real time
    // lets this finish while the game is paused, and the object may have been destroyed by then,
    // hence the check.
    co_await RealSeconds(shrinkSeconds);
    if (IsAlive()) ProductFactory::Instance().DisposeFood(*this);
}

}  // namespace lumen
