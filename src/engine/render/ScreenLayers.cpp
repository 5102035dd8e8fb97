// The layers above every scene: they see each frame's input first, draw last,
// and while one covers the game the scene stands still and the application is
// reported paused and unfocused, as a platform does when another window (an
// ad) covers the game, then resumed and focused when it goes.
#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/render/ScreenLayer.h"

namespace engine {

void Engine::AddScreenLayer(ScreenLayer* layer) {
    if (layer && std::find(screenLayers.begin(), screenLayers.end(), layer) == screenLayers.end())
        screenLayers.push_back(layer);
}

void Engine::RemoveScreenLayer(ScreenLayer* layer) {
    std::erase(screenLayers, layer);
}

bool Engine::StepScreenLayers(std::vector<InputEvent>& events, double dt) {
    for (std::size_t i = 0; i < screenLayers.size(); ++i)
        screenLayers[i]->Frame(events, dt, ScreenWidth(), ScreenHeight());
    bool now = std::any_of(screenLayers.begin(), screenLayers.end(), [](auto* l) { return l->CoversGame(); });
    if (now != covered) {
        covered = now;
        // A press under way when the cover came belongs to no one afterwards.
        input.Reset();
        if (covered) {
            QueueLifecycleEvent(LifecycleEvent::Paused);
            QueueLifecycleEvent(LifecycleEvent::FocusLost);
        } else {
            QueueLifecycleEvent(LifecycleEvent::Resumed);
            QueueLifecycleEvent(LifecycleEvent::FocusGained);
        }
    }
    return covered;
}

void Engine::DrawFrame() {
    RenderList list = renderList.Build(MainCamera(), ScreenWidth(), ScreenHeight());
    for (ScreenLayer* layer : screenLayers)
        layer->Draw(list);
    renderList.Finish(list);
    backend.Draw(list);
    renderList.Remember(std::move(list));
}

}  // namespace engine
