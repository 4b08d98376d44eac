/*
 * Adds to the animator a queue of clips and a choice of skins, which set the sprites of the
 * figure's parts. MoveOn, called by the base class as time advances, enters the front of the queue
 * once it is due. Play and PlayFrom leave the queue alone, while SetAnimation empties it.
 */
#include "engine/animation/Figure.h"

#include <fmt/core.h>

#include "engine/content/Description.h"
#include "engine/core/Strings.h"
#include "engine/draw/Image.h"

namespace lumen {

void Figure::Describe(Description& d) {
    Animator::Describe(d);
    d.Field("skins", &Figure::skins);
    d.Field("skin", &Figure::skin);
}

void Figure::OnLoad(Loading& loading) {
    Animator::OnLoad(loading);
    for (const auto& [name, pattern] : skins) {
        if (loading.IsThorough() && Dress(pattern) == 0)
            loading.Fail(fmt::format("the skin \"{}\" has no picture for any part", name));
    }
    if (skin.empty()) return;
    if (!skins.contains(skin)) loading.Fail(fmt::format("unknown skin \"{}\"", skin));
    SetSkin(skin);
}

void Figure::OnDisable() {
    Animator::OnDisable();
    // The base class clears `clip` only when the object is inactive; if just the component is
    // disabled, clip and queue both stay.
    if (!clip) queue.clear();
}

void Figure::SetAnimation(const std::string& name, bool loop, float timeScale) {
    queue.clear();
    Enter(Require(name), loop, 0);
    // Must follow Enter, which puts `clipSpeed` back to 1.
    clipSpeed = timeScale;
}

void Figure::AddAnimation(const std::string& name, bool loop, float delay) {
    if (!clip) return SetAnimation(name, loop);
    queue.push_back({&Require(name), loop, delay});
}

void Figure::MoveOn(bool hasEnded) {
    if (queue.empty()) return Animator::MoveOn(hasEnded);
    const Queued next = queue.front();
    // Without a delay, a clip that does not loop is judged by its time and not by `hasEnded`, so
    // that one queued after the end still gets its turn.
    const bool isDue = next.delay > 0 ? time >= next.delay : loops ? hasEnded : time >= clip->length;
    if (!isDue) return;
    queue.erase(queue.begin());
    Enter(*next.clip, next.loop, 0);
}

void Figure::SetSkin(const std::string& name) {
    const auto found = skins.find(name);
    if (found == skins.end())
        throw std::logic_error(fmt::format("{} has no skin \"{}\"", Owner().Path(), name));
    skin = name;
    Dress(found->second);
}

int Figure::Dress(const std::string& pattern) {
    int dressed = 0;
    for (Image* image : Owner().FindAllBelow<Image>(true)) {
        // The parts of a figure nested below are left to that figure.
        if (image->part.empty() || image->Owner().FindAbove<Figure>() != this) continue;
        // For the part "arm", "hero_" gives "hero_arm" and "hero_*_red" gives "hero_arm_red".
        image->sprite =
            Sprite::Find(pattern.find('*') == pattern.npos ? pattern + image->part
                                                           : ReplaceAll(pattern, "*", image->part));
        dressed += static_cast<bool>(image->sprite);
    }
    return dressed;
}

void Figure::SetLook(Look look) {
    for (Image* image : Owner().FindAllBelow<Image>(true)) image->look = look;
}

}  // namespace lumen
