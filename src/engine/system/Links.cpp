#include "engine/system/Links.h"

#include <algorithm>
#include <filesystem>

#include <SDL.h>

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/system/DataFolder.h"

namespace lumen {

bool Links::Open(const std::string& url) {
    constexpr std::string_view schemes[] = {"http://", "https://", "mailto:", "market://"};
    const std::string lower = ToLower(url);
    const bool isKnown = std::ranges::any_of(schemes, [&](auto scheme) { return lower.starts_with(scheme); });
    const bool isPlain = std::ranges::none_of(url, [](unsigned char letter) { return letter <= ' '; });
    if (isKnown && isPlain) return Launch(url);
    Log::Warning("Refused to open a link that is not a web, mail or store address");
    return false;
}

bool Links::OpenDataFile(const std::string& path) {
    const std::string normal = std::filesystem::path(path).lexically_normal();
    return normal.starts_with(std::filesystem::path(DataPath("")).lexically_normal().string()) &&
           Launch(normal);
}

bool Links::Launch(const std::string& address) {
    opened.push_back(address);
    if (!App().Options().hasWindow || SDL_OpenURL(address.c_str()) == 0) return true;
    Log::Warning("Could not open a link: {}", SDL_GetError());
    return false;
}

bool OpenUrl(const std::string& url) {
    return Use<Links>().Open(url);
}

}  // namespace lumen
