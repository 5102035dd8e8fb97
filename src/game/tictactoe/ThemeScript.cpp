/*
 * Applies a numbered theme by changing the textures of shared materials and rescaling the win
 * lines. Start applies theme 1 and then deactivates its own object; later changes come from
 * Update, which turns a tapped name ending in 1 to 8 into the theme number.
 */
#include "game/tictactoe/ThemeScript.h"

#include "engine/platform/Log.h"
#include "engine/storage/Resources.h"
#include "game/tictactoe/Manager.h"
#include "game/tictactoe/TicTacToeNames.h"

namespace tictactoe {
namespace {

/// Puts the picture on the material, or clears it when the picture is missing.
void SetPicture(engine::Material* m, const std::string& path) {
    if (!m)
        return;
    if (engine::Resources::ResolveTexture(path).empty()) {
        engine::Log::Warning("Theme picture '" + path +
                             "' is missing; that part of the board shows no picture");
        // Without clearing, the previous theme's picture would stay on the shared material.
        m->mainTexture.clear();
        return;
    }
    m->mainTexture = path;
}

}  // namespace

void ThemeScript::Start() {
    PromeniTemu(1);
    GetGameObject()->SetActive(false);
}

void ThemeScript::Update() {
    std::string name = tap.Released();
    const std::string prefix = kThemePrefix;
    if (name.size() != prefix.size() + 1 || name.compare(0, prefix.size(), prefix) != 0)
        return;
    char d = name.back();
    if (d < '1' || d > '8')
        return;
    if (sound)
        sound->PlayOneShot(kClickSound);
    PromeniTemu(d - '0');
}

void ThemeScript::PromeniTemu(int number) {
    std::string base = std::string(kThemesRoot) + kThemePrefix + std::to_string(number);
    // The order must match kThemePictures, because the loop below pairs material and picture by
    // index.
    engine::Material* materials[] = {Iks.get(), Oks.get(), Linija.get(), Pozadina.get(), Selektor.get()};
    for (std::size_t i = 0; i < kThemePictures.size(); ++i)
        SetPicture(materials[i], base + kThemePictures[i]);
    if (number >= 1 && number <= 8) {
        DuzinaLinije = kLineSizes[number - 1].length;
        SirinaLinije = kLineSizes[number - 1].thickness;
    }
    for (int i = 0; i < 8; ++i) {
        if (!Linije[i])
            continue;
        if (i < 6)
            Linije[i]->SetLocalScale({DuzinaLinije, SirinaLinije, 1});
        else
            Linije[i]->SetLocalScale({DuzinaLinije + 3.0f, SirinaLinije + 0.3f, 1});
    }
    // While pomocnaP is 0, as on the call from Start, only the flag is set; later calls send the
    // message to StartObject.
    if (pomocnaP != 0)
        SendIfHandled(StartObject, "ZatvoriThemeMenu");
    else
        pomocnaP = 1;
}

}  // namespace tictactoe
