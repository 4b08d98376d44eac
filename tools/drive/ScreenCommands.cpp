// The commands that know only the engine: waiting, input, and looking at the screen.

#include <algorithm>
#include <fstream>
#include <set>

#include "drive/Driver.h"
#include "engine/Engine.h"
#include "engine/draw/Display.h"
#include "engine/draw/Screen.h"
#include "engine/draw/Stage.h"
#include "engine/system/Files.h"
#include "engine/ui/Input.h"
#include "platform/http/HttpClient.h"

namespace lumen {
namespace {

// In seconds, for `until` and `gone` when the line gives no time of its own.
constexpr double defaultPatience = 30;
/// A person waits this long for a panel to slide in before giving up on a button or a text.
constexpr double briefPatience = 3;

double Number(const std::string& text) {
    Require(ParseDouble(text).has_value(), "\"" + text + "\" is not a number");
    return *ParseDouble(text);
}

/// The `index`th pair of window pixels in the text, as a point of the world.
Vec2 PointIn(const std::string& text, size_t index) {
    // In "10 20 300 400", index 0 is the point 10 20 and index 1 is 300 400, which needs all four
    // words. Words beyond the pair are ignored.
    const std::vector<std::string> words = Split(text, ' ');
    Require(words.size() >= 2 * index + 2, "expected X Y");
    // FromWorld leads from the world to window pixels, so its inverse is needed here.
    // PrintControls goes the other way, and what it prints can be given to `tap`.
    return Use<Screen>().FromWorld().Inverse() * Vec2(Number(words[2 * index]), Number(words[2 * index + 1]));
}

/// "Name" is an object, and "Above/Name" one that is somewhere below another.
bool HasName(const Object& object, const std::string& path) {
    // Without a slash this is npos, and npos + 1 wraps round to 0, so the whole path is compared
    // as the name.
    const size_t slash = path.rfind('/');
    if (object.name != path.substr(slash + 1)) return false;
    // Every ancestor is tried, not just the parent: "Shop/Close" also fits a Close inside a Panel
    // inside Shop. The part before the slash may hold slashes itself, hence the recursion.
    for (const Object* above = object.Parent(); slash != path.npos && above; above = above->Parent()) {
        if (HasName(*above, path.substr(0, slash))) return true;
    }
    // With a slash, getting here means that no ancestor fitted.
    return slash == path.npos;
}

// The name may be an object's, a path, or a registered component class. An unregistered name
// leaves `component` null, and only objects are compared then. A component must be enabled to
// count.
bool IsActive(const std::string& name) {
    const Description* component = Use<Registry>().Find(name);
    bool found = false;
    Use<World>().ForEachActive([&](const Object& object) {
        found = found || HasName(object, name) ||
                (component && std::ranges::any_of(object.Components(), [&](const auto& own) {
                     return own->IsEnabled() && component->isInstance(*own);
                 }));
    });
    return found;
}

// "Shop 5" waits up to five seconds for Shop. The line is split at spaces, so a name that contains
// one cannot be waited for.
void WaitFor(Driver& driver, const std::string& arguments, bool isWanted) {
    const std::vector<std::string> words = Split(arguments, ' ');
    Require(driver.WaitUntil([&] { return IsActive(words[0]) == isWanted; },
                             words.size() > 1 ? Number(words[1]) : defaultPatience),
            isWanted ? "it never came" : "it is still there");
}

/// A handler ("OnClickPlay", "LobbyState.OnClickPlay") or an object.
std::optional<Vec2> FindTapPoint(const std::string& name) {
    // Handlers come before objects, and the first fit wins. The added dot makes "OnClickPlay" fit
    // "LobbyState.OnClickPlay" but not a longer method name that merely ends the same way.
    const std::vector<Driver::Tappable> tappables = Driver::Tappables();
    for (const Driver::Tappable& tappable : tappables) {
        for (const std::string& handler : tappable.handlers) {
            if (handler == name || handler.ends_with("." + name)) return tappable.point;
        }
    }
    std::optional<Vec2> point;
    Use<World>().ForEachActive([&](const Object& object) {
        // The object need not be the control: a label inside a button will do, as long as the
        // control above it is among the tappables. The point is then one on the label. When the
        // object has no reachable point, the search goes on to the next of that name.
        const Control* control = !point && HasName(object, name) ? object.FindAbove<Control>() : nullptr;
        if (control && std::ranges::count(tappables, &control->Owner(), &Driver::Tappable::object))
            point = Driver::ReachablePoint(object);
    });
    return point;
}

void Tap(Driver& driver, const std::string& target) {
    // When the first word is a number the target is a pair of pixels, tapped at once without a
    // look at what is there.
    if (ParseDouble(Split(target, ' ').front())) return driver.Tap(PointIn(target, 0));
    Require(driver.WaitUntil([&] { return FindTapPoint(target).has_value(); }, briefPatience),
            "a finger cannot reach it");
    // Something that is sliding past would be gone by the time the finger lifts.
    Vec2 last(INFINITY);
    // The outcome is ignored on purpose: a target that never rests, such as a bobbing button, is
    // tapped after one second all the same.
    driver.WaitUntil(
        [&] {
            // The infinities keep a missing target from passing for a still one. The first look is
            // infinitely far from `last`, and two misses in a row subtract to NaN, which is not
            // below 0.02.
            const Vec2 now = FindTapPoint(target).value_or(Vec2(-INFINITY));
            return Distance(std::exchange(last, now), now) < 0.02f;
        },
        1);
    // Looked up once more, since the target may have moved or vanished during the wait.
    const auto point = FindTapPoint(target);
    Require(point.has_value(), "it went away");
    driver.Tap(*point);
}

std::vector<std::string> TextsOnScreen() {
    std::vector<std::string> texts;
    for (const Stage::Entry& entry : Use<Stage>().Collect()) {
        const auto* text = dynamic_cast<const Text*>(entry.visual);
        if (!text || text->GetText().empty() ||
            WorldBoundsOf(text->Owner()).Intersection(entry.state.clip).IsEmpty())
            continue;
        // Line breaks become spaces, so that a text takes one line of output and "Level 3" is
        // found even when it is broken over two lines.
        std::u32string shown;
        for (const auto& character : text->Layout().characters)
            shown += character.code == U'\n' ? U' ' : character.code;
        // The mark becomes part of the text, so `expect` and `absent` can search for "(overflows)"
        // too.
        texts.push_back(EncodeUtf8(shown) + (text->Layout().overflows ? " (overflows)" : ""));
    }
    return texts;
}

// The wanted words must stand within one text, in the same case; they are not found when spread
// over two labels.
bool IsShown(const std::string& wanted) {
    return std::ranges::any_of(TextsOnScreen(),
                               [&](const std::string& text) { return text.find(wanted) != text.npos; });
}

void PrintControls(Driver& driver, const std::string&) {
    for (const Driver::Tappable& tappable : Driver::Tappables()) {
        const Vec2 at = Use<Screen>().FromWorld() * tappable.point;
        driver.out << fmt::format("{} {} at {:.0f} {:.0f}\n", tappable.object->name,
                                  Join(tappable.handlers, " "), at.x, at.y);
    }
}

void PrintActive(Driver& driver, const std::string&) {
    // The set names each class once, in alphabetical order, however many components share it.
    std::set<std::string> names;
    for (const Component* component : FindAll<Component>()) {
        if (component->IsEnabled()) names.insert(component->ClassName());
    }
    for (const std::string& name : names) driver.out << name << '\n';
}

void Monkey(Driver& driver, const std::string& count) {
    // A whole level may pass with nothing to tap at its end; longer than this is a dead end.
    constexpr double longestWithoutControl = 60;
    // Longer than the celebration of a finished room, during which the lobby keeps its menus away.
    constexpr double longestStuck = 20;
    // Controls tagged QuitsGame are left out, as one tap on them would end the run.
    const auto choices = [] {
        std::vector<Driver::Tappable> all = Driver::Tappables();
        std::erase_if(all,
                      [](const Driver::Tappable& tappable) { return tappable.object->tag == "QuitsGame"; });
        return all;
    };
    for (int taps = static_cast<int>(Number(count)); taps > 0; --taps) {
        std::vector<Driver::Tappable> reachable;
        // The condition refills `reachable` before each test, and `waited` counts only the pauses
        // of this one search.
        for (double waited = 0; (reachable = choices()).empty(); waited += 0.25) {
            Require(waited < longestWithoutControl, "there is nothing to tap");
            driver.Wait(0.25);
        }
        // The index relies on Range leaving out its upper end for whole numbers.
        driver.Tap(reachable[driver.chance.Range(0, static_cast<int>(reachable.size()))].point);
        // Mostly quick, to catch double taps; now and then long enough for things to finish.
        const int mood = driver.chance.Range(0, 10);
        // The mood runs from 0 to 9: four in ten waits last up to 0.1 seconds, five up to 0.8, and
        // one up to 4.
        driver.Wait(driver.chance.Range(0.0f, mood < 4 ? 0.1f : mood < 9 ? 0.8f : 4.0f));
        // The first test saves the wait in the usual case. A dead end that clears up within
        // `longestStuck` is forgiven.
        if (!DeadEnd().empty())
            Require(driver.WaitUntil([] { return DeadEnd().empty(); }, longestStuck), DeadEnd());
    }
}

}  // namespace

void AddScreenCommands(Commands& commands) {
    using Line = const std::string&;
    commands["wait"] = [](Driver& driver, Line seconds) { driver.Wait(Number(seconds)); };
    commands["until"] = [](Driver& driver, Line line) { WaitFor(driver, line, true); };
    commands["gone"] = [](Driver& driver, Line line) { WaitFor(driver, line, false); };

    commands["tap"] = Tap;
    // "10 20 300 400" drags from 10 20 to 300 400.
    commands["drag"] = [](Driver& driver, Line line) { driver.Drag(PointIn(line, 0), PointIn(line, 1)); };
    commands["type"] = [](Driver& driver, Line text) {
        Use<Input>().Type(text);
        // Runs a frame, so that the game has had a chance to take in the text before the next
        // command.
        driver.Frame();
    };
    commands["key"] = [](Driver& driver, Line name) {
        Use<Input>().Key(name);
        driver.Frame();
    };
    commands["monkey"] = Monkey;

    commands["controls"] = PrintControls;
    commands["active"] = PrintActive;
    commands["texts"] = [](Driver& driver, Line) {
        for (const std::string& text : TextsOnScreen()) driver.out << text << '\n';
    };
    // Gives the text a few seconds to appear. The list in the message is collected afresh, after
    // the wait has failed.
    commands["expect"] = [](Driver& driver, Line text) {
        if (driver.WaitUntil([&] { return IsShown(text); }, briefPatience)) return;
        Require(false, "the screen shows: " + Join(TextsOnScreen(), " | "));
    };
    // Looks once, so a text that is still fading out fails it. A script should wait for its panel
    // with `gone` first.
    commands["absent"] = [](Driver&, Line text) { Require(!IsShown(text), "it is on the screen"); };
    // Also looks once. A misspelt name passes, because nothing reachable bears it.
    commands["unreachable"] = [](Driver&, Line name) {
        Require(!FindTapPoint(name), "a finger can reach it");
    };
    commands["shot"] = [](Driver&, Line file) {
        Require(ReplaceFile(file, CaptureScreen().EncodePng()), "cannot write it");
    };
    commands["spawn"] = [](Driver&, Line name) { Template<>(name).Instantiate(); };
    commands["memory"] = [](Driver& driver, Line) {
        int objects = 0;
        for (const auto& scene : Use<World>().Scenes()) scene->ForEach(true, [&](Object&) { ++objects; });
        // This file exists on Linux; elsewhere it does not open, the loop reads nothing and the
        // size stays "?".
        std::ifstream status("/proc/self/status");
        std::string line, resident = "?";
        while (std::getline(status, line)) {
            // Of "VmRSS:   1234 kB" this keeps "1234 kB".
            if (line.starts_with("VmRSS:")) resident = std::string(Trim(line.substr(line.find(':') + 1)));
        }
        driver.out << "resident " << resident << ", " << objects << " objects\n";
    };

    commands["clock"] = [](Driver&, Line seconds) { App().clock.MoveWallClock(Number(seconds)); };
    commands["pause"] = [](Driver&, Line) { App().SetPaused(true); };
    commands["resume"] = [](Driver&, Line) { App().SetPaused(false); };
    commands["offline"] = [](Driver&, Line) { Use<HttpClient>().SetOffline(true); };
    commands["online"] = [](Driver&, Line) { Use<HttpClient>().SetOffline(false); };
    commands["restart"] = [](Driver& driver, Line) { driver.Restart(); };
}

}  // namespace lumen
