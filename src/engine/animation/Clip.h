#pragma once

#include <map>
#include <vector>

#include "engine/content/DataNode.h"
#include "engine/time/Ease.h"

namespace lumen {

/// Keyframes over named objects. docs/content.md describes the file.
struct Clip {
    enum class Property { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha, Active };

    struct Key {
        float time;
        float value;
        /// Of the way into this key.
        Ease ease;
    };

    struct Track {
        float At(float time) const;

        /// An index into the set's `targets`.
        size_t target;
        Property property;
        std::vector<Key> keys;
    };

    std::string name;
    float length = 0;
    bool loops = false;
    /// Laid over the playing clip while the flag of its name is set.
    bool isOverlay = false;
    /// The state that follows when it ends.
    std::string next;
    std::vector<Track> tracks;
};

/// The clips of one file and of those it includes.
struct ClipSet {
    struct Target {
        /// Below the animator's object; empty for that object itself.
        std::string path;
        /// Where it is first named.
        DataNode place;
    };

    const Clip* Find(std::string_view name) const;

    std::map<std::string, Clip, std::less<>> clips;
    std::vector<Target> targets;
};

/// Reads content/animations/NAME.yaml, once each.
class Clips {
public:
    bool Exists(const std::string& name) const;
    /// Throws a `ContentError`.
    const ClipSet& Load(const std::string& name);

private:
    std::map<std::string, ClipSet> sets;
};

}  // namespace lumen
