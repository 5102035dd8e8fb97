// The math tutorial: one fixed question of the duel, a speech bubble that
// guides the player through five messages, and a skip button. After the right
// answer each tap on the background shows the next message; after the last
// one (or on skip) the tutorial opens the scene the menu asked for.
#pragma once

#include <array>
#include <string>

#include "engine/math/Math.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Audio.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace practice {

/// Names the tutorial's picking depends on.
inline constexpr char kAnswerButton2[] = "DugmeRez2";
inline constexpr char kUprightBackground[] = "PozadinaUspravna";
inline constexpr char kMathSkipButton[] = "DugmeSkip";
inline constexpr char kBubbleClip[] = "Oblacic";

class TutorialMath : public engine::Component {
public:
    /// Game-text entries: the skip label, then messages 0 to 4.
    static constexpr int kSkipEntry = 16;
    static constexpr int kFirstMessageEntry = 17;
    static constexpr int kMessages = 5;

    engine::GameObject* Pitanje = nullptr;
    engine::TextLabel* skipTekst = nullptr;
    engine::GameObject* Oblacic = nullptr;
    engine::TextLabel* BrojPoena = nullptr;
    engine::SpriteRenderer* Kockica = nullptr;
    engine::TextLabel* TekstPoruke = nullptr;
    std::string rez;
    int stanje = 0;
    std::string aset;
    std::array<std::string, 6> poruka;

    /// The scene's own messages, kept when the game table cannot give them.
    std::array<std::string, kMessages> messageScenes;
    /// Shown once the question is answered: tapping anywhere goes on.
    engine::GameObject* goOnSign = nullptr;
    engine::AudioSource* correctSound = nullptr;
    engine::AudioSource* clickSound = nullptr;

    void Start() override;
    void Update() override;

    engine::Routine Lokalizacija();
    engine::Routine IspishiTekst(int p);
    engine::Routine Pogodio();
    void SrediSveSemKine();
    void SrediArapski();
    std::string RaycastFunct(engine::Vector2 tach) const;

private:
    void OnTap(const std::string& name);
    /// Starts IspishiTekst(p) as a routine of its own.
    void StartTyping(int p);
    /// The first steps of the right answer: question away, score 1, square green.
    void ShowHit();
    void LeaveTutorial();
};

}  // namespace practice
