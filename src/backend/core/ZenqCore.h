#pragma once

#include "backend/core/ZenqClient.h"

namespace lumen::Zenq {

/// The client that speaks MessagePack. One runs at a time: a second destroys itself, unless the first is a
/// decoy.
class ZenqCore : public ZenqClient {
public:
    /// When no client was set up, this logs that and makes a decoy, which never logs in.
    static ZenqCore& Instance();

    using ZenqClient::GetLoginInfo;
    const IZenqRequestResolver& GetRequestResolver() const override { return requestResolver; }

private:
    void OnCreate() override;
    LoginInfo GetLoginInfo(const std::string& appId) const override { return {appId, LoginInfo::osAndroid}; }
    const IZenqResponseResolver& GetResponseResolver() const override { return responseResolver; }

    ZenqRequestResolver requestResolver;
    ZenqResponseResolver responseResolver;
    bool isDecoy = false;
};

}  // namespace lumen::Zenq
