/*
 * Keeps a scene's tree of objects and passes the static scene and application calls on to the
 * engine. A scene owns its roots, and each object owns its children, so searches start at the
 * roots and recurse. TakeRoot and AdoptRoot together move a root with its whole subtree from one
 * scene to another. Load requests are only queued here, so the running scene is still intact when
 * such a call returns.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/platform/Log.h"

namespace engine {
Scene::~Scene() {
    roots.clear();
}

// The caller gets a plain pointer and ownership stays with the tree. It remains valid when `roots`
// grows, since the vector moves the owning pointers and not the objects.
GameObject* Scene::CreateObject(const std::string& objectName, GameObject* parent) {
    if (parent)
        return parent->CreateChild(objectName);
    roots.push_back(std::make_unique<GameObject>(objectName, this));
    return roots.back().get();
}

// Tests an object before its children and its children before its next sibling, so a match deep
// under the first root beats a second root of that name. With `activeOnly`, an inactive object is
// skipped together with everything below it.
static GameObject* FindIn(const std::vector<std::unique_ptr<GameObject>>& list, const std::string& n,
                          bool activeOnly) {
    for (auto& o : list) {
        if (activeOnly && !o->ActiveInHierarchy())
            continue;
        if (o->Name() == n && !o->PendingDestroy())
            return o.get();
        if (auto f = FindIn(o->Children(), n, activeOnly))
            return f;
    }
    return nullptr;
}

GameObject* Scene::FindAny(const std::string& n) const {
    return FindIn(roots, n, false);
}
GameObject* Scene::FindActive(const std::string& n) const {
    return FindIn(roots, n, true);
}

std::unique_ptr<GameObject> Scene::TakeRoot(GameObject* object) {
    auto it = std::find_if(roots.begin(), roots.end(), [&](auto& r) { return r.get() == object; });
    if (it == roots.end())
        return nullptr;
    // Ownership must leave the slot before the erase, which would otherwise destroy the object.
    auto owned = std::move(*it);
    roots.erase(it);
    return owned;
}

void Scene::AdoptRoot(std::unique_ptr<GameObject> object) {
    struct Walk {
        static void Set(GameObject* o, Scene* s) {
            o->scene = s;
            for (auto& c : o->children)
                Set(c.get(), s);
        }
    };
    // Every descendant holds its own scene pointer, so the whole subtree is updated. `object` must
    // not be null.
    Walk::Set(object.get(), this);
    roots.push_back(std::move(object));
}

void SceneManager::RegisterScene(const std::string& name, int buildIndex, SceneBuilder builder) {
    Engine::Get().RegisterScene(name, buildIndex, std::move(builder));
}
void SceneManager::LoadScene(const std::string& name) {
    Engine::Get().QueueLoad(name);
}
void SceneManager::LoadScene(int buildIndex) {
    Engine::Get().QueueLoad(buildIndex);
}
void SceneManager::ReloadScene() {
    Engine::Get().QueueLoad(Engine::Get().ActiveScene().Name());
}
Scene& SceneManager::GetActiveScene() {
    return Engine::Get().ActiveScene();
}
std::vector<std::string> SceneManager::SceneNames() {
    return Engine::Get().SceneNames();
}
void SceneManager::DontDestroyOnLoad(GameObject* object) {
    Engine::Get().MakeLongLived(object);
}

void Application::Quit() {
    Engine::Get().RequestQuit();
}
bool Application::QuitRequested() {
    return Engine::Get().QuitRequested();
}
void Application::OpenURL(const std::string& url) {
    Engine::Get().OpenURL(url);
}
void Application::SetOpenUrlHandler(std::function<void(const std::string&)> h) {
    Engine::Get().SetOpenUrlHandler(std::move(h));
}
bool Application::IsPaused() {
    return Engine::Get().Paused();
}
const std::string& Application::DataPath() {
    return Engine::Get().DataDir();
}

}  // namespace engine
