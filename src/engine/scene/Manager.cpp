/*
 * Settles which copy of a manager becomes the instance when its create hook runs.
 */
#include "engine/scene/Manager.h"

#include "engine/content/Description.h"

namespace lumen {

void ManagerBase::Describe(Description& d) {
    Component::Describe(d);
    d.Field("persist", &ManagerBase::persist);
}

void ManagerBase::Register(Ref<ManagerBase>& instance) {
    if (instance && instance->persist) {
        // Destruction waits for the end of the frame; switching off now keeps this copy from being
        // enabled until then.
        Owner().SetActive(false);
        Owner().Destroy();
        return;
    }
    instance = this;
    if (persist) Owner().KeepAcrossScenes();
    OnRegistration();
}

void ManagerBase::ThrowMissing(const std::type_info& type) {
    throw std::logic_error("no scene holds a " + NameOfType(type));
}

}  // namespace lumen
