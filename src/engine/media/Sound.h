#pragma once

#include <string>

namespace lumen {

/// Names a sound of content/audio; it may be empty.
class Sound {
public:
    /// The sound of that name, as "ui/click"; empty when there is none.
    static Sound Find(const std::string& name);

    explicit operator bool() const { return !name.empty(); }
    const std::string& Name() const { return name; }
    std::string Path() const { return "audio/" + name + ".ogg"; }
    /// In seconds; known without a sound device.
    float Length() const;

    bool operator==(const Sound&) const = default;

private:
    std::string name;
};

}  // namespace lumen
