// Every build played as a new player would: start it as a store app starts
// (the age question answered before, the loader), then walk each of its scenes
// by tapping named objects, and check that every scene is reached and every
// exit leads where docs/builds.md says, with no flag and nothing but the
// build's own scenes registered.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/Komunikacija.h"
#include "ads/loader/FakeLoader.h"
#include "ads/loader/LoaderNames.h"
#include "app/SceneList.h"
#include "app/Services.h"
#include "backend/headless/HeadlessDriver.h"
#include "common/Settings.h"
#include "engine/input/Input.h"
#include "game/composer/GlavnaSkripta.h"
#include "game/duel/ManagerFruit.h"
#include "game/fourplayer/ManagerFruit4Player.h"
#include "game/menu/EntryDialog.h"
#include "game/menu/PrviMeni.h"
#include "game/menu/PrviSkripta.h"
#include "game/practice/PracticeSkripta.h"
#include "game/practice/TutorialMatching.h"
#include "game/practice/TutorialMath.h"
#include "game/shared/Constants.h"
#include "game/shared/GameSettingsOwner.h"
#include "game/shared/SceneNames.h"
#include "game/tictactoe/StartScript.h"
#include "services/consent/GDPRController.h"

namespace {

namespace scenes = shared::Scenes;
using engine::KeyCode;

class BuildWalk : public ::testing::Test {
protected:
    void TearDown() override { driver.reset(); }

    /// Starts `game` as its launcher does, for a returning player of 30 whose age is stored.
    void Launch(const char* game) {
        const app::Build* build = app::FindBuild(game);
        ASSERT_NE(build, nullptr) << game;
        // The walk starts no services: a consent module here would be an earlier session's, left
        // behind with its engine gone, and the consent scene would wait on its answers.
        ASSERT_EQ(app::ConsentModule(), nullptr) << "an earlier test left its ad networks running";
        menu::PrviSkripta::prviput = true;
        menu::PrviMeni::prviPut = true;
        ads::loader::FakeLoader::firstTime = true;
        shared::Constants::sceneToLoadAfterTutorial = scenes::kMainScene;
        common::Settings::Set(nlohmann::json::object());
        driver = std::make_unique<backend::HeadlessDriver>(backend::DriverOptions{
            .registerScenes = [build](engine::Engine& e) { app::RegisterBuild(e, *build); }});
        shared::SharedGameSettings(d().Engine()).LoadSettings();
        d().Prefs().SetInt(consent::GDPRController::userAgePrefsKey, 30);
        ASSERT_TRUE(d().LoadScene(app::FirstScene()));
        ASSERT_TRUE(Reaches(scenes::kLoader, 6));
        ASSERT_TRUE(PassLoader());
    }
    /// The loader moves on by itself or waits for its Continue button.
    bool PassLoader() {
        d().StepUntil(
            [&] { return Scene() == scenes::kMainScene || d().IsShown(ads::loader::kContinueButton); }, 8);
        if (Scene() != scenes::kMainScene && !d().Tap(ads::loader::kContinueButton))
            return false;
        return Reaches(scenes::kMainScene, 1);
    }

    backend::HeadlessDriver& d() { return *driver; }
    std::string Scene() { return d().CurrentScene(); }
    /// The scene is loaded within `seconds`; then a second passes, as a player looks before tapping.
    bool Reaches(const std::string& scene, float seconds = 0.5f) {
        if (!d().StepUntil([&] { return Scene() == scene; }, seconds))
            return false;
        d().Advance(1);
        return Scene() == scene;
    }
    /// The scene running now is built of component `T` (which menu or game is behind a name).
    template <class T>
    bool Runs() {
        for (const auto& root : d().Engine().ActiveScene().Roots())
            if (root->GetComponentInChildren<T>())
                return true;
        return false;
    }
    bool Quits() { return d().Engine().QuitRequested(); }
    bool RaceOfThree() {
        for (const auto& root : d().Engine().ActiveScene().Roots())
            if (auto* race = root->GetComponent<fourplayer::ManagerFruit4Player>())
                return race->Treca;
        return false;
    }

    /// From the duel's pause dialog back to its menu.
    void LeaveTheDuel() {
        ASSERT_TRUE(Runs<duel::ManagerFruit>());
        d().Advance(5);
        d().PressKey(KeyCode::Escape);
        ASSERT_TRUE(d().Tap("DugmeMenuPauza"));
        ASSERT_TRUE(Reaches(scenes::kMainScene, 1));
    }
    /// The legacy menu's second page and its Play.
    void PlayFromTheLegacyMenu() {
        ASSERT_TRUE(d().Tap("Dugme1"));
        ASSERT_TRUE(d().Tap("DugmePlay"));
    }

