// The network half of the device utility library ("com.miscellaneous.mylibrary.
// MiscellaneousLibrary") as the desktop answers it. "IsNetworkAvailable" is a
// real check here: the machine counts as online when it has a default route
// (IPv4 or IPv6), read from the kernel's routing table, which never blocks.
// The setting "network.available" (true or false) overrides the check, so
// tests and a person trying the offline path can fix the answer.
// "OpenWiFiSettings" starts the desktop's network settings program where one
// is installed (common/NetworkSettings.h).
#pragma once

#include <string>

namespace common {

class MiscellaneousLibrary {
public:
    static constexpr const char* kClassName = "com.miscellaneous.mylibrary.MiscellaneousLibrary";
    static constexpr const char* kAvailableSetting = "network.available";

    /// Whether the device is online.
    static bool IsNetworkAvailable();
    /// Opens the device's network settings, with one log line; false when there is nothing to open.
    static bool OpenWiFiSettings(const std::string& arg);

    /// True when `routeTable` (the text of /proc/net/route) holds a default route that is up.
    static bool HasDefaultRoute(const std::string& routeTable);
    /// The same for /proc/net/ipv6_route, ignoring the loopback interface.
    static bool HasDefaultRoute6(const std::string& routeTable);
};

}  // namespace common
