/*
 * Resolves picture names to shared measures, and fetches pixels only when they are asked for. A
 * name not yet known makes Sprites read the whole sheet it belongs to and register every picture
 * listed there. DecodeAhead moves the decoding to another thread, and TakeDecodedAhead hands the
 * result over once.
 */
#include "engine/draw/Sprite.h"

#include <sstream>

#include "engine/Application.h"
#include "engine/content/Resources.h"

namespace lumen {

std::optional<Bitmap> Picture::Decode() const {
    return bitmap ? bitmap : Bitmap::Decode(Sprite::ReadFile(name));
}

std::string Sprite::ReadFile(const std::string& name) {
    Resources& resources = Use<Resources>();
    const std::string path = "art/" + name;
    std::optional<std::string> bytes = resources.Read(path + ".png");
    if (!bytes) bytes = resources.Read(path + ".jpg");
    return std::move(bytes).value_or("");
}

Sprite Sprite::Find(const std::string& name) {
    return Use<Sprites>().Find(name);
}

Sprite Sprite::Load(const std::string& name) {
    Sprite sprite = Find(name);
    if (!sprite) throw std::runtime_error("unknown picture \"" + name + "\"");
    return sprite;
}

Sprite Sprite::FromBitmap(Bitmap bitmap) {
    auto picture = std::make_shared<Picture>();
    picture->size = Vec2(bitmap.width, bitmap.height);
    picture->bitmap = std::move(bitmap);
    return Sprite(std::move(picture));
}

const Picture* Sprite::operator->() const {
    if (!picture) ThrowDeadReference();
    return picture.get();
}

// The name "ui/icons/coin" reads art/ui/icons.sheet. Misses are not remembered, so an unknown name
// reads its sheet again at each call.
Sprite Sprites::Find(const std::string& name) {
    if (!pictures.contains(name)) {
        // A sheet's index has a line for each picture: id, size, pivot, then borders from the left clockwise.
        const std::string sheet = name.substr(0, name.rfind('/'));
        std::istringstream index(Use<Resources>().Read("art/" + sheet + ".sheet").value_or(""));
        Picture p;
        while (index >> p.name >> p.size.x >> p.size.y >> p.pivot.x >> p.pivot.y >> p.lowBorder.x >>
               p.highBorder.y >> p.highBorder.x >> p.lowBorder.y) {
            p.name = sheet + "/" + p.name;
            // An entry already present is kept, so reading a sheet again does not part existing
            // handles from their picture.
            pictures.emplace(p.name, std::make_shared<Picture>(p));
        }
    }
    const auto found = pictures.find(name);
    return found == pictures.end() ? Sprite() : Sprite(found->second);
}

void Sprites::DecodeAhead(const std::string& name) {
    std::string bytes = Sprite::ReadFile(name);
    // The file is read on the calling thread and only the decoding runs elsewhere. Asking again
    // for a name still being decoded waits for the earlier run, as replacing a future from
    // std::async does.
    DecodedAhead& decoding = ahead[name];
    decoding.size = Bitmap::SizeOf(bytes);
    decoding.pixels =
        std::async(std::launch::async, [bytes = std::move(bytes)] { return Bitmap::Decode(bytes); });
}

DecodedAhead Sprites::TakeDecodedAhead(const std::string& name) {
    const auto found = ahead.find(name);
    if (found == ahead.end()) return {};
    DecodedAhead decoding = std::move(found->second);
    ahead.erase(found);
    return decoding;
}

void Sprites::ForgetUnused() {
    // A count of 1 means that only this map still holds the picture.
    std::erase_if(pictures, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace lumen
