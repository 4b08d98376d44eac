#pragma once

#include "engine/scene/Component.h"

namespace lumen {

class Image;

/// The round clock over a guest, a room or a station. It shows at most one of its three faces.
class RoundClockController : public Component {
public:
    /// The faces of a patience clock. A work clock cooks on the first and shows other work on the second.
    static constexpr int greenFace = 0;
    static constexpr int yellowFace = 1;
    static constexpr int redFace = 2;

    static void Describe(Description& d);

    void SetFillAmount(float fillAmount, int clockIndex);
    /// What is not cooking moves on to the last face as it nears its end.
    void SetFillAmount(float fillAmount, bool isCooking);
    /// The faces go off a moment later, also one that was shown meanwhile.
    Task<> HideClock();

    /// The face that shows, or -1.
    int CurrentFace() const { return currentActiveClock; }

private:
    void Show(int index, float fillAmount, bool popsIn);

    int currentActiveClock = -1;
    std::vector<Ref<Object>> clocks;
    std::vector<Ref<Image>> clockFillLayers;
};

}  // namespace lumen
