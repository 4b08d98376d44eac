#pragma once

#include "engine/content/Template.h"
#include "engine/media/Sound.h"

namespace lumen {

/// Asks for a rating in the store, or for a mail instead.
class RatePanel : public Component {
public:
    /// The stored setting that is 1 once the player has rated.
    static constexpr const char* RATE_US = "rate_us";

    /// The two looks, between which the remote configuration chooses.
    struct Templates {
        static void Describe(Description& d);
        void Spawn() const;

        Template<RatePanel> good, plain;
    };

    static void Describe(Description& d);

    void OnClickRate() const;
    void OnClickContact() const;
    void OnClickClose() const;

private:
    void OnStart() override;

    Sound openClip;
};

}  // namespace lumen
