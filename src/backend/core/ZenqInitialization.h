#pragma once

namespace lumen::Zenq {

class ZenqSettings;

/// The two calls by which a host starts the client.
namespace ZenqInitialization {

/// Before the first scene: makes "ZenqObject" and applies the settings to it.
void LoadSettings();
/// After the first scene.
void OnRuntimeInitialized();

/// Fetches the configuration and then logs in, if there is a client and its settings ask for that.
void GetZenqConfig();
/// Loaded on first use; null when the resource is missing.
const ZenqSettings* GetZenqSettings();

}  // namespace ZenqInitialization

}  // namespace lumen::Zenq
