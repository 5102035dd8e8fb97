// The matching tutorial: a fixed board in which one picture occurs twice. Once
// the first message is up, a tap on the pair sends both copies flying to the
// bottom centre, turning into line with the mask; on arrival a burst plays,
// the rest of the board goes, the score becomes 1 with a "+1", and each tap on
// the background shows the next message until the last one leads out. The
// skip button leaves at any time, and is all that works without texts.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Audio.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace practice {

/// Names of the matching tutorial that the component matches.
inline constexpr char kElement1[] = "Element1";
inline constexpr char kMatchingSkipButton[] = "SkipDugme";
inline constexpr char kPlusOneRiseClip[] = "TutorijalPlus1";

class TutorialMatching : public engine::Component {
public:
    /// Game-text entries of messages 0 to 5, in message order, and of the skip label.
    static constexpr std::array<int, 6> kMessageEntries = {0, 1, 2, 3, 5, 4};
    static constexpr int kSkipEntry = 16;
    /// Particles of the burst when the pair arrives.
    static constexpr int kBurst = 20;

    engine::TextLabel* skipTekst = nullptr;
    engine::GameObject* Oblacic = nullptr;
    engine::TextLabel* BrojPoena = nullptr;
    engine::GameObject* Plus1 = nullptr;
    engine::GameObject* SviElementi = nullptr;
    engine::ParticleSystem* Emiter = nullptr;
    engine::GameObject* Glavni = nullptr;
    engine::GameObject* Drugi = nullptr;
    engine::GameObject* Maske1 = nullptr;
    engine::GameObject* Maske2 = nullptr;
    std::vector<engine::TextLabel*> Tekstovi;
    std::string rez;
    int stanje = 0;
    bool moze = false;
    bool kliknuo = false;
    engine::Vector3 Pozicija;
    std::string aset;
    std::array<std::string, 6> poruka;

    engine::AudioSource* clickSound = nullptr;
    engine::AudioSource* correctSound = nullptr;

    void Start() override;
    void Update() override;

    engine::Routine Lokalizacija();
    engine::Routine IspishiTekst(int p);
    engine::Routine Pogodio();
    void SrediArapski();
    void SrediSveSemKine();
    std::string RaycastFunct(engine::Vector2 tach) const;

private:
    /// One frame of the pair's flight; true on arrival.
    bool FlyStep();
    /// The score becomes 1 and the "+1" rises.
    void ShowPoint();
    void OnTap(const std::string& name);
    void LeaveTutorial();
};

/// The turn `t` of the way from `from` to `to` (degrees about the view axis),
/// by normalised interpolation of the two rotations along the shorter arc.
float NlerpTurn(float from, float to, float t);

}  // namespace practice
