#pragma once

#include "engine/scene/Component.h"
#include "foundation/bus/Message.h"

namespace lumen {

/// A lobby icon that decides whether it shows once the lobby has loaded and has counted the level just won.
class ArrivalIcon : public Component, public IMessageHandle {
public:
    void Handle(const Message& message) override;
    /// Shows the icon exactly when it is unlocked.
    virtual void Decide();

protected:
    virtual bool IsUnlocked() const = 0;

private:
    void OnCreate() override;
};

}  // namespace lumen
