/*
 * Builds a file name from the local time and the chosen language when P is released, and hands it
 * to the engine's screen capture. Awake settles which instance owns the static pointer and
 * survives scene loads; Start and Update return at once in any other. OnDestroy gives the pointer
 * up, so a later instance can take over.
 */
#include "game/composer/ScreenShot.h"

#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PreferenceStore.h"
#include "game/shared/PrefKeys.h"
#include "localization/GameLanguages.h"
#include "localization/TextTable.h"

namespace composer {

std::string ScreenShot::Folder() {
    return engine::Application::DataPath() + "/../Screen";
}

void ScreenShot::Awake() {
    if (scrsh && scrsh != this) {
        engine::GameObject::Destroy(GetGameObject());
        return;
    }
    scrsh = this;
    engine::SceneManager::DontDestroyOnLoad(GetGameObject());
}

void ScreenShot::Start() {
    if (scrsh != this)
        return;
    std::error_code ec;
    std::filesystem::create_directories(Folder(), ec);
    if (ec)
        engine::Log::Warning("Cannot make the screenshot folder " + Folder() + ": " + ec.message());
}

void ScreenShot::Update() {
    if (scrsh != this || !engine::Input::GetKeyUp(engine::KeyCode::P))
        return;
    char when[32] = "";
    std::time_t now = std::time(nullptr);
    // If the conversion fails, the time part stays empty. At 14:05:09 with "Engleski" the file is
    // Screen14:05:09Engleski.png.
    if (std::tm local{}; localtime_r(&now, &local))
        std::strftime(when, sizeof when, "%H:%M:%S", &local);
    std::string language = localization::GameLanguage("Engleski");
    // The stored name becomes part of a path, so only a plain table name is used.
    if (!localization::IsPlainTableName(language))
        language = "Engleski";
    std::string path = Folder() + "/Screen" + when;
    engine::Screen::CaptureScreenshot(path + language + ".png", 3);
    engine::Log::Info(path);
}

void ScreenShot::OnDestroy() {
    // A duplicate that Awake destroyed must not clear the pointer to the surviving instance.
    if (scrsh == this)
        scrsh = nullptr;
}

}  // namespace composer
