// The build's scene list keeps the names and build indices of the shared table.
#include <gtest/gtest.h>

#include "app/SceneList.h"
#include "backend/headless/HeadlessDriver.h"
#include "game/shared/SceneNames.h"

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
