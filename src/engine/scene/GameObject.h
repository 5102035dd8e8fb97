// A named object of a scene: a transform, components and children. Objects are
// owned by their scene (or by their parent); pointers to them stay valid until
// they are destroyed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

class GameObject : public PooledStorage {
public:
    GameObject(std::string name, Scene* scene);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return name; }
    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool on);

    GameObject* Parent() const { return parent; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children; }
    /// Creates a child object (active, at the parent's origin).
    GameObject* CreateChild(const std::string& childName);
    /// Finds a descendant by name (depth first, inactive ones included).
    GameObject* FindDescendant(const std::string& name);
    /// Finds a descendant by a path of names separated by '/'.
    GameObject* FindPath(const std::string& path);

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components)
            if (auto t = dynamic_cast<T*>(c.get()))
                return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren() {
        if (auto t = GetComponent<T>())
            return t;
        for (auto& child : children)
            if (auto t = child->GetComponentInChildren<T>())
                return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// Calls every handler registered under `message` on this object's components;
    /// with none, one error line is logged.
    void SendMessage(const std::string& message, const MessageArg& arg = {});

    bool PendingDestroy() const { return pendingDestroy; }
    bool LongLived() const;

    /// Destroys the object at the end of the frame.
    static void Destroy(GameObject* object);
    /// Finds an active object by name in the current scene and among the long-lived ones.
    static GameObject* Find(const std::string& name);

private:
    friend class Scene;
    friend class Engine;
    friend class Component;
    void Attach(std::unique_ptr<Component> c);
    void UpdateActiveInHierarchy(bool parentActive);
    void MarkDestroyed();

    std::string name;
    Scene* scene;
    Transform transform;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool pendingDestroy = false;
    bool inDestroyBatch = false;  // being destroyed by the engine's current pass
    GameObject* parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> children;
    std::vector<std::unique_ptr<Component>> components;
};

}  // namespace engine
