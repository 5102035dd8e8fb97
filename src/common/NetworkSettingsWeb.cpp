// The browser starts no programs: its page has no network settings to open.
#include "common/NetworkSettings.h"

namespace common {

std::vector<SettingsProgram> NetworkSettings::KnownPrograms(const std::string&) {
    return {};
}

std::optional<SettingsProgram> NetworkSettings::StartFirst(const std::vector<SettingsProgram>&) {
    return std::nullopt;
}

std::optional<SettingsProgram> NetworkSettings::Open() {
    return std::nullopt;
}

void NetworkSettings::UsePrograms(std::optional<std::vector<SettingsProgram>>) {}

}  // namespace common
