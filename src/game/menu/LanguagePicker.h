// The language button of the menus and the list it opens: the button shows
// the game's language by its own name; the list shows every language the game
// speaks, each by its own name in its own script. Picking one stores it as
// the player's own choice and has the scene reload its texts at once.
//
// Usage (a builder, in reference pixels; a world-space menu puts it under an
// object scaled to its units):
//     auto* picker = BuildLanguagePicker(s, holder, {0, 860, 0}, {10, 0}, makeClickable);
//     picker->onChosen = [texts](const std::string&) { texts->LocalizeAll(); };
#pragma once

#include <functional>
#include <string>

#include "engine/render/Rendering.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace menu {

class LanguagePicker : public engine::Component {
public:
    /// The list with its dimmed backdrop; hidden until the button is tapped.
    engine::GameObject* panel = nullptr;
    /// The button's caption: the chosen language's own name.
    engine::TextLabel* caption = nullptr;
    /// Reloads the scene's texts after a choice (the choice is already stored).
    std::function<void(const std::string& table)> onChosen;
    /// The menu behind the list, paused while the list is open so that neither its taps
    /// nor its back key act through the list (the back key closes the list instead).
    engine::Component* menuBehind = nullptr;

    void Start() override { RefreshCaption(); }
    void Update() override;
    void Open();
    void Close();
    /// Stores `table` as the player's choice, closes the list and reloads the texts.
    void Choose(const std::string& table);
    void RefreshCaption();

private:
    bool resumeMenu = false;
};

/// Names of the picker's objects.
inline constexpr const char* kLanguageButton = "LanguageButton";
inline constexpr const char* kLanguageList = "LanguageList";
inline constexpr const char* kLanguageListClose = "LanguageListClose";
/// The list's button of a language: this prefix and its table name ("LanguageNemacki").
inline constexpr const char* kLanguageRowPrefix = "Language";

/// The button at `buttonAt` under `buttonParent` and its list centred under `listParent`, in
/// reference pixels of a 1080 x 1920 screen, drawn on sorting layer `layer` and above.
/// `makeClickable` gives each button object of `size` its click and sound. A `compact` button
/// is a disc with the language sign only (its list still names every language).
LanguagePicker* BuildLanguagePicker(engine::Scene& s, engine::GameObject* buttonParent,
                                    engine::GameObject* listParent, engine::Vector3 buttonAt, int layer,
                                    const std::function<void(engine::GameObject*, engine::Vector2 size,
                                                             std::function<void()>)>& makeClickable,
                                    bool compact = false);

}  // namespace menu
