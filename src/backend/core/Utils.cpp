#include "backend/core/Utils.h"

#include "engine/Application.h"
#include "platform/Settings.h"
#include "platform/http/HttpClient.h"

namespace lumen::Zenq {

bool Utils::IsBrowserBuild() {
    return App().Options().platform == Platform::Browser;
}

bool Utils::HasNetwork() {
    return Use<HttpClient>().GetReachability() != Reachability::None;
}

std::string Utils::GetPackageName() {
    return IsBrowserBuild() ? "" : Use<Settings>().Get("project.appId");
}

}  // namespace lumen::Zenq
