/*
 * Answers whether the machine is online and opens its network settings. For the first, a boolean
 * setting wins; otherwise the IPv4 table is read, and the IPv6 one only if the first shows no way
 * out. The two parsers take plain text and touch no files, so they can be run on any table.
 */
#include "common/MiscellaneousLibrary.h"

#include <sstream>

#include "common/NetworkSettings.h"
#include "common/Settings.h"
#include "engine/platform/Log.h"
#include "engine/storage/DataFiles.h"

namespace common {

namespace {

// The routing tables are small; anything longer is not what the kernel writes.
constexpr std::size_t kMaxTable = 1 << 20;

// A file that can't be read becomes empty text, in which the parsers find no route, so a failed
// read counts as offline.
std::string ReadSmall(const char* path) {
    return engine::DataFiles::ReadSmall(path, kMaxTable).value_or(std::string());
}

}  // namespace

bool MiscellaneousLibrary::HasDefaultRoute(const std::string& routeTable) {
    std::istringstream lines(routeTable);
    std::string line;
    std::getline(lines, line);  // the heading
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string iface, destination, gateway, flags, refs, use, metric, mask;
        if (!(fields >> iface >> destination >> gateway >> flags >> refs >> use >> metric >> mask))
            continue;
        unsigned long f = 0;
        try {
            // Flags are hexadecimal: "0003" gives 3, whose lowest bit marks the route as up. Text
            // that isn't a number throws and drops only this row.
            f = std::stoul(flags, nullptr, 16);
        } catch (...) {
            continue;
        }
        const unsigned long kUp = 0x1;
        // The mask must be zero too, since a zero destination with a longer mask covers only part
        // of the address space.
        if (destination == "00000000" && mask == "00000000" && (f & kUp) && iface != "lo")
            return true;
    }
    return false;
}

bool MiscellaneousLibrary::HasDefaultRoute6(const std::string& routeTable) {
    std::istringstream lines(routeTable);
    std::string line;
    // This table has no heading, so the first row already counts.
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string destination, prefix, source, sourcePrefix, next, metric, refs, use, flags, iface;
        if (!(fields >> destination >> prefix >> source >> sourcePrefix >> next >> metric >> refs >> use >>
              flags >> iface))
            continue;
        bool anyDestination = destination == std::string(32, '0') && prefix == "00";
        // A default route that only rejects (flag 0x0200) is not a way out.
        unsigned long f = 0;
        try {
            f = std::stoul(flags, nullptr, 16);
        } catch (...) {
            continue;
        }
        const unsigned long kUp = 0x1, kReject = 0x200;
        // Flags "00000201" are up but rejecting, so such a row is passed over.
        if (anyDestination && (f & kUp) && !(f & kReject) && iface != "lo")
            return true;
    }
    return false;
}

bool MiscellaneousLibrary::IsNetworkAvailable() {
    // A setting of another type is ignored and the tables decide.
    if (const auto* fixed = Settings::Find(kAvailableSetting); fixed && fixed->is_boolean())
        return fixed->get<bool>();
    return HasDefaultRoute(ReadSmall("/proc/net/route")) ||
           HasDefaultRoute6(ReadSmall("/proc/net/ipv6_route"));
}

bool MiscellaneousLibrary::OpenWiFiSettings(const std::string& arg) {
    std::string call = std::string(kClassName) + ".OpenWiFiSettings(\"" + arg + "\")";
    if (auto program = NetworkSettings::Open()) {
        engine::Log::Info(call + ": started " + program->path);
        return true;
    }
    engine::Log::Warning(call + ": this desktop has no network settings program to open");
    return false;
}

}  // namespace common
