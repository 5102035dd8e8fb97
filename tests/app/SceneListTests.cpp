// The scene table of the builds: the shared build list's names and indices,
// each build holding only its own scenes, its own data folder and title, and
// every scene left alone presenting no frame but those its animations draw.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/SceneList.h"
#include "backend/headless/HeadlessDriver.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Animation.h"
#include "game/shared/SceneNames.h"

namespace {
/// Calls `visit` on every object of the active scene and the long-lived one.
void EveryObject(engine::Engine& e, const std::function<void(engine::GameObject&)>& visit) {
    std::function<void(engine::GameObject&)> walk = [&](engine::GameObject& o) {
        visit(o);
        for (auto& child : o.Children())
            walk(*child);
    };
    for (engine::Scene* scene : {&e.ActiveScene(), &e.LongLived()})
        for (auto& root : scene->Roots())
            walk(*root);
}
}  // namespace

// The shared build list is walked and the engine asked which scene it holds at each index; an
// index without a scene is allowed. Comparing the number found with the engine's own count then
// exposes a scene registered at an index outside the list.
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

// Left alone for ten seconds, a scene presents frames only while an animation of it plays: with
// every animation and particle system then switched off, it presents none at all. Two seeds, so
// that the races deal both still and turning pieces.
TEST(SceneList, ASceneLeftAlonePresentsOnlyWhatItsAnimationsChange) {
    std::vector<std::string> names;
    {
        backend::HeadlessDriver d({.registerScenes = app::RegisterScenes});
        names = d.Engine().SceneNames();
    }
    for (const std::string& name : names) {
        for (std::uint64_t seed : {1, 2}) {
            SCOPED_TRACE(name + " seed " + std::to_string(seed));
            backend::HeadlessDriver d({.seed = seed, .registerScenes = app::RegisterScenes});
            d.Backend().CountPresents(true);
            d.LoadScene(name);
            d.Advance(10);
            long before = d.Backend().Presents();
            d.Advance(5);
            bool animating = false;
            EveryObject(d.Engine(), [&](engine::GameObject& o) {
                if (auto* a = o.GetComponent<engine::Animation>();
                    a && a->IsActiveAndEnabled() && a->IsPlaying())
                    animating = true;
                if (auto* p = o.GetComponent<engine::ParticleSystem>(); p && p->IsActiveAndEnabled())
                    animating = true;
            });
            if (!animating) {
                EXPECT_EQ(d.Backend().Presents(), before) << "nothing plays, yet frames were presented";
            }

            EveryObject(d.Engine(), [](engine::GameObject& o) {
                if (auto* a = o.GetComponent<engine::Animation>())
                    a->SetEnabled(false);
                if (auto* p = o.GetComponent<engine::ParticleSystem>())
                    p->SetEnabled(false);
            });
            d.Advance(1);
            before = d.Backend().Presents();
            d.Advance(5);
            EXPECT_EQ(d.Backend().Presents(), before)
                << "with its animations off the scene still presents frames";
        }
    }
}
