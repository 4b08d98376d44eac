/*
 * Builds the links for the store page and the feedback mail from the settings, and hands them to
 * the platform's sheets.
 */
#include "lobby/panels/OutsideLinks.h"

#include "engine/Application.h"
#include "engine/draw/Sprite.h"
#include "platform/Device.h"
#include "platform/MailSheet.h"
#include "platform/Settings.h"
#include "platform/http/Url.h"
#include "platform/store/StorePageSheet.h"

namespace lumen {
namespace {

// Both texts are joined to the link as they stand, so they are already percent-encoded, with %20
// for a space.
constexpr const char* SUBJECT = "Lumenstay%20Feedback_id_";
constexpr const char* BODY = "Your%20Feedback%20here:";
/// How the game's own page shows it where the store is stood in for.
constexpr const char* gameIcon = "title/splash/app_icon";

}  // namespace

void OpenStorePage() {
    const std::string& webPage = Use<Settings>().Get("links.storeWebPage");
    // The web page is chosen only off Android and only if one is set; otherwise links.storePage is
    // used.
    const bool prefersWeb = App().Options().platform != Platform::Android && !webPage.empty();
    StorePageSheet::Open(prefersWeb ? webPage : Use<Settings>().Get("links.storePage"),
                         Sprite::Load(gameIcon));
}

void OpenFeedbackMail(const std::string& subjectEnd) {
    const Device& device = Use<Device>();
    std::string link = "mailto:" + Use<Settings>().Get("links.feedbackAddress") + "?subject=" + SUBJECT;
    // Device facts can hold spaces or signs such as &, which would cut the subject short, so each
    // is encoded: "Model A" is added as "_Model%20A".
    for (const std::string& fact : {device.id, device.model, device.appVersion})
        link += "_" + PercentEncode(fact);
    MailSheet::Open(link + subjectEnd + "&body=" + BODY);
}

}  // namespace lumen
