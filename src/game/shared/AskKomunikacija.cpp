/*
 * Polls the receiver's components before sending, so a missing object and an unanswered message
 * end alike, in one log line and false.
 */
#include "game/shared/AskKomunikacija.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "game/shared/Komunikacija.h"

namespace shared {

bool AskKomunikacija(const std::string& method, const engine::MessageArg& arg) {
    engine::GameObject* k = engine::GameObject::Find(Komunikacija::kObject);
    bool handles = false;
    // Without the object, handles stays false, so the send below never meets a null k.
    if (k)
        for (const auto& c : k->Components())
            handles |= c->HandlesMessage(method);
    if (!handles) {
        engine::Log::Info(std::string("No '") + Komunikacija::kObject + "' answers " + method +
                          " here; skipped");
        return false;
    }
    k->SendMessage(method, arg);
    return true;
}

}  // namespace shared
