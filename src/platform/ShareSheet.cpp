/*
 * Shows a file to be shared and reports how the player answered. `Share` fills a new sheet and
 * leaves the request with it, and either button closes the sheet before the request's callback is
 * told.
 */
#include "platform/ShareSheet.h"

#include "engine/Engine.h"
#include "engine/system/Links.h"

namespace lumen {

void ShareSheet::Describe(Description& d) {
    StandInSheet::Describe(d);
    d.Field("caption", &ShareSheet::caption);
    d.Field("place", &ShareSheet::place);
    d.Handler("OnClickOpen", &ShareSheet::OnClickOpen);
    d.Handler("OnClickCancel", &ShareSheet::OnClickCancel);
}

void ShareSheet::Share(ShareRequest request) {
    ShareSheet& sheet = Template<ShareSheet>("platform/ShareSheet").Instantiate();
    sheet.caption->SetText(request.subject + ": " + request.text);
    sheet.place->SetText(request.file);
    // Moved last, since the lines above still read the request.
    sheet.request = std::move(request);
}

void ShareSheet::OnClickOpen() {
    // `Close` is false for a sheet closed already, so a second click neither opens the file again
    // nor reports twice.
    if (Close()) Report(Use<Links>().OpenDataFile(request.file));
}

void ShareSheet::OnClickCancel() {
    if (Close()) Report(false);
}

void ShareSheet::Report(bool isShared) const {
    // The callback is optional.
    if (request.onResult) request.onResult(isShared ? "Shared" : "NotShared", isShared ? "viewer" : "");
}

}  // namespace lumen
