/*
 * Holds the table of games the program can run and turns a row of it into scenes the engine can
 * open. DefaultBuild, FindBuild and BuildNames all read the table in Builds(). RegisterBuild walks
 * a build's scenes and gets a builder function for each from BuilderIn, which settles the icon and
 * help text of the older menus and leaves the other kinds to BuilderOf. The hook functions tie the
 * scenes to the sound, ads, consent and settings modules without those scenes naming them.
 */
#include "app/SceneList.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

#include "ads/Komunikacija.h"
#include "ads/loader/LoaderNames.h"
#include "ads/loader/LoaderSceneBuilder.h"
#include "app/Services.h"
#include "common/Settings.h"
#include "engine/platform/Log.h"
#include "game/composer/ComposerSceneBuilder.h"
#include "game/duel/GamePlaySceneBuilder.h"
#include "game/fourplayer/FourPlayerSceneBuilder.h"
#include "game/menu/LegacyMenuSceneBuilder.h"
#include "game/menu/MainSceneBuilder.h"
#include "game/menu/PrviMeni.h"
#include "game/menu/SoundManager.h"
#include "game/practice/MatchingTutorialSceneBuilder.h"
#include "game/practice/PracticeSceneBuilder.h"
#include "game/practice/TutorialSceneBuilder.h"
#include "game/shared/SceneNames.h"
#include "game/tictactoe/TicTacToeSceneBuilder.h"
#include "localization/MiscellaneousHelper.h"
#include "services/FirebaseCustomController.h"
#include "services/consent/ConsentSceneBuilder.h"
#include "services/consent/GDPRController.h"

