#pragma once

#include <variant>

#include "backend/core/ZenqClient.h"

namespace lumen::Zenq {

/// The names of the user's properties; on the wire a property's key is the name of its value.
enum class PropertyPreset {
    name,
    avatar,
    facebookId,
    email,
    firebaseId,
    lang,
    userType,
    fcmToken,
    scene,
    deviceName,
    zenqid,
    receiveData
};
constexpr auto EnumNames(PropertyPreset) {
    return "name avatar facebookId email firebaseId lang userType fcmToken scene deviceName zenqid "
           "receiveData";
}
std::string NameOf(PropertyPreset preset);

using PropertyValue = std::variant<std::string, int64_t, double, bool>;
/// Properties by key, in the order they are sent.
using PropertyMap = std::vector<std::pair<std::string, PropertyValue>>;

struct Property {
    PropertyPreset name;
    PropertyValue value;
};

struct UserProperties {
    /// The user's properties as a JSON object, when the server sent them.
    std::optional<std::string> data;
    double iapRevenue = 0;
    int iapCount = 0;
    double maxIAP = 0;
    double avgIAP = 0;
};

/// What a claim returned; the caller learns only that there was something.
struct NotificationDataItem {};

/// The user's properties and install channel. Every request needs a login; without a client nothing is sent.
namespace ZenqUser {

/// Sends the map, or, logged out or offline, keeps it until the client is both logged in and online. A later
/// map replaces a kept one, and is sent even when it comes while the earlier one is on its way.
void SetUserProperties(const PropertyMap& parameters);
/// A later property of a name replaces an earlier one.
void SetUserProperties(const std::vector<Property>& properties);
/// `onSuccess` gets the answer as it is. No fields ask for all.
void GetProperties(const std::vector<PropertyPreset>& fields, RequestInfo::TextCallback onSuccess,
                   const ErrorCallback& errorCallBack);
/// An empty answer is the error 200 "Not Found Data".
void GetProperties(std::function<void(const UserProperties&)> onSuccess, const ErrorCallback& errorCallBack);
void UpdateInstallChannel(const std::string& installChannel, const std::string& userClassify,
                          const ErrorCallback& errorCallBack);
/// Leaves out an empty key, and a name or an avatar that holds "|", with an error line for each.
RequestInfo ToRequestInfo(const PropertyMap& parameters);

}  // namespace ZenqUser

/// Data that the application may claim once. Without a client the error is 200 "Zenq is not Init".
namespace ZenqNotificationData {

/// None when the answer is empty.
void ClaimNotificationData(const std::string& notificationId,
                           std::function<void(std::optional<NotificationDataItem>)> onSuccess,
                           const ErrorCallback& errorCallBack);
void ClaimNotificationDatas(const std::vector<std::string>& notificationIds,
                            std::function<void(const std::vector<NotificationDataItem>&)> onSuccess,
                            const ErrorCallback& errorCallBack);

}  // namespace ZenqNotificationData

}  // namespace lumen::Zenq
