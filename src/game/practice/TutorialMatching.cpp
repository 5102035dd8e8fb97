/*
 * Runs the matching tutorial as a small state machine. Lokalizacija loads the messages and shows
 * the first, which sets moze and so opens the board to taps. A tap on the pair makes OnTap set
 * kliknuo, and Update then calls FlyStep each frame until the pair arrives and Pogodio shows the
 * next message and the point. From there stanje is both the step reached and the number of the
 * message on show, and background taps advance it until the scene changes.
 */
#include "game/practice/TutorialMatching.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/RaycastName.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/time/Animation.h"
#include "game/practice/TutorialMath.h"
#include "game/shared/Constants.h"
#include "game/shared/PrefKeys.h"
#include "localization/GameLanguages.h"
#include "localization/LocalizationKeys.h"
#include "localization/TextFixing.h"
#include "localization/TextTable.h"

namespace practice {

using engine::Routine;

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// The pair turns only about the view axis, so a turn is its world angle there.
float WorldTurn(engine::GameObject* object) {
    return object->GetTransform().WorldRotationZ();
}

void SetWorldTurn(engine::GameObject* object, float degrees) {
    engine::Transform& t = object->GetTransform();
    float parentTurn = t.Parent() ? t.Parent()->WorldRotationZ() : 0.0f;
    engine::Vector3 euler = t.LocalEulerAngles();
    // The parent's turn is added on top of the local one, so it is taken off here: 45 degrees
    // under a parent at 30 needs a local 15.
    euler.z = degrees - parentTurn;
    t.SetLocalEulerAngles(euler);
}

void PlayClip(engine::GameObject* object, const std::string& clip) {
    if (!object)
        return;
    if (auto* animation = object->GetComponent<engine::Animation>())
        animation->Play(clip);
}

// The pair's pieces stop taking taps once it is found: the two copies land on
// one spot, where a tap is a tap on the background.
void StopTaps(engine::GameObject* copy) {
    if (!copy)
        return;
    for (const auto& piece : copy->Children()) {
        if (auto* collider = piece->GetComponent<engine::Collider>())
            collider->SetEnabled(false);
        if (auto* button = piece->GetComponent<engine::Button>())
            button->SetEnabled(false);
    }
}

void StopClips(engine::GameObject* object) {
    if (!object)
        return;
    if (auto* animation = object->GetComponent<engine::Animation>())
        animation->Stop();
}

}  // namespace

float NlerpTurn(float from, float to, float t) {
    // Rotations about z as quaternions (w, z) = (cos a/2, sin a/2).
    float aw = std::cos(from * kDegToRad / 2), az = std::sin(from * kDegToRad / 2);
    float bw = std::cos(to * kDegToRad / 2), bz = std::sin(to * kDegToRad / 2);
    // A quaternion and its negative are the same rotation, and a negative dot product means the
    // blend would take the long way round. From 350 to 10 the half angles are 175 and 5, the
    // product is about -0.98, and the flip gives the 20 degree arc: halfway comes out as 360,
    // which is 0, and not 180.
    if (aw * bw + az * bz < 0) {
        bw = -bw;
        bz = -bz;
    }
    float w = aw + (bw - aw) * t, z = az + (bz - az) * t;
    float length = std::sqrt(w * w + z * z);
    if (length <= 0)
        return from;
    return 2 * std::atan2(z / length, w / length) / kDegToRad;
}

void TutorialMatching::Start() {
    poruka = {};
    Pozicija = {0, -10, 0};
    StartCoroutine(Lokalizacija(), "Lokalizacija");
}

Routine TutorialMatching::Lokalizacija() {
    std::string language = localization::GameLanguage("");
    std::optional<localization::TextTable> table = localization::TextTable::LoadGame(language);
    bool complete = table.has_value();
    for (int entry : kMessageEntries)
        complete = complete && table->Has(entry);
    // One missing entry is enough to stop here. Since moze is then never set, taps on the pair and
    // on the background stay without effect.
    if (!complete) {
        engine::Log::Warning("Matching tutorial: no game texts for language '" + language +
                             "'; only the skip button works");
        co_return;
    }
    aset = table->Source();
    // The index is the message's place in the tutorial, not its table entry: message 4 reads entry
    // 5 and message 5 reads entry 4.
    for (std::size_t i = 0; i < poruka.size(); ++i)
        poruka[i] = table->Entry(kMessageEntries[i]);
    if (skipTekst && table->Has(kSkipEntry))
        skipTekst->text = table->Entry(kSkipEntry);

    // The wrap goes first: the Arabic fix puts each line into visual order, and
    // a wrap counted on visual text would put the end of a message on top.
    SrediSveSemKine();
    if (language == localization::kArabic) {
        SrediArapski();
        // Shaped lines are in visual order; the flag keeps a long line's start on top.
        for (engine::TextLabel* label : {Tekstovi.empty() ? nullptr : Tekstovi[0], skipTekst})
            if (label)
                label->rightToLeft = true;
    }

    co_await engine::WaitForSeconds(0.5f);
    co_await IspishiTekst(0);
}

