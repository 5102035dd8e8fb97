/*
 * Runs a polling loop on two flags: while both NemaNet and ProveriSad are set, Update starts a
 * coroutine that asks the activity and sets ProveriSad again after two seconds. The answer arrives
 * as a message and can end the loop by clearing NemaNet. Separately, Update turns taps into
 * requests by comparing the object names under the pointer at press and release.
 */
#include "ads/loader/NoInternetEkran.h"

#include "common/RaycastName.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"

namespace ads::loader {

void NoInternetEkran::Awake() {
    // The activity answers by message, as it does on the phone.
    OnMessage("ProverioNet", [this](const engine::MessageArg& arg) {
        if (auto* text = std::get_if<std::string>(&arg))
            ProverioNet(*text);
    });
}

void NoInternetEkran::Start() {
    if (auto* adsObject = engine::GameObject::Find("Reklame"))
        ReklameSkripta = adsObject->Components().empty() ? nullptr : adsObject->Components().front().get();
}

void NoInternetEkran::Update() {
    if (NemaNet && ProveriSad) {
        // Cleared before the coroutine starts; left set, each frame of the two-second wait would
        // start another request.
        ProveriSad = false;
        StartCoroutine(AskForConnection(), "Proveri");
    }
    using engine::Input;
    if (Input::GetMouseButtonDown(0)) {
        rez = common::NameUnderPointer();
    }
    if (Input::GetMouseButtonUp(0)) {
        std::string released = common::NameUnderPointer();
        // A press that slides to another object, or a release over nothing, has no effect.
        if (!released.empty() && released == rez) {
            engine::Log::Info("rez");
            if (rez == "OkInternetDugme" || rez == "Prazno1")
                SendToScreenController("0");
            else if (rez == "InternetSettingsDugme")
                engine::HostActivity::Call("OtvoriNetSettings", {"nesto"});
        }
    }
}

engine::Routine NoInternetEkran::AskForConnection() {
    engine::HostActivity::Call("ProveriNet2", {"efesdsd"});
    co_await engine::WaitForSeconds(2.0f);
    ProveriSad = true;
}

void NoInternetEkran::ProverioNet(const std::string& p) {
    // Other answers leave NemaNet set, so the next round asks again.
    if (p != "ima")
        return;
    NemaNet = false;
    SendToScreenController("5");
}

void NoInternetEkran::SendToScreenController(const std::string& screen) {
    if (auto* screenControl = engine::GameObject::Find(kScreenControlObject))
        screenControl->SendMessage(kShowScreenMessage, screen);
    else
        engine::Log::Info(std::string("No ") + kScreenControlObject + " to switch to screen " + screen);
}

}  // namespace ads::loader
