/*
 * Runs the maths tutorial, in which stanje is 0 until the right answer is tapped and from then on
 * numbers the message on show. Lokalizacija fills the messages and shows the first after a pause,
 * while Update already passes on taps. The answer starts Pogodio, which marks the hit and shows
 * message 1; background taps then step through the rest and finally leave.
 */
#include "game/practice/TutorialMath.h"

#include <optional>

#include "common/RaycastName.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/time/Animation.h"
#include "game/shared/Constants.h"
#include "game/shared/PlatformFlags.h"
#include "game/shared/PrefKeys.h"
#include "localization/GameLanguages.h"
#include "localization/LocalizationKeys.h"
#include "localization/TextFixing.h"
#include "localization/TextTable.h"

namespace practice {

using engine::Routine;

void TutorialMath::Start() {
    poruka = {};
    StartCoroutine(Lokalizacija(), "Lokalizacija");
}

Routine TutorialMath::Lokalizacija() {
    std::string language = localization::GameLanguage(localization::kDefaultLanguage);
    std::optional<localization::TextTable> table = localization::TextTable::LoadGame(language);
    if (table) {
        aset = table->Source();
        if (skipTekst && table->Has(kSkipEntry))
            skipTekst->text = table->Entry(kSkipEntry);
    }
    for (int i = 0; i < kMessages; ++i) {
        bool fromTable = table && table->Has(kFirstMessageEntry + i);
        // Each message falls back on its own to the text held in messageScenes, so a missing table
        // or a gap in it does not stop the tutorial.
        poruka[static_cast<std::size_t>(i)] =
            fromTable ? table->Entry(kFirstMessageEntry + i) : messageScenes[static_cast<std::size_t>(i)];
    }
    // Wrapping has to come before the Arabic step, which reorders the text for display, as line
    // breaks must be counted on the logical order.
    SrediSveSemKine();
    if (language == localization::kArabic)
        SrediArapski();

    co_await engine::WaitForSeconds(0.5f);
    // A quick player may have answered already; the answer's message stays.
    if (stanje == 0)
        co_await IspishiTekst(0);
}

Routine TutorialMath::IspishiTekst(int p) {
    if (TekstPoruke && p >= 0 && p < static_cast<int>(poruka.size()))
        TekstPoruke->text = poruka[static_cast<std::size_t>(p)];
    if (Oblacic)
        if (auto* animation = Oblacic->GetComponent<engine::Animation>())
            animation->Play(kBubbleClip);
    co_return;
}

// The green set by ShowHit lasts half a second before the colour returns to white; message 1 is
// already up by then.
Routine TutorialMath::Pogodio() {
    ShowHit();
    co_await engine::WaitForSeconds(0.5f);
    if (Kockica)
        Kockica->color = engine::Color(1, 1, 1, 1);
}

void TutorialMath::ShowHit() {
    if (Pitanje)
        Pitanje->SetActive(false);
    if (goOnSign)
        goOnSign->SetActive(true);
    if (Kockica)
        Kockica->color = engine::Color(0, 1, 0, 1);
    // OnTap sets stanje to 1 before it starts Pogodio, so the score reads 1; calling this at a
    // later step would show that step's number instead.
    if (BrojPoena)
        BrojPoena->text = std::to_string(stanje);
    if (correctSound)
        correctSound->Play();
    StartTyping(1);
}

void TutorialMath::SrediSveSemKine() {
    localization::TextFixer::ForTutorialMath(poruka, skipTekst).SrediSveSemKine();
}

void TutorialMath::SrediArapski() {
    localization::TextFixer::ForTutorialMath(poruka, skipTekst).SrediArapski();
}

std::string TutorialMath::RaycastFunct(engine::Vector2 tach) const {
    return common::RaycastFunct(tach);
}

void TutorialMath::Update() {
    // Escape does not leave the tutorial; it is passed to the host, and only while an ad is on
    // screen.
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape) && shared::PlatformFlags::AdOnScreen())
        engine::HostActivity::Call("SkloniChartboost", {"nesto"});

    engine::Vector2 pointer{engine::Input::MousePosition().x, engine::Input::MousePosition().y};
    if (engine::Input::GetMouseButtonDown(0))
        rez = RaycastFunct(pointer);
    if (!engine::Input::GetMouseButtonUp(0))
        return;
    std::string name = RaycastFunct(pointer);
    if (!rez.empty() && rez == name)
        OnTap(name);
}

void TutorialMath::OnTap(const std::string& name) {
    // Accepted only at 0, so a second tap on the answer cannot replay the hit or set the messages
    // back. There is no wait for the first message either.
    if (name == kAnswerButton2 && stanje == 0) {
        stanje = 1;
        StartCoroutine(Pogodio(), "Pogodio");
    } else if (name == kUprightBackground && stanje >= 1) {
        if (clickSound)
            clickSound->Play();
        // Taps at 1, 2 and 3 show messages 2, 3 and 4; a tap at 4 finds nothing left to show and
        // leaves.
        if (stanje <= 3) {
            ++stanje;
            StartTyping(stanje);
        } else {
            LeaveTutorial();
        }
    } else if (name == kMathSkipButton) {
        if (clickSound)
            clickSound->Play();
        LeaveTutorial();
    }
}

void TutorialMath::StartTyping(int p) {
    StartCoroutine(IspishiTekst(p), "IspishiTekst");
}

// Both the skip button, at any step, and the last background tap end here, so the two ways out
// lead to the same scene.
void TutorialMath::LeaveTutorial() {
    engine::SceneManager::LoadScene(shared::Constants::sceneToLoadAfterTutorial);
}

}  // namespace practice
