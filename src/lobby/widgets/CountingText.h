#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Tween.h"

namespace lumen {

/// Shows an amount in the text of its own object, and can count from one amount to another.
class CountingText : public Component {
public:
    /// Does nothing during a count, so that a refresh cannot make the number jump back and forth.
    void Show(int amount) const;
    /// Starts after a second, when the first prop lands, and takes another, both of real time.
    void Count(int from, int to, Callback onDone);

private:
    Tween count;
    bool isCounting = false;
};

}  // namespace lumen
