// The creature composer: five kinds of body parts (arms, legs, cape, pelvis,
// head), each stepped through its numbered pictures with a left and a right
// arrow, or all at once with shuffle. Two sets of part objects alternate, so
// a new part slides in while the old one slides out. A finished creature is
// captured and handed to the Android side as a wallpaper, a contact photo, a
// saved picture or a share. Taps are judged by the name under the pointer,
// on release over the pressed object.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/MaterialPressLook.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Audio.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace composer {

class GlavnaSkripta : public engine::Component {
public:
    /// Actions counted in this run; the fifth brings one "DrugeReklame" call.
    static inline int klik = 0;
    /// How long a share waits for its captured picture before it gives up.
    static constexpr float kCaptureWaitSeconds = 4.0f;

    engine::GameObject* MakeMe = nullptr;
    std::array<engine::GameObject*, 2> dugmici{};
    std::array<engine::TextLabel*, 6> Tekstovi{};
    engine::AudioSource* dugme = nullptr;
    engine::AudioSource* Shuffle = nullptr;
    engine::GameObject* InterfejsLevo = nullptr;
    engine::GameObject* InterfejsDesno = nullptr;
    engine::GameObject* InterfejsMeni = nullptr;
    /// Slots 0 and 6 arms, 1 legs, 2 cape, 4 pelvis, 5 head.
    std::array<engine::GameObject*, 7> DeloviLevo{}, DeloviDesno{};
    common::MaterialPressLook save;
    std::string rez;
    /// The first menu's sound flag, which this scene shares.
    bool* sound = nullptr;
    /// The short message that says where a saved picture went, and its text.
    engine::GameObject* SaveMessage = nullptr;
    engine::TextLabel* SaveMessageText = nullptr;
    /// How long the save message stays.
    static constexpr float kSaveMessageSeconds = 3.5f;
    /// Captures the screen into a file at a multiple of its size; the build hands the engine's.
    std::function<bool(const std::string& path, int superSize)> capture;

    int pomRuke = 1, brojacRuke = 9, brojRuke = 17;
    int pomNoge = 0, brojacNoge = 0, brojNoge = 17;
    int pomPlasht = 0, brojacPlasht = 0, brojPlasht = 15;
    int pomKarlica = 0, brojacKarlica = 0, brojKarlica = 16;
    int pomGlava = 0, brojacGlava = 0, brojGlava = 20;

    void Start() override;
    void Update() override;
    /// What Escape does: closes the share menu, else loads "MainScene". The on-screen back
    /// button calls it too.
    void Back();

    void PromeniRukeLevo();
    void PromeniNogeLevo();
    void PromeniPlashtLevo();
    void PromeniKarlicuLevo();
    void PromeniGlavuLevo();
    void PromeniRukeDesno();
    void PromeniNogeDesno();
    void PromeniPlashtDesno();
    void PromeniKarlicuDesno();
    void PromeniGlavuDesno();
    void RandomSve();

    engine::Routine ContactPhoto();
    engine::Routine SaveImage();
    engine::Routine Facebook();
    engine::Routine Wallpaper();
    engine::Routine InterfejsOnOff(int onOff);
    engine::Routine Slikaj(std::string path);

    void AnimateButton(engine::GameObject* btn, int Onoff);

    /// The six share-menu texts for a "Lokalizacija" value 0 to 9.
    static const std::array<const char*, 6>& TextsFor(int languageIndex);

private:
    /// Expires with the component: a share asked for before a grown-up check may be answered after it.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    void ActOn(const std::string& name);
    bool ChangePart(const std::string& name);
    void ChangeKind(int& pom, int& pictureNumber, int pictureCount, const char* folder,
                    std::initializer_list<int> slots, bool leftPanel);
    void SetSound(bool on);
    void ShowCreature(bool on);
    engine::Routine Share(std::string prefix, std::string method, bool wallpaper);
    engine::Routine Lokalizuj();
    engine::Routine ShowSaveMessage(std::string text);

    bool captureFailed = false;
    /// What the Android side answered the last share; nothing when nothing was handed over.
    std::optional<std::string> hostAnswer;
    engine::RoutineId saveMessageRoutine;
};

}  // namespace composer
