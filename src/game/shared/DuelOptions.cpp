/*
 * Moves the duel's options between memory and the preference store. Load clamps both seats' points
 * and StepPoints clamps each edit, while Save writes the fields as they stand. An edit lasts
 * beyond this object only once Save is called.
 */
#include "game/shared/DuelOptions.h"

#include <algorithm>
#include <string>

#include "engine/platform/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "game/shared/PrefKeys.h"

namespace shared {

namespace {

int ReadPoints(const char* key) {
    if (!engine::PlayerPrefs::HasKey(key))
        return DuelOptions::kMaxPoints;
    int stored = engine::PlayerPrefs::GetInt(key, DuelOptions::kMaxPoints);
    int points = std::clamp(stored, DuelOptions::kMinPoints, DuelOptions::kMaxPoints);
    // The store keeps its old number: a stored 25 plays as 10 and is logged again at each Load
    // until Save overwrites it.
    if (points != stored)
        engine::Log::Warning(std::string("DuelOptions: '") + key + "' was " + std::to_string(stored) +
                             "; playing to " + std::to_string(points));
    return points;
}

}  // namespace

DuelOptions DuelOptions::Load() {
    DuelOptions o;
    // Only a stored 1 turns the computer on; any other number reads as false.
    o.againstComputer = engine::PlayerPrefs::GetInt(PrefKeys::kDuelAgainstComputer, 0) == 1;
    o.pointsToWin[kBottom] = ReadPoints(PrefKeys::kDuelPointsBottom);
    o.pointsToWin[kTop] = ReadPoints(PrefKeys::kDuelPointsTop);
    return o;
}

void DuelOptions::Save() const {
    engine::PlayerPrefs::SetInt(PrefKeys::kDuelAgainstComputer, againstComputer ? 1 : 0);
    engine::PlayerPrefs::SetInt(PrefKeys::kDuelPointsBottom, pointsToWin[kBottom]);
    engine::PlayerPrefs::SetInt(PrefKeys::kDuelPointsTop, pointsToWin[kTop]);
}

void DuelOptions::StepPoints(int seat, int by) {
    // An unknown seat is ignored, since it would index outside the two-element array.
    if (seat != kBottom && seat != kTop)
        return;
    int& p = pointsToWin[static_cast<std::size_t>(seat)];
    p = std::clamp(p + by, kMinPoints, kMaxPoints);
}

}  // namespace shared
