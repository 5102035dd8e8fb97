// Hands the current Android activity to the maker's in-house library
// Quillmark ("SetDMASettings") when its scene starts, and survives scene
// changes. Off the phone the call goes to the desktop stand-in, which writes
// it to the log and does nothing else.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace consent {

class QuillmarkHelper : public engine::Component {
public:
    /// Settings path of the library's entry class (a deployment setting).
    static constexpr const char* kPluginNameSetting = "android.quillmarkClass";
    static constexpr const char* kDefaultPluginName = "com.faceoffmath.quillmark.Quillmark";

    /// The entry Java class of the library, from the settings.
    static std::string pluginName();

    /// What the stand-in library was asked, in order (tests read it).
    static const std::vector<std::string>& Calls();
    static void ForgetCalls();

    void Start() override;

    std::string playerClass;
    std::string currentActivity;

private:
    static void CallStatic(const std::string& className, const std::string& method, const std::string& arg);
};

}  // namespace consent
