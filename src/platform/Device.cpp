/*
 * Gathers what identifies the machine and the build, once, in the constructor. The id is kept in
 * the data folder and made when no usable one is there; the rest is read afresh from the system,
 * the application's options and a resource.
 */
#include "platform/Device.h"

#include <array>

#include <sys/utsname.h>

#include "engine/Application.h"
#include "engine/content/Resources.h"
#include "engine/core/Strings.h"
#include "engine/system/DataFolder.h"
#include "engine/system/Files.h"
#include "platform/Crypto.h"
#include "platform/FileNames.h"

namespace lumen {
namespace {

constexpr size_t idBytes = 16;

std::string LoadOrMakeId() {
    const std::string path = DataPath(OwnFile::deviceId);
    std::string id = ReadFile(path).value_or("");
    // 16 bytes make 32 digits. A file that is missing, cut short or holds another character gets a
    // new id.
    if (id.size() != 2 * idBytes || id.find_first_not_of("0123456789abcdef") != id.npos) {
        id = ToHex(SecureRandomBytes(idBytes));
        ReplaceFile(path, id);
    }
    return id;
}

}  // namespace

Device::Device() : id(LoadOrMakeId()) {
    utsname system{};
    uname(&system);
    operatingSystem = std::string(system.sysname) + " " + system.release;
    model = Trim(ReadFile("/sys/class/dmi/id/product_name").value_or(""));
    // Without a product name the architecture serves, such as "x86_64".
    if (model.empty()) model = system.machine;

    constexpr std::array names = {"Linux", "Android", "IOS", "Browser"};
    // The order must follow the platform enumeration; `at` throws for a value past the end.
    platformName = names.at(static_cast<size_t>(App().Options().platform));
    // "1.4b27" becomes "1.4".
    appVersion = Trim(Split(LoadTextResource("build_version").value_or(""), 'b').front());
}

}  // namespace lumen
