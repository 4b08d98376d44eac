/*
 * Shows a product for sale and turns the player's click into the result of the task that Purchase
 * returns.
 */
#include "platform/store/StoreSheet.h"

#include "engine/Engine.h"

namespace lumen {

void StoreSheet::Describe(Description& d) {
    StandInSheet::Describe(d);
    d.Field("productText", &StoreSheet::productText);
    d.Field("idText", &StoreSheet::idText);
    d.Field("priceText", &StoreSheet::priceText);
    d.Handler("OnClickConfirm", &StoreSheet::OnClickConfirm);
    d.Handler("OnClickCancel", &StoreSheet::OnClickCancel);
}

Task<bool> StoreSheet::Purchase(const StoreProduct& product) {
    const StoreSheet& sheet = Template<StoreSheet>("platform/StoreSheet").Instantiate();
    sheet.productText->SetText(product.contents.empty() ? product.id : product.contents);
    sheet.idText->SetText(product.id);
    // Without contents the id is already the main text, so the small line is hidden.
    sheet.idText->Owner().SetActive(!product.contents.empty());
    sheet.priceText->SetText(product.price);
    return sheet.answer.GetTask();
}

void StoreSheet::Answer(bool isConfirmed) {
    // The waiting purchase gets its answer only when Close reports true.
    if (Close()) answer.Finish(isConfirmed);
}

}  // namespace lumen
