/*
 * Keeps named credentials in the desktop's secret service through libsecret, with a map in memory
 * as the fallback. The first error turns `hasService` off for the rest of this object's life, and
 * the call that met it carries on with the map, so callers get no error. Values already in the
 * service are not copied over, so after a failure Get finds only what the map holds. The service
 * calls are synchronous and block the caller.
 */
#include "platform/login/SecureStorage.h"

#include <cstdlib>

#include <libsecret/secret.h>

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "platform/Device.h"

namespace lumen {
namespace {

const SecretSchema& Schema() {
    // The entry with the null name ends the attribute list. The device and the name together
    // identify a credential, so each call below passes both and closes its own arguments with a
    // null.
    static const SecretSchema schema = {"com.velora.lumenstay.Credential",
                                        SECRET_SCHEMA_NONE,
                                        {{"device", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                         {"name", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                         {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                        0,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr};
    return schema;
}

bool HasSessionBus() {
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // A variable that is set but empty counts as no bus.
    return bus && *bus;
}

}  // namespace

SecureStorage::SecureStorage() : deviceId(Use<Device>().id), hasService(HasSessionBus()) {}

std::map<std::string, std::string>& SecureStorage::Memory() const {
    // Like the service it stands in for, it outlives a restart of the game within the process. Each data
    // folder has a device id of its own, so two folders never see each other's credentials.
    static std::map<std::string, std::map<std::string, std::string>> byDevice;
    // The first use for a device creates its empty map.
    return byDevice[deviceId];
}

// Takes ownership of the error and frees it, so a caller must not touch it afterwards. It is
// passed as a plain pointer, which keeps GLib's types out of the header.
void SecureStorage::Fail(const char* what, void* error) {
    auto* failure = static_cast<GError*>(error);
    Log::Warning("The secret service could not {}, so credentials are held in memory only: {}", what,
                 failure && failure->message ? failure->message : "no reason given");
    if (failure) g_error_free(failure);
    hasService = false;
}

std::optional<std::string> SecureStorage::Get(const std::string& name) {
    if (hasService) {
        GError* error = nullptr;
        gchar* found = secret_password_lookup_sync(&Schema(), nullptr, &error, "device", deviceId.c_str(),
                                                   "name", name.c_str(), nullptr);
        if (!error) {
            // No error and no value means that the service does not hold the name. That is the
            // final answer, and the map is not consulted.
            if (!found) return {};
            // Copied before the service's buffer is released, since the pointer is invalid after
            // that.
            std::string value = found;
            secret_password_free(found);
            return value;
        }
        Fail("read", error);
    }
    const auto& memory = Memory();
    const auto kept = memory.find(name);
    return kept == memory.end() ? std::nullopt : std::optional(kept->second);
}

void SecureStorage::Set(const std::string& name, const std::string& value) {
    if (hasService) {
        GError* error = nullptr;
        const std::string label = "Lumenstay " + name;
        secret_password_store_sync(&Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), value.c_str(),
                                   nullptr, &error, "device", deviceId.c_str(), "name", name.c_str(),
                                   nullptr);
        if (!error) return;
        Fail("keep a credential", error);
    }
    Memory()[name] = value;
}

void SecureStorage::Remove(const std::string& name) {
    // The map is cleared whether or not the service is in use, so no copy remains there if the
    // service call then fails.
    Memory().erase(name);
    if (!hasService) return;
    GError* error = nullptr;
    secret_password_clear_sync(&Schema(), nullptr, &error, "device", deviceId.c_str(), "name", name.c_str(),
                               nullptr);
    if (error) Fail("forget a credential", error);
}

}  // namespace lumen
