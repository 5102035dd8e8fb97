// The duel controller of "GamePlayScene": the count-down, the questions, the
// two players' answer taps judged as the finger goes down, scores with a floor of
// 0, the win at 10 points, Escape, and the release tests of the restart, menu and
// pause controls. The scene builder creates every object and wires the fields
// below; the controller only finds the answer buttons' clips once at start.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Audio.h"
#include "engine/scene/Component.h"
#include "engine/time/Animation.h"
#include "game/shared/FingerTracker.h"
#include "game/shared/GameSettings.h"

namespace duel {

class GameOverDialog;
class AdRequest;

class ManagerFruit : public engine::Component {
public:
    static constexpr int kMaxTouches = 20;
    static constexpr int kPointsToWin = 10;
    static constexpr int kBottomSeat = 0;
    static constexpr int kTopSeat = 1;

    // Scene content, in the order the duel uses it.
    engine::Animation* MathDole = nullptr;
    engine::Animation* MathGore = nullptr;
    engine::ParticleSystem* WinDole = nullptr;
    engine::ParticleSystem* WinGore = nullptr;
    int tezina = 1;
    /// Read a touch's release position from the touch itself (else from the pointer).
    bool Telefon = true;
    engine::AudioSource* WinerZvuk = nullptr;
    engine::AudioSource* PogodioZvuk = nullptr;
    engine::AudioSource* PromashioZvuk = nullptr;
    engine::AudioSource* DugmeSound = nullptr;
    engine::AudioSource* odbrojavanjeSound = nullptr;
    engine::SpriteRenderer* kockica1 = nullptr;
    engine::SpriteRenderer* kockica2 = nullptr;
    engine::Animation* WinerDole = nullptr;
    engine::Animation* WinerGore = nullptr;
    engine::GameObject* pauseDialog = nullptr;
    engine::GameObject* finishDialog = nullptr;
    /// Told who won before it is shown.
    GameOverDialog* gameOverDialog = nullptr;
    engine::GameObject* OdbrojavanjeCelo = nullptr;
    engine::Animation* BrojiAnimator = nullptr;
    engine::Animation* BrojiAnimator2 = nullptr;
    engine::TextLabel* TekstBrojGore = nullptr;
    engine::TextLabel* TekstBrojDole = nullptr;
    engine::TextLabel* ScoreGore = nullptr;
    engine::TextLabel* ScoreDole = nullptr;

    // Question content.
    std::string nesto = ":";
    engine::TextLabel* jednacina = nullptr;
    engine::TextLabel* jednacina2 = nullptr;
    engine::TextLabel* rez1tekst = nullptr;
    engine::TextLabel* rez2tekst = nullptr;
    engine::TextLabel* rez3tekst = nullptr;
    engine::TextLabel* rez4tekst = nullptr;
    engine::TextLabel* rez5tekst = nullptr;
    engine::TextLabel* rez6tekst = nullptr;
    engine::GameObject* DugmiciSveMath = nullptr;

    // Beyond the touch game: the answer buttons of slots 1 to 6, the keys that press
    // them, the pause button that Escape brings back, and the ad request.
    std::array<engine::GameObject*, 6> answerButtons{};
    std::array<engine::KeyCode, 6> answerKeys{engine::KeyCode::A, engine::KeyCode::S, engine::KeyCode::D,
                                              engine::KeyCode::L, engine::KeyCode::K, engine::KeyCode::J};
    engine::GameObject* pauseButton = nullptr;
    AdRequest* adRequest = nullptr;
    /// Points each seat needs to win, the bottom one first (3 to 10; 10 plays as ever).
    std::array<int, 2> pointsToWin{kPointsToWin, kPointsToWin};
    /// Beside each score square, the points that seat plays to.
    std::array<engine::TextLabel*, 2> targetLabels{};
    /// The computer plays the top seat: the child may answer with either key set.
    bool againstComputer = false;
    /// The second key set, which presses the bottom player's buttons when the top seat is the computer's.
    std::array<engine::KeyCode, 3> otherKeys{engine::KeyCode::J, engine::KeyCode::K, engine::KeyCode::L};
    /// The run's settings record, handed over by the builder.
    shared::GameSettings* gameSettings = nullptr;

    // Duel state.
    /// Per finger id: the object hit when the touch began, and when it ended.
    std::vector<std::string> rez, rez2;
    shared::FingerTracker fingers;
    bool pogodioNeko = false;
    int brojPoenaDole = 0;
    int brojPoenaGore = 0;
    bool pauza = false;
    bool poceo = false;
    std::vector<int> lista;
    int pozGenerisanogResenja = 0;
    int pozGenerisanogResenja2 = 0;
    /// Counts the questions made, so a watcher can tell a new one from the last.
    int questionNumber = 0;
    /// 0 while nobody has won, then 1 (bottom) or 2 (top).
    int winner = 0;

    void Start() override;
    void Update() override;

    void GenerishiPitanje();
    void GenerishiNovi(int donjaGranica, int gornjagranica);
    void AnimateButton2(const std::string& btn, int Onoff);
    void DrugeReklame();
    /// Where on the screen a finger would press the answer button of `slot` (1 to 6).
    std::optional<engine::Vector2> ButtonScreenPoint(int slot) const;

    engine::Routine Odbrojavanje();
    engine::Routine PogodioDoleFunkcija();
    engine::Routine PogodioGoreFunkcija();
    engine::Routine PromashioDoleFunkcija();
    engine::Routine PromashioGoreFunkcija();
    engine::Routine PobedioDole();
    engine::Routine PobedioGore();
    engine::Routine VratiBoju(int p);

private:
    /// Played when no record was handed over, so a duel still starts.
    shared::GameSettings defaultSettings;
    // One player's share of the scene: 1 is the bottom player, 2 the top one.
    struct Player {
        engine::SpriteRenderer* square;
        int* points;
        engine::TextLabel* score;
        engine::Animation* banner;
        engine::ParticleSystem* win;
        int p;
    };
    Player PlayerOf(int p);
    engine::Routine Pogodio(int p);
    void Promashio(int p);
    engine::Routine Pobedio(int p);

    void Escape();
    void ReadAnswerKeys();
    /// A finger (or an answer key) going down on the named object.
    void Pressed(const std::string& name);
    void Released(const std::string& name);
    void PlayPanels(const char* bottom, const char* top);
    static void PlaySound(engine::AudioSource* sound);
    static void Paint(engine::SpriteRenderer* square, engine::Color color);

    std::array<engine::Animation*, 6> answerPresses{};
    engine::Animation* pausePress = nullptr;
};

}  // namespace duel
