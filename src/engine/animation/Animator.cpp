/*
 * Advances the entered clip by each frame's seconds and writes its tracks into the poses of
 * objects that were looked up once on loading. A state is entered through Enter, which remembers
 * the poses on show so that Apply can blend away from them. Apply rebuilds the poses from rest
 * each time: the clip first, the overlays over it, the blend last.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/content/Description.h"
#include "engine/ui/Canvas.h"

namespace lumen {

void Animator::Describe(Description& d) {
    Component::Describe(d);
    d.Field("clips", &Animator::clips);
    d.Field("start", &Animator::start);
    d.Field("speed", &Animator::speed);
    d.Field("blend", &Animator::blend);
    d.Field("realTime", &Animator::realTime);
    d.Field("onComplete", &Animator::onComplete);
    d.Handler("Play", &Animator::Play);
}

void Animator::OnLoad(Loading& loading) {
    if (!Use<Clips>().Exists(clips)) loading.Fail(fmt::format("there are no clips \"{}\"", clips));
    // The pointer stays good because Clips keeps its sets in a std::map, whose elements do not
    // move when others are added.
    set = &Use<Clips>().Load(clips);
    if (!start.empty() && !HasState(start))
        loading.Fail(fmt::format("unknown animation state \"{}\"", start));
    for (const ClipSet::Target& target : set->targets) {
        Object* object = target.path.empty() ? &Owner() : Owner().Find(target.path);
        if (!object) {
            loading.Fail(fmt::format("there is no object \"{}\" for {}:{} to move", target.path,
                                     *target.place.file, target.place.line));
        }
        // One entry per target of the set, in the same order, because Sample indexes this list
        // with a track's `target`.
        targets.push_back({object, {}});
    }
}

void Animator::OnEnable() {
    inRealTime = realTime.value_or(Owner().FindAbove<Canvas>() != nullptr);
    // After only the component was disabled, `clip` is still set, and play goes on where it froze
    // instead of starting over.
    if (!clip && !start.empty()) PlayFrom(start);
}

void Animator::OnDisable() {
    if (Owner().IsActiveInHierarchy()) return;
    // Without a clip, Apply only resets the poses. The flags stay in `overlays` and show again
    // with the next clip.
    clip = nullptr;
    blendLeft = 0;
    Apply();
}

const Clip& Animator::Require(const std::string& state) const {
    const Clip* found = set ? set->Find(state) : nullptr;
    if (!found)
        throw std::logic_error(fmt::format("{} has no animation state \"{}\"", Owner().Path(), state));
    return *found;
}

void Animator::Play(const std::string& state) {
    if (CurrentState() != state) PlayFrom(state);
}

void Animator::PlayFrom(const std::string& state, float normalizedTime) {
    const Clip& next = Require(state);
    Enter(next, next.loops, normalizedTime * next.length);
}

void Animator::Enter(const Clip& next, bool loop, float startTime) {
    blendLeft = clip ? blend : 0;
    for (Target& target : targets) {
        if (target.object) target.blendedFrom = target.object->pose;
    }
    clip = &next;
    // A clip of length 0 cannot loop, since the length is a divisor in OnAnimate and Apply.
    loops = loop && next.length > 0;
    time = startTime;
    clipSpeed = 1;
    hasEnded = false;
    Apply();
}

void Animator::SetFlag(const std::string& flag, bool isSet) {
    const Clip* overlay = &Require(flag);
    // Erasing first keeps an overlay from being listed twice; setting it again moves it to the
    // top.
    std::erase(overlays, overlay);
    if (isSet) overlays.push_back(overlay);
    Apply();
}

void Animator::OnAnimate() {
    if (!clip) return;
    const float seconds = (inRealTime ? RealDeltaTime() : DeltaTime()) * speed * clipSpeed;
    if (seconds <= 0) return;
    const float before = std::exchange(time, time + seconds);
    // With a length of 2, going from 1.9 to 2.1 takes the lap count from 0 to 1, which ends a lap.
    // A clip that does not loop ends just once.
    const bool endsNow = loops ? std::floor(time / clip->length) > std::floor(before / clip->length)
                               : !hasEnded && time >= clip->length;
    // Read before `hasEnded` is updated, so that the frame which reaches the end still applies the
    // final pose.
    const bool isMoving = !hasEnded || blendLeft > 0;
    hasEnded = !loops && time >= clip->length;
    blendLeft -= seconds;
    if (isMoving) Apply();

    // A track or a listener may deactivate the object, or play something else.
    const Clip* playing = clip;
    if (playing && endsNow) onComplete(playing->name);
    // A listener that restarts the same clip leaves `clip` as it was but sets `time` back, which
    // the last test catches.
    if (playing && clip == playing && time > before) MoveOn(endsNow);
}

void Animator::MoveOn(bool hasEndedNow) {
    if (hasEndedNow && !loops && !clip->next.empty()) PlayFrom(clip->next);
}

void Animator::Apply() {
    for (const Target& target : targets) {
        if (target.object) target.object->pose = {};
    }
    if (clip) Sample(*clip, loops ? std::fmod(time, clip->length) : time);
    // A track may deactivate this object while it is being sampled, and OnDisable then clears
    // `clip`; so it is tested again before each overlay.
    for (size_t index = 0; clip && index < overlays.size(); ++index) {
        Sample(*overlays[index], overlays[index]->length > 0 ? std::fmod(time, overlays[index]->length) : 0);
    }
    if (blendLeft <= 0) return;

    // A positive `blendLeft` means that `blend` is positive too. With 0.05 of 0.2 seconds left,
    // the old pose still weighs a quarter.
    const float weight = blendLeft / blend;
    for (const auto& [object, from] : targets) {
        if (!object) continue;
        Pose& pose = object->pose;
        pose.offset = Lerp(pose.offset, from.offset, weight);
        pose.scale = Lerp(pose.scale, from.scale, weight);
        pose.rotation = Lerp(pose.rotation, from.rotation, weight);
        if (pose.alpha || from.alpha)
            pose.alpha = Lerp(object->ShownAlpha(), from.alpha.value_or(object->alpha), weight);
    }
}

void Animator::Sample(const Clip& source, float at) {
    for (const Clip::Track& track : source.tracks) {
        Object* object = targets[track.target].object.Get();
        if (!object) continue;
        const float value = track.At(at);
        switch (track.property) {
            case Clip::Property::X: object->pose.offset.x = value; break;
            case Clip::Property::Y: object->pose.offset.y = value; break;
            case Clip::Property::Rotation: object->pose.rotation = value; break;
            case Clip::Property::Scale: object->pose.scale = Vec2(value); break;
            case Clip::Property::ScaleX: object->pose.scale.x = value; break;
            case Clip::Property::ScaleY: object->pose.scale.y = value; break;
            case Clip::Property::Alpha: object->pose.alpha = value; break;
            case Clip::Property::Active: object->SetActive(value != 0); break;
        }
    }
}

}  // namespace lumen