Routine TutorialMatching::IspishiTekst(int p) {
    PlayClip(Oblacic, kBubbleClip);
    if (!Tekstovi.empty() && Tekstovi[0] && p >= 0 && p < static_cast<int>(poruka.size()))
        Tekstovi[0]->text = poruka[static_cast<std::size_t>(p)];
    // Only the first message opens the board to taps; after the pair is found, Pogodio does so
    // itself once the point has been shown.
    if (p == 0)
        moze = true;
    co_return;
}

// Message 1 starts at once, the point follows after half a second, and background taps count again
// a second after that, so the player cannot skip past the "+1".
Routine TutorialMatching::Pogodio() {
    if (Maske2)
        Maske2->SetActive(true);
    StartCoroutine(IspishiTekst(1), "IspishiTekst");
    co_await engine::WaitForSeconds(0.5f);

    ShowPoint();
    co_await engine::WaitForSeconds(1.0f);

    if (Plus1)
        Plus1->SetActive(false);
    stanje = 1;
    moze = true;
}

void TutorialMatching::ShowPoint() {
    if (BrojPoena)
        BrojPoena->text = std::to_string(1);
    if (Plus1) {
        Plus1->SetActive(true);
        PlayClip(Plus1, kPlusOneRiseClip);
    }
}

void TutorialMatching::SrediArapski() {
    localization::TextFixer::ForTutorial(poruka, skipTekst).SrediArapski();
}

void TutorialMatching::SrediSveSemKine() {
    localization::TextFixer::ForTutorial(poruka, skipTekst).SrediSveSemKine();
}

std::string TutorialMatching::RaycastFunct(engine::Vector2 tach) const {
    return common::RaycastFunct(tach);
}

bool TutorialMatching::FlyStep() {
    // A missing copy counts as arrived, so the tutorial goes on instead of waiting for a flight
    // that cannot happen.
    if (!Glavni || !Drugi)
        return true;
    float targetTurn = Maske1 ? WorldTurn(Maske1) : 0.0f;
    engine::Transform& mainCopy = Glavni->GetTransform();
    // Each frame covers a tenth of the distance left, so the flight slows towards its end: a copy
    // 10 units above the goal is 9 away, then 8.1, and comes within 0.05 after 51 frames.
    mainCopy.SetPosition(engine::Vector3::Lerp(mainCopy.Position(), Pozicija, 0.1f));
    SetWorldTurn(Glavni, NlerpTurn(WorldTurn(Glavni), targetTurn, 0.1f));

    // The second copy follows the new turn of the first, so both fly in line.
    engine::Transform& other = Drugi->GetTransform();
    other.SetPosition(engine::Vector3::Lerp(other.Position(), Pozicija, 0.1f));
    // Starting from the first copy's updated turn puts this one a step further on: with a target
    // of 0, a first copy at 40 goes to about 36 and this one to about 32.5.
    SetWorldTurn(Drugi, NlerpTurn(WorldTurn(Glavni), targetTurn, 0.1f));

    // Only the height of the first copy decides the arrival, so one that starts level with the
    // goal or below it arrives on the first step.
    return mainCopy.Position().y - Pozicija.y < 0.05f;
}

void TutorialMatching::Update() {
    // FlyStep moves the pair as it is tested, so kliknuo has to come first; clearing it on arrival
    // makes the block below run once.
    if (kliknuo && FlyStep()) {
        kliknuo = false;
        if (Emiter)
            Emiter->Emit(kBurst);
        if (SviElementi)
            SviElementi->SetActive(false);
        if (correctSound)
            correctSound->Play();
        StartCoroutine(Pogodio(), "Pogodio");
    }

    engine::Vector3 mousePosition = engine::Input::MousePosition();
    engine::Vector2 tach{mousePosition.x, mousePosition.y};
    if (engine::Input::GetMouseButtonDown(0))
        rez = RaycastFunct(tach);
    if (!engine::Input::GetMouseButtonUp(0))
        return;
    std::string released = RaycastFunct(tach);
    if (!rez.empty() && rez == released)
        OnTap(released);
}

void TutorialMatching::OnTap(const std::string& name) {
    if (name == kElement1 && stanje == 0 && moze) {
        moze = false;
        kliknuo = true;
        stanje = 1;
        // A clip that drives the position or turn would compete with FlyStep for the same
        // transform.
        StopClips(Glavni);
        StopTaps(Glavni);
        StopTaps(Drugi);
        // FlyStep still reads the turn of the hidden mask, so the object must outlive the flight.
        if (Maske1)
            Maske1->SetActive(false);
        if (clickSound)
            clickSound->Play();
        return;
    }
    if (name == kMatchingSkipButton) {
        if (clickSound)
            clickSound->Play();
        LeaveTutorial();
    }
    if (name == kUprightBackground && moze) {
        // Taps at 1 to 4 show messages 2 to 5, and the tap after message 5 leaves.
        if (stanje >= 1 && stanje <= 4) {
            ++stanje;
            if (clickSound)
                clickSound->Play();
            StartCoroutine(IspishiTekst(stanje), "IspishiTekst");
        } else if (stanje == 5) {
            // No branch accepts 6, so further background taps do nothing while the scene changes.
            stanje = 6;
            StopClips(Oblacic);
            if (clickSound)
                clickSound->Play();
            LeaveTutorial();
        }
    }
}

void TutorialMatching::LeaveTutorial() {
    engine::SceneManager::LoadScene(shared::Constants::sceneToLoadAfterTutorial);
}

}  // namespace practice
