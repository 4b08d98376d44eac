#pragma once

#include "engine/content/Template.h"
#include "engine/draw/Visual.h"
#include "lobby/widgets/TapGate.h"

namespace lumen {

class Animator;
class Button;
class DownloadAssetPanel;
class Image;
class NotificationMessage;

/// What the hotel selection shares with its cells.
struct Context {
    int SelectedIndex = -1;
    std::function<void(int)> OnCellClicked;
};

/// One hotel of the carousel.
class IslandElement : public Component {
public:
    static void Describe(Description& d);

    void SetupContext(std::shared_ptr<const Context> shared) { context = std::move(shared); }
    void SetVisible(bool isVisible) const;
    bool IsVisible() const;
    /// From 0 at the far left to 1 at the far right.
    void UpdatePosition(float position);

    void OnClick();
    void OnClickCommingSoon() const;

    /// The carousel index that it shows.
    int Index = -1;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

    /// The hotel's number.
    int resIndex = 1;
    Ref<Animator> animator;
    /// Selects this cell; an island that cannot be selected has none.
    Ref<Button> button;
    /// For an open hotel, and for a locked one.
    std::vector<Look> islandMats;
    std::vector<Ref<Image>> islandElements;
    Template<DownloadAssetPanel> downloadPanel;
    Template<NotificationMessage> toast;
    Ref<Object> lockPanel, unLockPanel, downloadStatus;

    std::shared_ptr<const Context> context;
    float currentPosition = 0;
    bool isLocked = false;
    TapGate taps;
};

}  // namespace lumen
