/*
 * Sees that one ZenqCore is the registered client, and makes a decoy for a caller who asks when
 * there is none.
 */
#include "backend/core/ZenqCore.h"

#include "engine/scene/World.h"

namespace lumen::Zenq {
namespace {

ZenqCore* Current() {
    // Null too when the registered client is of another type.
    return dynamic_cast<ZenqCore*>(ZenqClient::GetInstance());
}

/// At once, since the object itself lasts until the end of the frame.
void Retire(ZenqCore& core) {
    core.Owner().SetActive(false);
    core.Owner().Destroy();
}

}  // namespace

ZenqCore& ZenqCore::Instance() {
    if (ZenqCore* current = Current()) return *current;
    LogUtil::LogError("Zenq is NOT set up!!! Please drag ZenqObject to the scene and fill in appId");
    ZenqCore& decoy = Use<World>().PersistentRoot().AddChild("Zenq Decoy").Add<ZenqCore>();
    decoy.isDecoy = true;
    return decoy;
}

void ZenqCore::OnCreate() {
    if (ZenqCore* current = Current()) {
        if (!current->isDecoy) return Retire(*this);
        Retire(*current);
    }
    // Comes before the base OnCreate, which registers a client only where none is and so could
    // leave a retired decoy in place.
    SetInstance(*this);
    Owner().KeepAcrossScenes();
    SetRequestContentType(RequestContentType::MessagePack);
    ZenqClient::OnCreate();
}

}  // namespace lumen::Zenq