    std::unique_ptr<backend::HeadlessDriver> driver;
};

TEST_F(BuildWalk, FaceOffMathOpensTheEntryScreenInFrontOfTheDuelAndItsTutorial) {
    Launch("faceoff");
    ASSERT_TRUE(Runs<menu::EntryDialog>());
    ASSERT_TRUE(d().Tap("DugmeTutorijal"));
    ASSERT_TRUE(Reaches(scenes::kTutorial));
    ASSERT_TRUE(Runs<practice::TutorialMath>());
    ASSERT_TRUE(d().Tap("DugmeSkip"));
    ASSERT_TRUE(Reaches(scenes::kMainScene));
    ASSERT_TRUE(Runs<menu::EntryDialog>());

    ASSERT_TRUE(d().Tap("DugmePlay"));
    ASSERT_TRUE(d().Tap("DugmePlayOpcije"));
    ASSERT_TRUE(Reaches(scenes::kGamePlayScene));
    LeaveTheDuel();
    EXPECT_TRUE(Runs<menu::EntryDialog>());
    d().PressKey(KeyCode::Escape);
    EXPECT_TRUE(Quits());
}

TEST_F(BuildWalk, TheClassicBuildPutsTheTwoPageMenuInFrontOfTheDuel) {
    Launch("classic");
    ASSERT_TRUE(Runs<menu::PrviSkripta>());
    ASSERT_TRUE(d().Tap("PomocDugme"));
    EXPECT_NE(d().Label("PomocRed0").find("sums"), std::string::npos) << "the help explains the duel";
    EXPECT_FALSE(d().Find("TutorijalSavet")) << "no hint about the picture tutorial in front of the duel";
    ASSERT_TRUE(d().Tap("Iks"));

    // The first Play goes through the math tutorial, then on to the duel.
    PlayFromTheLegacyMenu();
    ASSERT_TRUE(Reaches(scenes::kTutorial));
    ASSERT_TRUE(Runs<practice::TutorialMath>());
    ASSERT_TRUE(d().Tap("DugmeSkip"));
    ASSERT_TRUE(Reaches(scenes::kGamePlayScene));
    LeaveTheDuel();
    ASSERT_TRUE(Runs<menu::PrviSkripta>());

    ASSERT_TRUE(d().Tap("Tutorial"));
    ASSERT_TRUE(Reaches(scenes::kTutorial));
    ASSERT_TRUE(d().Tap("DugmeSkip"));
    ASSERT_TRUE(Reaches(scenes::kMainScene));
    PlayFromTheLegacyMenu();
    ASSERT_TRUE(Reaches(scenes::kGamePlayScene));
    LeaveTheDuel();
    d().PressKey(KeyCode::Escape);
    EXPECT_TRUE(Quits());
}

TEST_F(BuildWalk, PictureRaceHasItsOwnMenuTutorialAndRace) {
    Launch("race");
    ASSERT_TRUE(Runs<menu::PrviSkripta>());
    ASSERT_TRUE(d().Tap("PomocDugme"));
    EXPECT_EQ(d().Label("PomocRed0"), "Find the picture that all four corners have!");
    EXPECT_TRUE(d().IsShown("TutorijalSavet"));
    ASSERT_TRUE(d().Tap("Iks"));

    PlayFromTheLegacyMenu();
    ASSERT_TRUE(Reaches(scenes::kTutorial));
    ASSERT_TRUE(Runs<practice::TutorialMatching>());
    ASSERT_TRUE(d().Tap("SkipDugme"));
    ASSERT_TRUE(Reaches(scenes::kGamePlayScene));
    ASSERT_TRUE(Runs<fourplayer::ManagerFruit4Player>());
    EXPECT_FALSE(RaceOfThree());
    // Before the count-down ends the back button leaves, as Escape does.
    ASSERT_TRUE(d().Tap("BackButton"));
    ASSERT_TRUE(Reaches(scenes::kMainScene));
    ASSERT_TRUE(Runs<menu::PrviSkripta>());

    PlayFromTheLegacyMenu();
    ASSERT_TRUE(Reaches(scenes::kGamePlayScene));
    d().Advance(5);
    // During play it opens and closes the pause panel.
    ASSERT_TRUE(d().Tap("BackButton"));
    EXPECT_TRUE(d().IsShown("PauzaDole"));
    ASSERT_TRUE(d().Tap("BackButton"));
    EXPECT_FALSE(d().IsShown("PauzaDole"));
    ASSERT_TRUE(d().Tap("Pauza"));
    ASSERT_TRUE(d().Tap("DugmeMenuPauza"));
    ASSERT_TRUE(Reaches(scenes::kMainScene));
    ASSERT_TRUE(Runs<menu::PrviSkripta>());

    ASSERT_TRUE(d().Tap("Tutorial"));
    ASSERT_TRUE(Reaches(scenes::kTutorial));
    ASSERT_TRUE(Runs<practice::TutorialMatching>());
    ASSERT_TRUE(d().Tap("SkipDugme"));
    ASSERT_TRUE(Reaches(scenes::kMainScene));
}

TEST_F(BuildWalk, TheThreePlayerRaceRunsBehindTheStartMenu) {
    Launch("race3");
    ASSERT_TRUE(Runs<menu::PrviMeni>());
    ASSERT_TRUE(d().Tap("DugmePlay"));
    ASSERT_TRUE(Reaches(scenes::kGamePlayScene));
    ASSERT_TRUE(RaceOfThree());
    d().Advance(5);
    ASSERT_TRUE(d().Tap("Pauza"));
    ASSERT_TRUE(d().Tap("DugmeRestartPauza"));
    d().Step(2);
    ASSERT_TRUE(RaceOfThree()) << "a restart plays the same race again";
    d().PressKey(KeyCode::Escape);
    ASSERT_TRUE(Reaches(scenes::kMainScene));
    ASSERT_TRUE(Runs<menu::PrviMeni>());
    d().PressKey(KeyCode::Escape);
    EXPECT_TRUE(Quits());
}

TEST_F(BuildWalk, PracticeReturnsToItsStartMenuAfterTenPicturesOrTheBackButton) {
    Launch("practice");
    ASSERT_TRUE(Runs<menu::PrviMeni>());
    ASSERT_TRUE(d().Tap("DugmePlay"));
    ASSERT_TRUE(Reaches(scenes::kGamePlayScene));
    ASSERT_TRUE(Runs<practice::PracticeSkripta>());
    for (int found = 0; found < 10; ++found) {
        d().Advance(0.5f);
        ASSERT_TRUE(d().Tap(practice::kRightBottom)) << found;
    }
    ASSERT_TRUE(Reaches(scenes::kMainScene));
    ASSERT_TRUE(Runs<menu::PrviMeni>());

    ASSERT_TRUE(d().Tap("DugmePlay"));
    ASSERT_TRUE(Reaches(scenes::kGamePlayScene));
    ASSERT_TRUE(d().Tap("BackButton"));
    ASSERT_TRUE(Reaches(scenes::kMainScene));
    ASSERT_TRUE(Runs<menu::PrviMeni>());
}

TEST_F(BuildWalk, TicTacToeOpensOnItsRulesAndItsBoardsBackButtonEndsTheGame) {
    Launch("tictactoe");
    ASSERT_TRUE(Runs<tictactoe::StartScript>());
    ASSERT_TRUE(d().IsShown("PrviEkran"));
    ASSERT_TRUE(d().Tap("OK"));
    d().Advance(0.5f);
    EXPECT_TRUE(d().IsShown("SvePocetak"));
    ASSERT_TRUE(d().Tap("Stats"));
    EXPECT_TRUE(d().IsShown("Statistika"));
    // On the statistics screen the back key closes the screen; only the board's ends the game.
    d().PressKey(KeyCode::Escape);
    EXPECT_TRUE(d().IsShown("SvePocetak"));
    EXPECT_FALSE(Quits());
    ASSERT_TRUE(d().Tap("BackButton"));
    EXPECT_TRUE(Quits());
}

TEST_F(BuildWalk, TheComposerStartsOverAtItsOwnFirstScene) {
    Launch("composer");
    ASSERT_TRUE(Runs<composer::GlavnaSkripta>());
    ASSERT_TRUE(d().Tap("DugmeFinish"));
    ASSERT_TRUE(d().IsShown("InterfejsMeni"));
    // The back button first closes the share menu, then leaves for "MainScene": a fresh composer.
    ASSERT_TRUE(d().Tap("BackButton"));
    EXPECT_FALSE(d().IsShown("InterfejsMeni"));
    EXPECT_TRUE(d().IsShown("MakeMe"));
    auto arms = [&] {
        return d().Find("GlavnaSkripta")->GetComponent<composer::GlavnaSkripta>()->brojacRuke;
    };
    ASSERT_TRUE(d().Tap("Dugme3"));
    ASSERT_NE(arms(), 9);
    ASSERT_TRUE(d().Tap("BackButton"));
    ASSERT_TRUE(Reaches(scenes::kMainScene));
    EXPECT_EQ(arms(), 9) << "the composer starts afresh";

    ASSERT_TRUE(d().Tap("DugmeFinish"));
    ASSERT_TRUE(d().Tap("StartOver"));
    ASSERT_TRUE(Reaches(scenes::kConsent));
    ASSERT_TRUE(Reaches(scenes::kLoader, 6));
    ASSERT_TRUE(PassLoader());
    EXPECT_TRUE(Runs<composer::GlavnaSkripta>());
}

}  // namespace
