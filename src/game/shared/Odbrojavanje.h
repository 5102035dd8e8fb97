// The count-down the duel and the race open with: a second of quiet, then the
// count-down sound with every player's counter clip, "2", "1" and "0" on every
// counter label, and the end 0.8 seconds after the "0". Each game then hides
// its count-down and starts play its own way.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Rendering.h"
#include "engine/scene/Audio.h"
#include "engine/time/Animation.h"
#include "engine/time/Routine.h"

namespace shared {

/// Awaited by a game's own count-down routine; null sounds, counters and labels are skipped.
engine::Routine Odbrojavanje(engine::AudioSource* countdownSound, std::vector<engine::Animation*> numberClips,
                             std::string clip, std::vector<engine::TextLabel*> numberLabels);

}  // namespace shared
