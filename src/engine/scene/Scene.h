// A scene: the root objects that live and die together. The engine keeps one
// active scene and one scene of long-lived objects that survive every change.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {

class Scene {
public:
    Scene(std::string name, int buildIndex) : name(std::move(name)), buildIndex(buildIndex) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name; }
    int BuildIndex() const { return buildIndex; }

    /// Creates a root object (or a child of `parent`).
    GameObject* CreateObject(const std::string& objectName, GameObject* parent = nullptr);
    /// First object with this name, inactive ones included (depth first).
    GameObject* FindAny(const std::string& objectName) const;
    /// First active object with this name.
    GameObject* FindActive(const std::string& objectName) const;
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots; }

private:
    friend class Engine;
    friend class GameObject;
    std::unique_ptr<GameObject> TakeRoot(GameObject* object);
    void AdoptRoot(std::unique_ptr<GameObject> object);

    std::string name;
    int buildIndex;
    bool building = false;
    std::vector<std::unique_ptr<GameObject>> roots;
};

/// Builds a scene's objects and wires their components.
using SceneBuilder = std::function<void(Scene&)>;

/// Scene loading in the style game code expects. Loads are queued and happen at
/// the end of the frame.
class SceneManager {
public:
    static void RegisterScene(const std::string& name, int buildIndex, SceneBuilder builder);
    static void LoadScene(const std::string& name);
    static void LoadScene(int buildIndex);
    static void ReloadScene();
    static Scene& GetActiveScene();
    static std::vector<std::string> SceneNames();
    /// Moves a root object to the long-lived scene.
    static void DontDestroyOnLoad(GameObject* object);
};

/// Ends the main loop after the current frame.
class Application {
public:
    static void Quit();
    static bool QuitRequested();
    /// Opens a web address through the installed handler (tests replace it).
    static void OpenURL(const std::string& url);
    static void SetOpenUrlHandler(std::function<void(const std::string&)> handler);
    static bool IsPaused();
    static const std::string& DataPath();
};

}  // namespace engine
