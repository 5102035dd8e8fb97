// The build's scenes by name and build index. Scenes are switched by these
// names, and the consent scene moves on by index, so every game module and the
// scene list take them from here.
#pragma once

namespace shared::Scenes {

inline constexpr char kConsent[] = "Consent";
inline constexpr char kLoader[] = "Loader";
inline constexpr char kMainScene[] = "MainScene";
inline constexpr char kGamePlayScene[] = "GamePlayScene";
inline constexpr char kTutorial[] = "Tutorial";
inline constexpr char kMatchingTutorial[] = "MatchingTutorial";
inline constexpr char kPractice[] = "Practice";
inline constexpr char kFourPlayer[] = "FourPlayer";
inline constexpr char kThreePlayer[] = "ThreePlayer";
inline constexpr char kTicTacToe[] = "TicTacToe";
inline constexpr char kComposer[] = "Composer";
inline constexpr char kLegacyMenu[] = "LegacyMenu";
inline constexpr char kStartMenu[] = "StartMenu";

inline constexpr int kConsentIndex = 0;
inline constexpr int kLoaderIndex = 1;
inline constexpr int kMainSceneIndex = 2;
inline constexpr int kGamePlaySceneIndex = 3;
inline constexpr int kTutorialIndex = 4;
inline constexpr int kMatchingTutorialIndex = 5;
inline constexpr int kPracticeIndex = 6;
inline constexpr int kFourPlayerIndex = 7;
inline constexpr int kThreePlayerIndex = 8;
inline constexpr int kTicTacToeIndex = 9;
inline constexpr int kComposerIndex = 10;
inline constexpr int kLegacyMenuIndex = 11;
inline constexpr int kStartMenuIndex = 12;

struct SceneEntry {
    const char* name;
    int buildIndex;
};

/// The whole build list in index order, including scenes a build may not have yet.
inline constexpr SceneEntry kBuildList[] = {
    {kConsent, kConsentIndex},         {kLoader, kLoaderIndex},
    {kMainScene, kMainSceneIndex},     {kGamePlayScene, kGamePlaySceneIndex},
    {kTutorial, kTutorialIndex},       {kMatchingTutorial, kMatchingTutorialIndex},
    {kPractice, kPracticeIndex},       {kFourPlayer, kFourPlayerIndex},
    {kThreePlayer, kThreePlayerIndex}, {kTicTacToe, kTicTacToeIndex},
    {kComposer, kComposerIndex},       {kLegacyMenu, kLegacyMenuIndex},
    {kStartMenu, kStartMenuIndex},
};

}  // namespace shared::Scenes
