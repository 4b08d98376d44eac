#include "lobby/widgets/CountingText.h"

#include <cmath>

#include "engine/Engine.h"

namespace lumen {

void CountingText::Show(int amount) const {
    if (!isCounting) Owner().Get<Text>().SetText(amount);
}

void CountingText::Count(int from, int to, Callback onDone) {
    constexpr float delay = 1, duration = 1;
    Show(from);
    isCounting = true;
    count.Stop();
    const auto show = [this, from, to](float share) {
        Owner().Get<Text>().SetText(static_cast<int>(std::round(std::lerp(from, to, share))));
    };
    // Real time: a tutorial that stops the game meanwhile must not leave the number half way.
    count = Tween::Value(*this, 0, 1, duration, show).Delay(delay).InRealTime().OnComplete([this, onDone] {
        isCounting = false;
        onDone();
    });
}

}  // namespace lumen
