// The menu's scene tests run on the shared headless scene fixture.
#pragma once

#include "support/SceneFixture.h"

namespace menutest {

using MenuTest = support::SceneTest;

}  // namespace menutest
