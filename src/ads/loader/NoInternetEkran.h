// The older no-internet screen: while offline it asks the Android activity
// about the network every two seconds ("ProveriNet2"); the activity answers
// through ProverioNet, and "ima" (there is) tells the screen controller
// "KontrolaEkrana" to switch to screen 5. Its OK buttons ask for screen 0, its
// settings button opens the network settings through the activity.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace ads::loader {

class NoInternetEkran : public engine::Component {
public:
    std::string rez;
    bool NemaNet = true;
    bool ProveriSad = true;
    /// The legacy video-ad component of the object "Reklame"; found at start, not otherwise used.
    engine::Component* ReklameSkripta = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;

    /// The activity's answer to a network check.
    void ProverioNet(const std::string& p);

private:
    engine::Routine AskForConnection();
    void SendToScreenController(const std::string& screen);
};

inline constexpr char kScreenControlObject[] = "KontrolaEkrana";
inline constexpr char kShowScreenMessage[] = "UkljuciEkran";

}  // namespace ads::loader
