/*
 * Passes an address on to `Links` where it can, and otherwise takes a mail address apart to show
 * its recipient and subject on a sheet.
 */
#include "platform/MailSheet.h"

#include "engine/Engine.h"
#include "engine/system/Links.h"
#include "platform/http/Url.h"

namespace lumen {
namespace {

constexpr std::string_view mailScheme = "mailto:";

}  // namespace

void MailSheet::Describe(Description& d) {
    StandInSheet::Describe(d);
    d.Field("addressText", &MailSheet::addressText);
    d.Field("subjectText", &MailSheet::subjectText);
    d.Handler("OnClickClose", &MailSheet::OnClickClose);
    d.Shows({"test_mail_subject"});
}

void MailSheet::Open(const std::string& address) {
    Links& links = Use<Links>();
    // Only a mail address can end up on the sheet; one of another scheme goes to `Links` even
    // where there is no mail program.
    if (!address.starts_with(mailScheme) || links.HasMailProgram()) {
        links.Open(address);
        return;
    }
    const std::string_view rest = std::string_view(address).substr(mailScheme.size());
    const size_t query = rest.find('?');
    // For "mailto:NAME?subject=Lost%20save", `rest` is "NAME?subject=Lost%20save" and the query
    // starts after the "?". Without a "?", the map is empty and `substr(0, npos)` below takes the
    // whole rest as the recipient.
    const auto values =
        query == rest.npos ? std::map<std::string, std::string>{} : DecodeQuery(rest.substr(query + 1));
    const auto subject = values.find("subject");
    MailSheet& sheet = Template<MailSheet>("platform/MailSheet").Instantiate();
    sheet.addressText->SetText(PercentDecode(rest.substr(0, query)));
    sheet.subjectText->SetText(
        subject == values.end() ? "" : FillIn(Localize("test_mail_subject"), {subject->second}));
}

void MailSheet::OnClickClose() {
    Close();
}

}  // namespace lumen
