#pragma once

// Stars for decorating: one for a video and, when the day's videos are used up, a pack from the store.

#include "rewards/ArrivalIcon.h"
#include "rewards/bonuses/VideoBonuses.h"

namespace lumen {

/// Closing takes two taps: the first only shows a tip on what would be missed.
class LuckyStarCanvas : public VideoBonusCanvas {
public:
    LuckyStarCanvas();
    static void Describe(Description& d);
    void OnClickClose() override;

private:
    Callback AfterPrize() const override;

    Ref<Object> toolTips;
};

/// It closes in two taps too.
class MoreStarsCanvas : public Component {
public:
    static void Describe(Description& d);
    void OnClickClose() const;
    void AfterClickPurchase() const;

private:
    void OnStart() override;

    std::string adsName = "star";
    Ref<Object> toolTips;
    Sound openClip;
};

/// A button that drifts to and fro across the lobby.
class FloatingStarButton : public ArrivalIcon {
public:
    static void Describe(Description& d);
    void OnClickBtn();

private:
    void OnStart() override;
    /// Brings the lobby's centre menu back once the popup has gone.
    static Task<> MakeWayFor(Ref<Object> opened);

    Template<> popup;
};

class LuckyStarController : public FloatingStarButton {
    bool IsUnlocked() const override;
};

class MoreStarsController : public FloatingStarButton {
    bool IsUnlocked() const override;
};

/// The same offer in the notepad, which decides anew each time that opens.
class NotepadStarButton : public Component {
public:
    static void Describe(Description& d);
    Task<> OnClickBtn();

protected:
    NotepadStarButton(const char* entrance, const char* idle) : entrance(entrance), idle(idle) {}
    virtual bool IsUnlocked() const = 0;

private:
    void OnEnable() override;
    Routine Enter();

    const char* const entrance;
    const char* const idle;
    /// What shows and hides; the component's own object stays active.
    Ref<BoneAnimationController> button;
    Template<> popup;
};

class LuckyStarControllerInNotepad : public NotepadStarButton {
public:
    LuckyStarControllerInNotepad() : NotepadStarButton("ads_on", "ads_idle") {}

private:
    bool IsUnlocked() const override;
};

class MoreStarsControllerInNotepad : public NotepadStarButton {
public:
    MoreStarsControllerInNotepad() : NotepadStarButton("inapp_on", "inapp_idle") {}

private:
    bool IsUnlocked() const override;
};

}  // namespace lumen
