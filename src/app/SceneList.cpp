/*
 * Ties each scene's name and build index to the function that builds it, and supplies the links
 * between modules that some scenes need. RegisterScenes hands all of this to the engine, and
 * FirstScene names the one to start with. The helpers above them fill structs of small callbacks
 * through which the loader and menu scenes reach sound, consent and ad flags. Those flags are
 * static members of other classes, so a change made through one scene's callback is seen by
 * another's.
 */
#include "app/SceneList.h"

#include "ads/Komunikacija.h"
#include "ads/loader/LoaderNames.h"
#include "ads/loader/LoaderSceneBuilder.h"
#include "app/Services.h"
#include "common/Settings.h"
#include "engine/Log.h"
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

// The callbacks read their flags at the moment they are called, so a value that changes after the
// scene is built still counts. The online check differs: it is read once, here, and stays fixed
// for that scene.
ads::loader::LoaderSceneInputs LoaderInputs() {
    ads::loader::LoaderSceneInputs inputs;
    inputs.startValues.playClickSound = [] {
        // The instance is tested at each click, since there may be no sound manager at that
        // moment; the click is then silent.
        if (menu::SoundManager::instance)
            menu::SoundManager::instance->PlayRegularClickSound();
    };
    inputs.startValues.showAdsOnStart = [] { return services::FirebaseCustomController::showAdsOnStart; };
    inputs.startValues.showEntryAdsFirstSession = [] { return ads::Komunikacija::showEntryAdsFirstSession; };
    inputs.onlineCheck = common::Settings::GetBool(ads::loader::kOnlineCheckSetting, false);
    return inputs;
}

// The two flags are read afresh at each call, and the controller is looked up when the form is
// asked for, not when the menu is built. Without a controller the request ends in a log line.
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
    hooks.ugasiShowInterstitialFirst = [] {
        services::FirebaseCustomController::showInterstitialFirst = false;
    };
    // This is the same flag that LoaderInputs reads, so a loader callback run after this one gets
    // false until something sets the flag again.
    hooks.ugasiShowAdsOnStart = [] { services::FirebaseCustomController::showAdsOnStart = false; };
    hooks.jezikUredjaja = [] {
        return localization::MiscellaneousHelper::ReturnDeviceLocalizationFullNameOnSerbianOldGames();
    };
    return hooks;
}

}  // namespace

// Some names and indices are literals here (2, 3, 4 and 9) and the others come from
// shared::Scenes; look at both before choosing an index for a new scene.
void RegisterScenes(engine::Engine& engine) {
    namespace scenes = shared::Scenes;
    // Scenes are added here as they are built, with the build indices of the design.
    engine.RegisterScene(scenes::kConsent, scenes::kConsentIndex,
                         [](engine::Scene& s) { consent::BuildConsentScene(s, ConsentModule()); });
    // LoaderInputs is called inside the lambda so that the online-check setting is read when the
    // scene is built, not at registration. The menu hooks are likewise made anew for each build.
    engine.RegisterScene(scenes::kLoader, scenes::kLoaderIndex,
                         [](engine::Scene& s) { ads::loader::BuildLoaderScene(s, LoaderInputs()); });
    engine.RegisterScene("MainScene", 2,
                         [](engine::Scene& s) { menu::BuildMainScene(s, EntryConsentHooks()); });
    // Builders that take nothing but the scene are passed directly, with no lambda around them.
    engine.RegisterScene("GamePlayScene", 3, duel::BuildGamePlayScene);
    engine.RegisterScene("Tutorial", 4, practice::BuildTutorialScene);
    engine.RegisterScene(shared::Scenes::kMatchingTutorial, shared::Scenes::kMatchingTutorialIndex,
                         practice::BuildMatchingTutorialScene);
    engine.RegisterScene(shared::Scenes::kPractice, shared::Scenes::kPracticeIndex,
                         practice::BuildPracticeScene);
    engine.RegisterScene(shared::Scenes::kFourPlayer, shared::Scenes::kFourPlayerIndex,
                         fourplayer::BuildFourPlayerScene);
    engine.RegisterScene(shared::Scenes::kThreePlayer, shared::Scenes::kThreePlayerIndex,
                         fourplayer::BuildThreePlayerScene);
    engine.RegisterScene("TicTacToe", 9, tictactoe::BuildTicTacToeScene);
    // The composer gets the address of the menu's `sound`, not a copy, so both work on the same
    // variable.
    engine.RegisterScene(scenes::kComposer, scenes::kComposerIndex,
                         [](engine::Scene& s) { composer::BuildComposerScene(s, &menu::PrviMeni::sound); });
    engine.RegisterScene(scenes::kLegacyMenu, scenes::kLegacyMenuIndex,
                         [](engine::Scene& s) { menu::BuildLegacyMenuScene(s, LegacyMenuHooks()); });
    engine.RegisterScene(scenes::kStartMenu, scenes::kStartMenuIndex, menu::BuildStartMenuScene);
}

// Uses the same constant as the first registration above, so the name returned here is one the
// engine has been given.
const char* FirstScene() {
    return shared::Scenes::kConsent;
}

}  // namespace app