namespace app {

namespace {

ads::loader::LoaderSceneInputs LoaderInputs() {
    ads::loader::LoaderSceneInputs inputs;
    inputs.startValues.playClickSound = [] {
        // The instance is looked up at each click and may be null; the click is then silent.
        if (menu::SoundManager::instance)
            menu::SoundManager::instance->PlayRegularClickSound();
    };
    // These two flags are read through functions, so the loader sees a change made after its scene
    // was built. onlineCheck is a plain value, read once each time LoaderInputs runs.
    inputs.startValues.showAdsOnStart = [] { return services::FirebaseCustomController::showAdsOnStart; };
    inputs.startValues.showEntryAdsFirstSession = [] { return ads::Komunikacija::showEntryAdsFirstSession; };
    inputs.onlineCheck = common::Settings::GetBool(ads::loader::kOnlineCheckSetting, false);
    return inputs;
}

menu::ConsentHooks EntryConsentHooks() {
    menu::ConsentHooks hooks;
    hooks.isFormAvailable = [] { return consent::GDPRController::isFormAvailable; };
    hooks.revokeConsentSettingsRequired = [] { return ads::Komunikacija::revoke_consent_settings_required; };
    hooks.loadConsentFormFromSettings = [] {
        if (consent::GDPRController::instance)
            consent::GDPRController::instance->LoadConsentFormFromSettings();
        else
            engine::Log::Info("Consent settings: no consent controller runs in this build");
    };
    return hooks;
}

// The older menu switches off the remote start-up flags when their markers are stored.
menu::PrviSkriptaHooks LegacyMenuHooks() {
    menu::PrviSkriptaHooks hooks;
    hooks.turnOffShowInterstitialFirst = [] {
        services::FirebaseCustomController::showInterstitialFirst = false;
    };
    // LoaderInputs reads this same flag, so once the menu turns it off the loader sees false as
    // well.
    hooks.turnOffShowAdsOnStart = [] { services::FirebaseCustomController::showAdsOnStart = false; };
    hooks.deviceLanguage = [] {
        return localization::MiscellaneousHelper::ReturnDeviceLocalizationFullNameOnSerbianOldGames();
    };
    return hooks;
}

// The lambdas call ConsentModule, LoaderInputs and the hook functions when a scene is built, not
// when it is registered. Kinds that need no extra input hand over their build function directly.
engine::SceneBuilder BuilderOf(SceneKind kind) {
    switch (kind) {
        case SceneKind::Consent:
            return [](engine::Scene& s) { consent::BuildConsentScene(s, ConsentModule()); };
        case SceneKind::Loader:
            return [](engine::Scene& s) { ads::loader::BuildLoaderScene(s, LoaderInputs()); };
        case SceneKind::EntryMenu:
            return [](engine::Scene& s) { menu::BuildMainScene(s, EntryConsentHooks()); };
        case SceneKind::Duel:
            return duel::BuildGamePlayScene;
        case SceneKind::MathTutorial:
            return practice::BuildTutorialScene;
        case SceneKind::MatchingTutorial:
            return practice::BuildMatchingTutorialScene;
        case SceneKind::Practice:
            return practice::BuildPracticeScene;
        case SceneKind::FourPlayer:
            return fourplayer::BuildFourPlayerScene;
        case SceneKind::ThreePlayer:
            return fourplayer::BuildThreePlayerScene;
        case SceneKind::TicTacToe:
            return tictactoe::BuildTicTacToeScene;
        case SceneKind::Composer:
            // The composer gets the address of the menu's own sound variable, so both work on one
            // value and not on copies.
            return [](engine::Scene& s) { composer::BuildComposerScene(s, &menu::PrviMeni::sound); };
        case SceneKind::LegacyMenu:
            return [](engine::Scene& s) {
                menu::BuildLegacyMenuScene(s, LegacyMenuHooks(), menu::LegacyMenuGame::Duel);
            };
        case SceneKind::StartMenu:
            return [](engine::Scene& s) { menu::BuildStartMenuScene(s); };
    }
    return {};
}

// The older menus show the icon of their build, and the two-page menu's help panel tells the
// player about the game the menu opens.
engine::SceneBuilder BuilderIn(const Build& build, SceneKind kind) {
    // For the build race3 this gives "pictures/build_icons/race3". The lambdas below capture the
    // string by value because they outlive this call.
    std::string logo = std::string("pictures/build_icons/") + build.name;
    if (kind == SceneKind::StartMenu)
        return [logo](engine::Scene& s) { menu::BuildStartMenuScene(s, logo); };
    if (kind != SceneKind::LegacyMenu)
        return BuilderOf(kind);
    // A build that lists a three- or four-player scene gets the race help; the others keep the
    // duel's.
    menu::LegacyMenuGame game = menu::LegacyMenuGame::Duel;
    for (const BuildScene& scene : build.scenes)
        if (scene.kind == SceneKind::FourPlayer || scene.kind == SceneKind::ThreePlayer)
            game = menu::LegacyMenuGame::Race;
    // This compares addresses, not names, so `build` must be the entry of Builds() itself; a copy
    // of the default build would miss this branch. The default build lists no LegacyMenu of its
    // own and gets here through the development scenes.
    if (&build == &DefaultBuild())
        logo = "pictures/build_icons/classic";
    return [game, logo](engine::Scene& s) { menu::BuildLegacyMenuScene(s, LegacyMenuHooks(), game, logo); };
}

namespace scenes = shared::Scenes;

// Every build opens on the age question and the loader, as a store app does.
BuildScene StartOf(int i) {
    return i == 0 ? BuildScene{scenes::kConsent, scenes::kConsentIndex, SceneKind::Consent}
                  : BuildScene{scenes::kLoader, scenes::kLoaderIndex, SceneKind::Loader};
}
// Main, Play and Guide fix a scene's name and index and leave only the kind open, so the same
// scene name opens the duel in one build and the four-player race in another.
BuildScene Main(SceneKind kind) {
    return {scenes::kMainScene, scenes::kMainSceneIndex, kind};
}
BuildScene Play(SceneKind kind) {
    return {scenes::kGamePlayScene, scenes::kGamePlaySceneIndex, kind};
}
BuildScene Guide(SceneKind kind) {
    return {scenes::kTutorial, scenes::kTutorialIndex, kind};
}

// The kinds are listed in build-index order, so each scene's own name (for `--scene`) is its
// row of the build list; the scene names have one table.
constexpr std::size_t kKindCount = static_cast<std::size_t>(SceneKind::StartMenu) + 1;
// The count rests on StartMenu being the last kind. A kind added after it must replace it in
// kKindCount and needs its own row in the build list.
static_assert(std::size(scenes::kBuildList) == kKindCount, "one scene kind per row of the build list");
// Lets RegisterBuild use one number as kind, row and build index. Only the indexes are compared
// here; that the kinds follow the same order as the rows has to be kept by hand.
constexpr bool RowsInIndexOrder() {
    for (std::size_t i = 0; i < kKindCount; ++i)
        if (scenes::kBuildList[i].buildIndex != static_cast<int>(i))
            return false;
    return true;
}
static_assert(RowsInIndexOrder(), "the build list is in build-index order");

}  // namespace

const std::vector<Build>& Builds() {
    using K = SceneKind;
    // Filled on the first call and constant from then on, so pointers and references to its
    // entries stay valid. The order matters: DefaultBuild returns the first entry.
    static const std::vector<Build> builds = {
        {"faceoff",
         "Face-Off Math",
         "The math duel for two players on one screen, with its tutorial",
         "faceoff",
         "com.faceoffmath.FaceOffMath",
         {StartOf(0), StartOf(1), Main(K::EntryMenu), Play(K::Duel), Guide(K::MathTutorial)}},
        {"classic",
         "Face-Off Math Classic",
         "The math duel behind the older two-page menu",
         "faceoff-classic",
         "com.faceoffmath.FaceOffMathClassic",
         {StartOf(0), StartOf(1), Main(K::LegacyMenu), Play(K::Duel), Guide(K::MathTutorial)}},
        {"race",
         "Picture Race",
         "Up to four players hunt the picture every corner shares",
         "faceoff-race",
         "com.faceoffmath.PictureRace",
         {StartOf(0), StartOf(1), Main(K::LegacyMenu), Play(K::FourPlayer), Guide(K::MatchingTutorial)}},
        {"race3",
         "Picture Race for Three",
         "The picture race for three players",
         "faceoff-race3",
         "com.faceoffmath.PictureRaceThree",
         {StartOf(0), StartOf(1), Main(K::StartMenu), Play(K::ThreePlayer)}},
        {"practice",
         "Picture Practice",
         "One player practises spotting the picture",
         "faceoff-practice",
         "com.faceoffmath.PicturePractice",
         {StartOf(0), StartOf(1), Main(K::StartMenu), Play(K::Practice)}},
        {"tictactoe",
         "Tic-Tac-Toe",
         "Tic-tac-toe against the computer or a friend",
         "faceoff-tictactoe",
         "com.faceoffmath.TicTacToe",
         {StartOf(0), StartOf(1), Main(K::TicTacToe)}},
        {"composer",
         "Creature Composer",
         "Build a creature from heads, arms, legs and capes",
         "faceoff-composer",
         "com.faceoffmath.CreatureComposer",
         {StartOf(0), StartOf(1), Main(K::Composer)}},
    };
    return builds;
}

const Build& DefaultBuild() {
    return Builds().front();
}

// The name must match exactly, capitals included. An unknown or empty name gives null, which the
// caller has to check.
const Build* FindBuild(const std::string& name) {
    for (const Build& build : Builds())
        if (name == build.name)
            return &build;
    return nullptr;
}

std::string BuildNames() {
    std::string names;
    for (const Build& build : Builds())
        names += (names.empty() ? "" : ", ") + std::string(build.name);
    return names;
}

void RegisterBuild(engine::Engine& engine, const Build& build, bool developmentScenes) {
    for (const BuildScene& scene : build.scenes)
        engine.RegisterScene(scene.name, scene.buildIndex, BuilderIn(build, scene.kind));
    if (!developmentScenes)
        return;
    // Asked after the build's own scenes are registered, so that their names are in the list. A
    // row is skipped when its name or its index is taken: in the race build, the scene that Play
    // registered stays the four-player game.
    auto names = engine.SceneNames();
    for (std::size_t i = 0; i < kKindCount; ++i) {
        SceneKind kind = static_cast<SceneKind>(i);
        const shared::Scenes::SceneEntry& entry = scenes::kBuildList[i];
        bool nameTaken = std::find(names.begin(), names.end(), entry.name) != names.end();
        if (!nameTaken && !engine.SceneNameAt(entry.buildIndex))
            engine.RegisterScene(entry.name, entry.buildIndex, BuilderIn(build, kind));
    }
}

void RegisterScenes(engine::Engine& engine) {
    RegisterBuild(engine, DefaultBuild(), true);
}

// Fits each build in the table, since they all list StartOf(0), which carries this name.
const char* FirstScene() {
    return shared::Scenes::kConsent;
}

}  // namespace app
