/*
 * Decides where a tap on a store or web address leads, and shows a page in the game when no
 * program can take a store address. Open either hands the address to Links or calls Show, which
 * creates the sheet from its template and fills it. OnClickClose then closes the sheet and tells
 * onClosed.
 */
#include "platform/store/StorePageSheet.h"

#include "engine/Engine.h"
#include "engine/system/Links.h"
#include "platform/http/Url.h"

namespace lumen {

void StorePageSheet::Describe(Description& d) {
    StandInSheet::Describe(d);
    d.Field("picture", &StorePageSheet::picture);
    d.Field("gameText", &StorePageSheet::gameText);
    d.Field("addressText", &StorePageSheet::addressText);
    d.Handler("OnClickClose", &StorePageSheet::OnClickClose);
}

void StorePageSheet::Show(const std::string& address, const std::optional<Sprite>& picture,
                          Callback onClosed) {
    StorePageSheet& sheet = Template<StorePageSheet>("platform/StorePageSheet").Instantiate();
    // Without a picture the template's own stays.
    if (picture) sheet.picture->sprite = *picture;
    sheet.gameText->SetText(GameOf(address));
    sheet.addressText->SetText(address);
    sheet.onClosed = std::move(onClosed);
}

void StorePageSheet::Open(const std::string& address, const std::optional<Sprite>& picture,
                          Callback onClosed) {
    Links& links = Use<Links>();
    // A store's page, the game's own or one that a campaign names, is a web or market address and no other.
    if (!Links::IsStoreAddress(address) || links.HasStoreProgram()) {
        links.OpenAdvertised(address);
    } else {
        Show(address, picture, std::move(onClosed));
    }
}

std::string StorePageSheet::GameOf(const std::string& address) {
    // A query of "id=blocks&hl=en" gives "blocks"; with no query, or an absent or empty id, the
    // whole address comes back.
    const size_t query = address.find('?');
    if (query == std::string::npos) return address;
    const auto values = DecodeQuery(std::string_view(address).substr(query + 1));
    const auto id = values.find("id");
    return id == values.end() || id->second.empty() ? address : id->second;
}

void StorePageSheet::OnClickClose() {
    // onClosed may be empty, as it is by default in Open, and is called only if Close reports
    // true.
    if (Close() && onClosed) onClosed();
}

}  // namespace lumen
