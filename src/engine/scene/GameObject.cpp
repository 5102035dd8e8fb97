/*
 * Keeps the tree of objects and the components on each one. A parent owns its children, and each
 * object caches whether it and all its ancestors are active, so SetActive has to push a change
 * down the subtree before telling the engine. Attaching, activation and destruction are reported
 * to the engine only while one is current; destruction is merely queued here.
 */
#include "engine/scene/GameObject.h"

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"

namespace engine {

GameObject::GameObject(std::string n, Scene* s) : name(std::move(n)), scene(s), transform(this) {
    // Most objects get a component or two as they are built: room for two at once spares the
    // second one a move of the list to a new block, and the heap the freed first one.
    components.reserve(2);
}

GameObject::~GameObject() {
    // Children first, then components; the engine has already run their hooks.
    children.clear();
    components.clear();
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    // The owner is set before the engine is told, since component calls such as GetTransform go
    // through it.
    c->gameObject = this;
    Component* raw = c.get();
    components.push_back(std::move(c));
    if (Engine::Current())
        Engine::Get().ComponentAttached(raw);
}

GameObject* GameObject::CreateChild(const std::string& childName) {
    auto child = std::make_unique<GameObject>(childName, scene);
    child->parent = this;
    // A new child is active itself, so its effective state equals its parent's.
    child->activeInHierarchy = activeInHierarchy;
    GameObject* raw = child.get();
    children.push_back(std::move(child));
    return raw;
}

GameObject* GameObject::FindDescendant(const std::string& n) {
    for (auto& c : children) {
        if (c->name == n)
            return c.get();
        if (auto found = c->FindDescendant(n))
            return found;
    }
    return nullptr;
}

GameObject* GameObject::FindPath(const std::string& path) {
    GameObject* cur = this;
    std::size_t start = 0;
    // With "a/b" the first pass finds child "a" and the second looks for "b" under it. A trailing
    // slash leaves start equal to the size, so one more pass looks for a child with an empty name.
    while (cur && start <= path.size()) {
        auto slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        GameObject* next = nullptr;
        // There is no break, so the last of several children with the same name is taken, while
        // FindDescendant returns the first match.
        for (auto& c : cur->children)
            if (c->name == part)
                next = c.get();
        cur = next;
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    return cur;
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    activeInHierarchy = parentActive && activeSelf;
    for (auto& c : children)
        c->UpdateActiveInHierarchy(activeInHierarchy);
}

void GameObject::SetActive(bool on) {
    if (activeSelf == on)
        return;
    bool was = activeInHierarchy;
    activeSelf = on;
    // A root counts as having an active parent.
    UpdateActiveInHierarchy(parent ? parent->activeInHierarchy : true);
    // Under an inactive parent only activeSelf changes, so the engine hears nothing.
    if (was != activeInHierarchy && Engine::Current())
        Engine::Get().ActivationChanged(this, activeInHierarchy);
}

void GameObject::MarkDestroyed() {
    // The whole subtree is marked, which makes IsActiveAndEnabled false for its components at
    // once.
    pendingDestroy = true;
    for (auto& c : children)
        c->MarkDestroyed();
}

bool GameObject::LongLived() const {
    return Engine::Current() && scene == &Engine::Get().LongLived();
}

void GameObject::SendMessage(const std::string& message, const MessageArg& arg) {
    bool handled = false;
    // Indexing keeps the loop valid if a handler adds a component and the vector moves.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (c->HandlesMessage(message)) {
            handled = true;
            c->HandleMessage(message, arg);
        }
    }
    if (!handled)
        Log::Error("SendMessage " + message + " has no receiver on '" + name + "'");
}

void GameObject::Destroy(GameObject* object) {
    if (object && Engine::Current())
        Engine::Get().QueueDestroy(object);
}

GameObject* GameObject::Find(const std::string& n) {
    if (!Engine::Current())
        return nullptr;
    auto& e = Engine::Get();
    // The active scene is searched first, so its object wins over a long-lived one of the same
    // name.
    if (auto o = e.ActiveScene().FindActive(n))
        return o;
    return e.LongLived().FindActive(n);
}

}  // namespace engine
