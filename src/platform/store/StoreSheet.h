#pragma once

#include "platform/StandInSheet.h"

namespace lumen {

class Text;

struct StoreProduct {
    std::string id;
    /// As the player reads it.
    std::string price;
    /// What is bought, as the player reads it: "50 gems". Without it the id names the product.
    std::string contents;
};

/// The test store: it says what is bought, with the product's id small beneath it, and the purchase can be
/// confirmed or cancelled.
class StoreSheet : public StandInSheet {
public:
    static void Describe(Description& d);

    /// Tells whether the purchase was confirmed.
    static Task<bool> Purchase(const StoreProduct& product);

    void OnClickConfirm() { Answer(true); }
    void OnClickCancel() { Answer(false); }

private:
    void Answer(bool isConfirmed);

    Ref<Text> productText;
    Ref<Text> idText;
    Ref<Text> priceText;
    TaskSource<bool> answer;
};

}  // namespace lumen
