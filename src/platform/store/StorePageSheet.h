#pragma once

#include <optional>

#include "engine/draw/Sprite.h"
#include "platform/StandInSheet.h"

namespace lumen {

class Image;
class Text;

/// Stands in for a store's page of a game, where no program here takes a store address: it names the game and
/// its address, so that a tap on an advertisement shows where it leads.
class StorePageSheet : public StandInSheet {
public:
    static void Describe(Description& d);

    /// Shows the page of the game at `address`, with its picture when there is one. `onClosed` is told once
    /// the player is back in the game.
    static void Show(const std::string& address, const std::optional<Sprite>& picture, Callback onClosed);
    /// Hands `address`, a web or market one, to the program that takes it; a store address that none takes
    /// shows this sheet instead. `onClosed` is told only when the sheet shows: a program's return is the
    /// application's.
    static void Open(const std::string& address, const std::optional<Sprite>& picture,
                     Callback onClosed = {});
    /// The game that a store address names: its "id", or the whole address when it has none.
    static std::string GameOf(const std::string& address);

    void OnClickClose();

private:
    Ref<Image> picture;
    Ref<Text> gameText;
    Ref<Text> addressText;
    Callback onClosed;
};

}  // namespace lumen
