// The scene table of every build the game ships as. A build is a separate game
// made from the same scenes: it names the scene behind "MainScene",
// "GamePlayScene" and "Tutorial" (the names the games load) and behind each
// build index, and carries its own title, data folder and desktop id. No menu
// opens another build; a player picks one from the desktop's application menu
// (`--game NAME`) or the browser's index page (`?game=NAME`).
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

namespace app {

/// The scenes a build can be made of, one per scene builder, in the order of the build list
/// (`shared::Scenes::kBuildList`), which gives each its own name and index.
enum class SceneKind {
    Consent,
    Loader,
    EntryMenu,
    Duel,
    MathTutorial,
    MatchingTutorial,
    Practice,
    FourPlayer,
    ThreePlayer,
    TicTacToe,
    Composer,
    LegacyMenu,
    StartMenu,
};

/// One scene of a build: the name and build index it is loaded by, and what it is.
struct BuildScene {
    const char* name;
    int buildIndex;
    SceneKind kind;
};

struct Build {
    /// What `--game` and `?game=` take.
    const char* name;
    /// The window title and the launcher's name.
    const char* title;
    /// One line for `--help`, the launcher and the browser's index page.
    const char* summary;
    /// Folder under the user's data home; the duel's build keeps the folder it always had.
    const char* dataFolder;
    /// Desktop id: the launcher, icon and metainfo file names.
    const char* desktopId;
    std::vector<BuildScene> scenes;
};

/// Every build, the default (the duel's) first.
const std::vector<Build>& Builds();
const Build& DefaultBuild();
/// The build named `name`, or null.
const Build* FindBuild(const std::string& name);
/// "faceoff, classic, ...": the names `--game` takes, for error lines.
std::string BuildNames();

/// Registers the scenes of `build` with the engine. With `developmentScenes`, every other
/// scene also goes in under its own name and build index where those are free, so that
/// `--scene` reaches it (testing and development only; no player path leads there).
void RegisterBuild(engine::Engine& engine, const Build& build, bool developmentScenes = false);
/// Every scene under its own name and build index: the default build with its development
/// scenes, as the scene tests and `--scene` use them.
void RegisterScenes(engine::Engine& engine);
/// The scene a normal start opens.
const char* FirstScene();

}  // namespace app
