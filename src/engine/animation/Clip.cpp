/*
 * Reads a YAML file of clips, along with the files it includes, into one ClipSet, and evaluates
 * tracks at a given time. ReadFile calls itself for inclusions and hands the same set down, so all
 * tracks share one list of targets and refer to it by index. Clips keeps each finished set by
 * name.
 */
#include "engine/animation/Clip.h"

#include <algorithm>

#include "engine/content/Description.h"
#include "engine/content/Resources.h"
#include "engine/core/Strings.h"

namespace lumen {
namespace {

constexpr int deepestInclusion = 16;

DataNode WithText(DataNode node, std::string text) {
    node.kind = DataNode::Kind::Scalar;
    node.text = std::move(text);
    node.items.clear();
    return node;
}

/// Keys are written `0.2: value` or `0.2 OutBack: value`.
Clip::Key ReadKey(const DataNode& node) {
    const std::vector<std::string> words = Split(node.key, ' ');
    const Ease ease = words.size() > 1
                          ? static_cast<Ease>(ReadEnum(WithText(node, words[1]), EnumNames(Ease{})))
                          : Ease::InOutSine;
    return {WithText(node, words[0]).Number(), node.Number(), ease};
}

Clip::Track ReadTrack(const DataNode& node, ClipSet& set) {
    // "Body/Arm.rotation" splits into a path and a property. Without a dot, `npos + 1` wraps to 0,
    // and the whole key is a property of the animator's own object.
    const size_t dot = node.key.rfind('.');
    const std::string path = dot == std::string::npos ? "" : node.key.substr(0, dot);
    // The names stand in the order of Clip::Property, to which the result is cast.
    const int property =
        ReadEnum(WithText(node, node.key.substr(dot + 1)), "x y rotation scale scaleX scaleY alpha active");
    Clip::Track track{static_cast<size_t>(std::ranges::find(set.targets, path, &ClipSet::Target::path) -
                                          set.targets.begin()),
                      static_cast<Clip::Property>(property),
                      {}};
    if (track.target == set.targets.size()) set.targets.push_back({path, WithText(node, "")});

    for (const DataNode& key : node.Map()) track.keys.push_back(ReadKey(key));
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Clip::Key::time))
        node.Fail("a track needs keys in order of time");
    // Sample takes any value but 0 as active, so an eased rise from 0 to 1 would switch the object
    // on long before the second key.
    if (track.property == Clip::Property::Active) {
        for (Clip::Key& key : track.keys) key.ease = Ease::Step;
    }
    return track;
}

Clip ReadClip(const DataNode& node, ClipSet& set) {
    Clip clip;
    clip.name = node.key;
    for (const DataNode& entry : node.Map()) {
        if (entry.key == "loop")
            clip.loops = entry.Flag();
        else if (entry.key == "overlay")
            clip.isOverlay = entry.Flag();
        else if (entry.key == "next")
            clip.next = entry.Scalar();
        else if (entry.key == "length")
            clip.length = std::max(clip.length, entry.Number());
        else if (entry.key != "tracks")
            entry.Fail("a clip has no \"" + entry.key + "\"");
        else
            for (const DataNode& track : entry.Map()) clip.tracks.push_back(ReadTrack(track, set));
    }
    // A declared length can add time after the last key but cannot cut keys off: with the last key
    // at 1.5, a length of 2 stays and a length of 1 becomes 1.5.
    for (const Clip::Track& track : clip.tracks) clip.length = std::max(clip.length, track.keys.back().time);
    return clip;
}

void ReadFile(const std::string& name, ClipSet& set, int depth) {
    const DataNode file = DataNode::Load("animations/" + name + ".yaml");
    for (const DataNode& entry : file.Map()) {
        if (entry.key != "include") {
            // A clip read later replaces an earlier one of its name, so entries below an `include`
            // override what it brings in.
            set.clips[entry.key] = ReadClip(entry, set);
            continue;
        }
        if (depth > deepestInclusion) entry.Fail("this includes itself");
        for (const DataNode& included : entry.List()) {
            if (!Use<Clips>().Exists(included.Scalar())) included.Fail("there are no such clips");
            ReadFile(included.text, set, depth + 1);
        }
    }
    // Checked once the whole file is in, so that `next` may name a clip further down.
    for (const DataNode& entry : file.items) {
        const DataNode* next = entry.Find("next");
        if (next && !set.Find(next->text)) next->Fail("unknown animation state \"" + next->text + "\"");
    }
}

}  // namespace

// Holds the first value before the first key and the last value after the last. Between keys at 1
// and 3, time 1.5 feeds 0.25 to the later key's ease. The divisor is above 0 even if keys share a
// time, as `before.time <= time < after->time`. ReadTrack sees to it that there is a key.
float Clip::Track::At(float time) const {
    const auto after = std::ranges::find_if(keys, [&](const Key& key) { return key.time > time; });
    if (after == keys.begin()) return after->value;
    const Key& before = after[-1];
    if (after == keys.end()) return before.value;
    return Lerp(before.value, after->value,
                Evaluate(after->ease, (time - before.time) / (after->time - before.time)));
}

const Clip* ClipSet::Find(std::string_view name) const {
    const auto found = clips.find(name);
    return found == clips.end() ? nullptr : &found->second;
}

bool Clips::Exists(const std::string& name) const {
    return sets.contains(name) || Use<Resources>().Exists("animations/" + name + ".yaml");
}

const ClipSet& Clips::Load(const std::string& name) {
    if (const auto found = sets.find(name); found != sets.end()) return found->second;
    ClipSet set;
    ReadFile(name, set, 0);
    // Stored only when complete, so an exception during reading leaves no half-read set behind.
    return sets[name] = std::move(set);
}

}  // namespace lumen
