#include "backend/headless/HeadlessBackend.h"

#include <thread>

#include "engine/platform/Log.h"

namespace backend {

int HeadlessAudio::Play(const std::string& clip, float, bool loop) {
    played.push_back(clip);
    int v = nextVoice++;
    voices[v] = loop;
    return v;
}

void HeadlessAudio::Stop(int voice) {
    voices.erase(voice);
}

// A headless sound "plays" until stopped when it loops, and is over at once otherwise.
bool HeadlessAudio::IsPlaying(int voice) const {
    auto it = voices.find(voice);
    return it != voices.end() && it->second;
}

double HeadlessBackend::NextFrameDelta() {
    if (wallClock) {
        // Due times count from the first frame, so a slow frame is caught up rather than its
        // lateness carried into every frame after it.
        if (framesPaced == 0)
            pacedFrom = std::chrono::steady_clock::now();
        std::this_thread::sleep_until(pacedFrom +
                                      std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                          std::chrono::duration<double>(step * framesPaced)));
        ++framesPaced;
    }
    return step;
}

void HeadlessBackend::PollEvents(std::vector<engine::InputEvent>& input,
                                 std::vector<engine::LifecycleEvent>& lifecycle) {
    input.insert(input.end(), pending.begin(), pending.end());
    pending.clear();
    lifecycle.insert(lifecycle.end(), pendingLifecycle.begin(), pendingLifecycle.end());
    pendingLifecycle.clear();
}

void HeadlessBackend::Draw(const engine::RenderList& list) {
    if (keep)
        last = list;
    if (countPresents && !presented.Same(list)) {
        ++presents;
        presented.Remember(list);
    }
}

bool HeadlessBackend::CaptureScreenshot(const std::string& path, int) {
    engine::Log::Warning("Headless mode draws nothing; no screenshot written to " + path);
    return false;
}

}  // namespace backend
