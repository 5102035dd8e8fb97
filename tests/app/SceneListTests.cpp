// The scene table of the builds: the shared build list's names and indices,
// and each build holding only its own scenes, its own data folder and title.
#include <gtest/gtest.h>

#include <set>

#include "app/SceneList.h"
#include "backend/headless/HeadlessDriver.h"
#include "game/shared/SceneNames.h"

TEST(SceneList, EveryRegisteredSceneHasItsIndexFromTheBuildList) {
    backend::HeadlessDriver d({.registerScenes = app::RegisterScenes});
    auto& e = d.Engine();
    int found = 0;
    for (const auto& entry : shared::Scenes::kBuildList) {
        const std::string* name = e.SceneNameAt(entry.buildIndex);
        if (!name)
            continue;
        ++found;
        EXPECT_EQ(*name, entry.name) << "build index " << entry.buildIndex;
    }
    EXPECT_EQ(found, e.SceneCount()) << "a scene is registered under a name or index not in the build list";
    EXPECT_TRUE(e.SceneNameAt(shared::Scenes::kMainSceneIndex));
}

TEST(SceneList, APlayersBuildHoldsOnlyItsOwnScenes) {
    for (const app::Build& build : app::Builds()) {
        backend::HeadlessDriver d(
            {.registerScenes = [&](engine::Engine& e) { app::RegisterBuild(e, build, false); }});
        std::set<std::string> registered;
        for (const auto& name : d.Engine().SceneNames())
            registered.insert(name);
        std::set<std::string> own;
        for (const app::BuildScene& scene : build.scenes)
            own.insert(scene.name);
        EXPECT_EQ(registered, own) << build.name;
        ASSERT_TRUE(d.Engine().SceneNameAt(0)) << build.name;
        EXPECT_EQ(*d.Engine().SceneNameAt(0), shared::Scenes::kConsent) << build.name;
        EXPECT_EQ(*d.Engine().SceneNameAt(1), shared::Scenes::kLoader) << build.name;
        EXPECT_TRUE(own.count(shared::Scenes::kMainScene)) << build.name;
    }
}

TEST(SceneList, EachBuildIsItsOwnInstallationAndTheDuelKeepsItsFolder) {
    EXPECT_STREQ(app::DefaultBuild().name, "faceoff");
    EXPECT_STREQ(app::DefaultBuild().dataFolder, "faceoff");
    std::set<std::string> folders, titles, ids;
    for (const app::Build& build : app::Builds()) {
        EXPECT_EQ(app::FindBuild(build.name), &build);
        folders.insert(build.dataFolder);
        titles.insert(build.title);
        ids.insert(build.desktopId);
    }
    EXPECT_EQ(folders.size(), app::Builds().size());
    EXPECT_EQ(titles.size(), app::Builds().size());
    EXPECT_EQ(ids.size(), app::Builds().size());
    EXPECT_EQ(app::FindBuild("FaceOff"), nullptr);
    EXPECT_EQ(app::FindBuild(""), nullptr);
}
