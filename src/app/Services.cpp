// The services every scene relies on. Until the ad orchestration component
// exists, a keeper does its part of the settings' life: the shared settings record is loaded once per run and
// saved whenever the application goes to the background.
#include "app/Services.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "game/menu/SoundManager.h"
#include "game/shared/GameSettingsOwner.h"

namespace app {
namespace {
class SettingsKeeper : public engine::Component {
public:
    void Awake() override { shared::SharedGameSettings().LoadSettings(); }
    void OnApplicationPause(bool paused) override {
        if (paused)
            shared::SharedGameSettings().SaveSettings();
    }
};
}  // namespace

ads::sdk::ConsentModule* ConsentModule() {
    return nullptr;
}

void StartServices(engine::Engine& engine) {
    engine.LongLived().CreateObject("SettingsKeeper")->AddComponent<SettingsKeeper>();
    // The sound manager applies the stored sound switch whichever scene starts first.
    menu::CreateSoundManager(engine.LongLived());
}

}  // namespace app
