/*
 * Start asks the library for its instance, at most once until ForgetCalls clears the flag, and
 * then passes the activity's name with SetDMASettings on every start. Both requests go through
 * CallStatic, which logs the full call text but adds only the method name to a list that all
 * helpers in the process share.
 */
#include "services/consent/QuillmarkHelper.h"

#include "common/Settings.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"

namespace consent {

namespace {
std::vector<std::string>& CallList() {
    static std::vector<std::string> calls;
    return calls;
}
// The library's instance, obtained once per process.
bool instanceObtained = false;
}  // namespace

std::string QuillmarkHelper::pluginName() {
    return common::Settings::GetString(kPluginNameSetting, kDefaultPluginName);
}

const std::vector<std::string>& QuillmarkHelper::Calls() {
    return CallList();
}

void QuillmarkHelper::ForgetCalls() {
    CallList().clear();
    instanceObtained = false;
}

void QuillmarkHelper::CallStatic(const std::string& className, const std::string& method,
                                 const std::string& arg) {
    std::string call = className + "." + method + "(" + arg + ")";
    engine::Log::Info("Quillmark stand-in: " + call);
    CallList().push_back(method);
}

void QuillmarkHelper::Start() {
    if (!GetGameObject()->LongLived())
        engine::SceneManager::DontDestroyOnLoad(GetGameObject());
    engine::Log::Info("QuillmarkHelper Start");
    // The desktop has no player activity; the stand-in names the one the phone would hand over.
    playerClass = "player";
    currentActivity = "currentActivity";
    std::string name = pluginName();
    // With two helpers started in turn, Calls() reads getInstance, SetDMASettings, SetDMASettings:
    // the second finds the flag already set.
    if (!instanceObtained) {
        CallStatic(name, "getInstance", "");
        instanceObtained = true;
    }
    CallStatic(name, "SetDMASettings", currentActivity);
}

}  // namespace consent
