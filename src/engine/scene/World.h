#pragma once

#include "engine/Application.h"
#include "engine/scene/Object.h"

namespace lumen {

/// A load or an unload that is spread over frames.
struct SceneOperation {
    float progress = 0;
    bool isDone = false;
    /// Why a load failed; empty when it did not.
    std::string error;
    /// The root of the loaded scene.
    Ref<Object> scene;
};

enum class LoadMode {
    /// Replaces every scene.
    Single,
    /// Joins the loaded scenes.
    Additive,
    /// Joins them and becomes the active scene before its first hook runs.
    AdditiveActive
};

/// The loaded scenes, and the lists by which their components' hooks are run. A scene is its root object.
class World {
public:
    World();

    /// Loads content/scenes/NAME.yaml over the next frames. A failure is logged and changes nothing.
    std::shared_ptr<const SceneOperation> LoadScene(const std::string& name, LoadMode mode);
    /// The same at once; throws when the content is broken.
    Object& LoadSceneNow(const std::string& name, LoadMode mode = LoadMode::Single);
    std::shared_ptr<const SceneOperation> UnloadScene(Ref<Object> scene);

    /// The scene that takes new objects which have no parent.
    Object& ActiveScene() const;
    Object* FindScene(std::string_view name) const;
    Object& PersistentRoot() const { return *scenes.front(); }

    /// Visits every active object of every scene, in hierarchy order.
    template <class Visit>
    void ForEachActive(Visit&& visit) const {
        for (const auto& scene : scenes) scene->ForEach(false, visit);
    }
    const std::vector<std::unique_ptr<Object>>& Scenes() const { return scenes; }

    /// Raised when a scene's objects have all had their create and enable hooks.
    Event<Object&> onSceneLoaded;

private:
    friend class Application;
    friend class Component;
    friend class Object;

    Task<> Load(std::string name, LoadMode mode, std::shared_ptr<SceneOperation> operation);
    Task<> Unload(Ref<Object> scene, std::shared_ptr<SceneOperation> operation);
    Object& Open(std::unique_ptr<Object> root, LoadMode mode);

    void Enlist(Component& component);
    void Unlist(Component& component, Phase phase);
    void StartNewComponents();
    void Run(Phase phase);
    template <void (Component::*hook)()>
    void RunHooks(Phase phase, const char* name);

    void Doom(Object& object) { doomed.emplace_back(object); }
    void DestroyDoomed();
    void Tell(const char* hookName, const std::function<void(Component&)>& hook);
    void AnnouncePause(bool paused);
    void Quit();

    struct PhaseList {
        std::vector<Component*> components;
        bool hasGaps = false;
    };

    std::vector<std::unique_ptr<Object>> scenes;
    Ref<Object> activeScene;
    std::array<PhaseList, phaseCount> phases;
    std::vector<Ref<Component>> unstarted;
    std::vector<Ref<Object>> doomed;
};

/// The first active object with that name or tag, or null.
Object* FindObject(std::string_view name);
Object* FindObjectWithTag(std::string_view tag);

/// Every `T` on an active object, in hierarchy order.
template <class T>
std::vector<T*> FindAll() {
    std::vector<T*> all;
    for (const auto& scene : Use<World>().Scenes()) {
        for (T* found : scene->FindAllBelow<T>()) all.push_back(found);
    }
    return all;
}

/// The first `T` on an active object, or null.
template <class T>
T* FindFirst() {
    const std::vector<T*> all = FindAll<T>();
    return all.empty() ? nullptr : all.front();
}

}  // namespace lumen
