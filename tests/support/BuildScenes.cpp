// The scenes of a test program linked with the whole game: every scene of the
// build under its own name, as `--scene` reaches them.
#include "app/SceneList.h"
#include "support/SceneFixture.h"

void support::RegisterProgramScenes(engine::Engine& e) {
    app::RegisterScenes(e);
}
