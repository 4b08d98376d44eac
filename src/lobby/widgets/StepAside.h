#pragma once

#include "engine/scene/Component.h"

namespace lumen {

/// On a popup: while a smaller popup is up over it, its window steps aside, so that one window and one close
/// button show at a time. The dim stays. Popups from the reward panel up, props and tutorials do not count.
class StepAside : public Component {
public:
    static void Describe(Description& d);

    bool IsCovered() const;

private:
    void OnEnable() override;
    void OnUpdate() override;

    bool isAside = false;
};

}  // namespace lumen
