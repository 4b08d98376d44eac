#pragma once

namespace lumen {

/// The curves of tweens and keyframes. A plain "ease-in" or "ease-out" is the quadratic one.
enum class Ease {
    Linear,
    Step,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutQuint,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
    OutElastic
};

constexpr auto EnumNames(Ease) {
    return "Linear Step InSine OutSine InOutSine InQuad OutQuad InOutQuad InCubic OutCubic InOutCubic "
           "OutQuint InBack OutBack InOutBack OutBounce OutElastic";
}

/// The curve's value at `t`: exactly 0 up to the start and exactly 1 from the end.
float Evaluate(Ease ease, float t);

}  // namespace lumen
