// Small pieces both menu dialogs share: showing an optional object, and the
// Escape key (the Android back key), which acts on a dialog only when it went
// down while that dialog was shown, so a press that began on the other dialog
// is ignored. And the privacy-policy page both menu generations open.
#pragma once

#include "engine/scene/GameObject.h"

namespace menu {

/// Shows or hides an object that the scene may not have wired.
inline void ShowObject(engine::GameObject* object, bool on) {
    if (object)
        object->SetActive(on);
}

/// Call once per frame while the dialog is enabled. Notes a press in
/// `startedEscape` and returns true on the release that completes it.
bool EscapeCompleted(bool& startedEscape);

/// Opens the privacy-policy page named in the settings, or logs that none is set.
void OpenPrivacyPolicy();

}  // namespace menu
