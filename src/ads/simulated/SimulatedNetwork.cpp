// What the simulated network does wherever its jobs run: the draws, the
// response identifiers and the request log. The desktop runs the jobs on a
// network thread (SimulatedNetworkDesktop.cpp), the browser build on the page's
// timers (SimulatedNetworkWeb.cpp).
#include "ads/simulated/SimulatedNetwork.h"

#include "engine/platform/Log.h"
#include "engine/storage/DataFiles.h"

namespace ads::sdk {

SimulatedNetwork::SimulatedNetwork(SimulatedNetworkSettings s, const std::string& dataDir,
                                   std::shared_ptr<TestAdOverlay> o)
    : settings(std::move(s)), overlay(std::move(o)) {
    random.seed(settings.seed ? settings.seed : std::random_device{}());
    if (!dataDir.empty()) {
        requestLogPath = engine::DataFiles::Join(dataDir, "ads-requests.jsonl");
        // Made at the start, so that a session without a request still leaves its (empty) log.
        logRequests = engine::DataFiles::Append(requestLogPath, "");
        if (!logRequests)
            engine::Log::Error("The ad request log " + requestLogPath + " could not be opened");
    }
    Start();
}

bool SimulatedNetwork::Chance(double p) {
    if (p <= 0)
        return false;
    if (p >= 1)
        return true;
    return std::uniform_real_distribution<double>(0, 1)(random) < p;
}

std::string SimulatedNetwork::NewResponseId() {
    return "sim-" + std::to_string(++responses);
}

void SimulatedNetwork::LogRequest(const nlohmann::json& line) {
    if (logRequests)
        engine::DataFiles::Append(requestLogPath, line.dump() + '\n');
}

}  // namespace ads::sdk
