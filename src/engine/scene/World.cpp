/*
 * Owns the scene roots and drives the components in them through each phase, from first enabling
 * to destruction. Enabled components enter the phase lists through `Enlist`, partly at once and
 * partly when `StartNewComponents` runs, and `Run` then calls their hooks. Destroyed objects wait
 * in `doomed` until `DestroyDoomed` runs their last hooks and frees them. Hooks may change nearly
 * all of this while it is being walked, so the loops work on indexes, copies or emptied slots.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/content/Blueprints.h"
#include "engine/content/Loading.h"
#include "engine/core/Log.h"
#include "engine/draw/Sprite.h"

namespace lumen {
namespace {

std::unique_ptr<Object> BuildScene(const std::string& name) {
    // The root is not yet marked as a scene root, so the tree stays inactive and its create and
    // enable hooks wait for `Open`.
    std::unique_ptr<Object> root = Loading::Build(Use<Blueprints>().Scene(name));
    root->name = name;
    return root;
}

Object* FindActive(std::string Object::*property, std::string_view value) {
    Object* found = nullptr;
    Use<World>().ForEachActive([&](Object& object) {
        // Scene roots have no parent and are passed over. The walk does not stop at a match, so
        // the first one is kept.
        if (!found && object.Parent() && object.*property == value) found = &object;
    });
    return found;
}

}  // namespace

World::World() {
    // Opened first, so it sits at index 0, which is why loads in `Single` mode destroy from index
    // 1. `Additive` keeps it from becoming the active scene.
    Open(std::make_unique<Object>("Persistent"), LoadMode::Additive);
}

std::shared_ptr<const SceneOperation> World::LoadScene(const std::string& name, LoadMode mode) {
    auto operation = std::make_shared<SceneOperation>();
    Load(name, mode, operation);
    return operation;
}

Task<> World::Load(std::string name, LoadMode mode, std::shared_ptr<SceneOperation> operation) {
    try {
        co_await NextFrame();
        Use<Blueprints>().Scene(name);
        operation->progress = 0.4f;
        co_await NextFrame();
        // Built before the old scenes are destroyed, so a scene that fails to build leaves them
        // standing.
        std::unique_ptr<Object> root = BuildScene(name);
        operation->progress = 0.8f;
        if (mode == LoadMode::Single) {
            // Done a frame ahead of `Open`, so the old scenes can be gone before the new one's
            // hooks run.
            for (size_t index = 1; index < scenes.size(); ++index) scenes[index]->Destroy();
        }
        co_await NextFrame();
        operation->scene = Open(std::move(root), mode);
    } catch (const std::exception& error) {
        operation->error = error.what();
        Log::Error("Could not load the scene \"{}\": {}", name, error.what());
    }
    operation->progress = 1;
    // Set after failure too; `error` tells the two outcomes apart.
    operation->isDone = true;
}

Object& World::LoadSceneNow(const std::string& name, LoadMode mode) {
    return Open(BuildScene(name), mode);
}

Object& World::Open(std::unique_ptr<Object> root, LoadMode mode) {
    if (mode == LoadMode::Single) {
        // Must come before the new root joins `scenes`, or it would be destroyed with the rest.
        for (size_t index = 1; index < scenes.size(); ++index) scenes[index]->Destroy();
    }
    Object& scene = *scenes.emplace_back(std::move(root));
    if (mode != LoadMode::Additive) activeScene = scene;
    // Needed before `Refresh`, since a root without this mark counts as inactive and none of its
    // hooks would run.
    scene.isSceneRoot = true;
    scene.Refresh();
    onSceneLoaded(scene);
    return scene;
}

std::shared_ptr<const SceneOperation> World::UnloadScene(Ref<Object> scene) {
    auto operation = std::make_shared<SceneOperation>();
    Unload(std::move(scene), operation);
    return operation;
}

Task<> World::Unload(Ref<Object> scene, std::shared_ptr<SceneOperation> operation) {
    if (scene) scene->Destroy();
    // The handle goes dead when `DestroyDoomed` expires the scene, so sprites are dropped only
    // after that. A null scene passes straight through.
    co_await Until([&] { return !scene; });
    Use<Sprites>().ForgetUnused();
    operation->progress = 1;
    operation->isDone = true;
}

Object& World::ActiveScene() const {
    return activeScene ? *activeScene : *scenes.back();
}

Object* World::FindScene(std::string_view name) const {
    const auto found = std::ranges::find(scenes, name, &Object::name);
    return found == scenes.end() ? nullptr : found->get();
}

void World::Enlist(Component& component) {
    // A component comes here twice: on being enabled, which lists it for `Animate` and `Arrange`,
    // and from `StartNewComponents` with `wasStarted` set, which adds `FixedUpdate` and `Update`.
    if (!component.wasStarted) unstarted.emplace_back(component);
    for (size_t phase = 0; phase < phaseCount; ++phase) {
        // Logic waits for the first-frame hook; what only follows it must be right in the first picture.
        const bool isLogic = phase <= static_cast<size_t>(Phase::Update);
        // Any place other than `unlisted` is left alone, which covers both phases already listed
        // and those marked `skipped`.
        if (component.places[phase] != Component::unlisted || (isLogic && !component.wasStarted)) continue;
        component.places[phase] = static_cast<int>(phases[phase].components.size());
        phases[phase].components.push_back(&component);
    }
}

void World::Unlist(Component& component, Phase phase) {
    int& place = component.places[static_cast<size_t>(phase)];
    if (place < 0) return;
    PhaseList& list = phases[static_cast<size_t>(phase)];
    // The slot is emptied, not erased, because `RunHooks` may be walking this list and the other
    // components' places must stay valid.
    list.components[std::exchange(place, Component::unlisted)] = nullptr;
    list.hasGaps = true;
}

void World::StartNewComponents() {
    // Components enabled by a start hook are appended and started in this same pass.
    for (size_t index = 0; index < unstarted.size(); ++index) {
        Component* component = unstarted[index].Get();
        // One disabled before its start is dropped here, and enabling it adds it again. Switching
        // off and on may leave two entries; `wasStarted` stops the second.
        if (!component || !component->wasEnabled || std::exchange(component->wasStarted, true)) continue;
        // Listed before the hook, so a start hook that disables the component also takes it off
        // the lists.
        Enlist(*component);
        component->RunHook("OnStart", &Component::OnStart);
    }
    unstarted.clear();
}

void World::Run(Phase phase) {
    switch (phase) {
        case Phase::FixedUpdate: return RunHooks<&Component::OnFixedUpdate>(phase, "::OnFixedUpdate");
        case Phase::Update: return RunHooks<&Component::OnUpdate>(phase, "::OnUpdate");
        case Phase::Animate: return RunHooks<&Component::OnAnimate>(phase, "::OnAnimate");
        case Phase::Arrange: return RunHooks<&Component::OnArrange>(phase, "::OnArrange");
    }
}

template <void (Component::*hook)()>
void World::RunHooks(Phase phase, const char* name) {
    PhaseList& list = phases[static_cast<size_t>(phase)];
    // Gaps are closed only before a walk. From A, null, C the list becomes A, C, and C's place
    // goes from 2 to 1.
    if (std::exchange(list.hasGaps, false)) {
        std::erase(list.components, nullptr);
        int place = 0;
        for (Component* component : list.components) component->places[static_cast<size_t>(phase)] = place++;
    }
    // Components and their objects lie all over the heap. Asking for them a few turns ahead keeps a large
    // scene from waiting on memory at every hook.
    constexpr size_t componentsAhead = 24, ownersAhead = 12;
    // The count is fixed at the start, so a component listed during the walk waits for the next
    // run of this phase.
    for (size_t index = 0, count = list.components.size(); index < count; ++index) {
        if (index + componentsAhead < count) __builtin_prefetch(list.components[index + componentsAhead]);
        if (index + ownersAhead < count) {
            // Reading `owner` touches the component itself, which was asked for twelve turns
            // earlier.
            if (const Component* ahead = list.components[index + ownersAhead])
                __builtin_prefetch(ahead->owner);
        }
        Component* component = list.components[index];
        try {
            if (component) (component->*hook)();
        } catch (...) {
            ReportEscape(component->ClassName() + name, std::current_exception());
        }
    }
}

// Every disable hook of a batch runs before its destroy hooks, and those before any handle goes dead.
void World::DestroyDoomed() {
    // Hooks may destroy further objects; these collect in the emptied `doomed` and form the next
    // batch.
    while (!doomed.empty()) {
        std::vector<Ref<Object>> batch = std::exchange(doomed, {});
        std::erase_if(batch, [](const auto& object) {
            // Drops dead handles and, through the mark, an object that was destroyed twice.
            return !object || std::exchange(object->isBeingDestroyed, true);
        });
        // The mark makes the whole branch inactive, so this is what runs the disable hooks.
        for (const auto& object : batch) object->Refresh();
        // Repeated until a pass runs nothing, since a destroy hook may bring in new components.
        // Those never created get no destroy hook.
        for (bool ranAny = true; std::exchange(ranAny, false);) {
            for (const auto& object : batch) {
                for (Component* component : object->FindAllBelow<Component>(true)) {
                    if (!component->wasCreated || std::exchange(component->wasDestroyed, true)) continue;
                    component->RunHook("OnDestroy", &Component::OnDestroy);
                    ranAny = true;
                }
            }
        }
        for (const auto& handle : batch) {
            Object* object = handle.Get();
            // An object below another in the batch has already gone with it.
            if (!object) continue;
            object->ExpireAll();
            if (object->parent) {
                // The returned pointer is dropped, which frees the branch.
                object->Detach();
            } else {
                std::erase_if(scenes, [&](const auto& scene) { return scene.get() == object; });
            }
        }
    }
}

void World::Tell(const char* hookName, const std::function<void(Component&)>& hook) {
    for (Component* component : FindAll<Component>()) {
        // Checked at each turn, as an earlier component's hook may have disabled this one.
        if (component->wasEnabled) Contain(component->ClassName() + hookName, [&] { hook(*component); });
    }
}

void World::AnnouncePause(bool paused) {
    Tell("::OnApplicationPause", [&](Component& component) { component.OnApplicationPause(paused); });
}

void World::Quit() {
    Tell("::OnApplicationQuit", [](Component& component) { component.OnApplicationQuit(); });
    // Newest scene first, with the persistent root last. `DestroyDoomed` is called directly,
    // without waiting for the end of a frame.
    for (auto scene = scenes.rbegin(); scene != scenes.rend(); ++scene) (*scene)->Destroy();
    DestroyDoomed();
}

Object* FindObject(std::string_view name) {
    return FindActive(&Object::name, name);
}

Object* FindObjectWithTag(std::string_view tag) {
    return FindActive(&Object::tag, tag);
}

}  // namespace lumen
