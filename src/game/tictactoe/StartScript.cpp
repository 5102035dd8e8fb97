/*
 * Runs the menu by switching whole screens on and off. Start picks the first screen, the language
 * and the launch count; after that Update turns Escape into Back and the name of a released object
 * into OnTap. `stanje` records the screen in front and has to change with every switch, because
 * Back decides by it alone. Counts and settings live in the preference store: the statistics are
 * read from it on each opening, and the boards are told to reload when that screen closes.
 */
#include "game/tictactoe/StartScript.h"

#include <charconv>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PreferenceStore.h"
#include "game/shared/AskKomunikacija.h"
#include "game/shared/Komunikacija.h"
#include "game/shared/NumberedFile.h"
#include "game/tictactoe/Manager.h"
#include "game/tictactoe/ResultCounters.h"
#include "game/tictactoe/TicTacToeNames.h"
#include "localization/GameLanguages.h"
#include "localization/TextFixing.h"

namespace tictactoe {
namespace {

// Lets a scene reference stay unset: null is passed over.
void Show(engine::GameObject* o, bool on) {
    if (o)
        o->SetActive(on);
}

// Our labels neither join nor order Arabic letters, so Arabic texts arrive shaped.
// Shaped text is in visual order, so a label that wraps it starts from the right.
void SetText(engine::TextLabel* label, const std::string& text) {
    if (!label)
        return;
    label->text = localization::ShapedIfArabic(text);
    label->rightToLeft = localization::HasArabic(text);
}

// The game's language as this menu's index; English when the game's has no slot here.
int GameLanguageIndex() {
    // The null test comes first, as the lookup may find no language.
    const localization::LanguageInfo* l = localization::LanguageByTable(localization::GameLanguage());
    return l && l->ticTacToeIndex < kLanguageCount ? l->ticTacToeIndex : 1;
}

// Which entry of a menu array each of the 14 menu labels and the 13
// statistics labels shows. The score chips name their mark ("X wins"): the
// bare win suffix beside the icon read as "-wins".
constexpr std::array<MenuEntry, 14> kMenuEntries{
    MenuEntry::Easy,   MenuEntry::Medium, MenuEntry::Hard,      MenuEntry::Expert,     MenuEntry::XWins,
    MenuEntry::OWins,  MenuEntry::Draw,   MenuEntry::OnePlayer, MenuEntry::TwoPlayers, MenuEntry::Stats,
    MenuEntry::Themes, MenuEntry::Share,  MenuEntry::MoreApps,  MenuEntry::Turn};
// Slots 4 to 9 alternate between the one-player and the two-player table, so each of their texts
// appears twice. The order must match the slot numbers in MakeStatisticsScreen.
constexpr std::array<MenuEntry, 13> kStatsEntries{
    MenuEntry::Easy,       MenuEntry::Medium,  MenuEntry::Hard,   MenuEntry::Expert, MenuEntry::XWins,
    MenuEntry::XWins,      MenuEntry::OWins,   MenuEntry::OWins,  MenuEntry::Draw,   MenuEntry::Draw,
    MenuEntry::TwoPlayers, MenuEntry::Reset1P, MenuEntry::Reset2P};

}  // namespace

void StartScript::Awake() {
    OnMessage("ZatvoriThemeMenu", [this](const engine::MessageArg&) { ZatvoriThemeMenu(); });
    // The message may carry the index as text or as a number. A number is turned into text so that
    // both take the same path; other types do nothing.
    OnMessage("Lokalizuj", [this](const engine::MessageArg& a) {
        if (auto s = std::get_if<std::string>(&a))
            Lokalizuj(*s);
        if (auto i = std::get_if<int>(&a))
            Lokalizuj(std::to_string(*i));
    });
    OnMessage("Ocenio", [this](const engine::MessageArg&) { Ocenio(""); });
}

void StartScript::Start() {
    using engine::PlayerPrefs;
    // Only the key's presence counts, not its value. Without it the rules screen stays in front,
    // as `stanje` starts out.
    if (PlayerPrefs::HasKey(kRulesScreenKey)) {
        Show(PrviEkran, false);
        Show(SvePocetak, true);
        stanje = kStartScreen;
    }
    if (PlayerPrefs::HasKey(kStartCountKey)) {
        int stored = PlayerPrefs::GetInt(kStartCountKey, brojPokretanja);
        if (stored < 0) {
            engine::Log::Warning("Preference 'brojPokretanja' holds " + std::to_string(stored) +
                                 "; counting anew");
            // Falls back to the member's initial value, so a damaged count cannot go on below
            // zero.
            stored = brojPokretanja;
        }
        brojPokretanja = stored;
    }
    // The menu speaks its stored language, or the game's on a first visit, as if that
    // language's button had been pressed once.
    int stored = PlayerPrefs::GetInt(kLanguageIndexKey, 0);
    bool known = PlayerPrefs::HasKey(kLanguageIndexKey) && stored >= 1 && stored < kLanguageCount;
    // Calls ApplyLanguage and not Lokalizuj, so the scene opens without a click sound.
    ApplyLanguage(known ? stored : GameLanguageIndex());
    RaiseCounter(brojPokretanja);
    PlayerPrefs::SetInt(kStartCountKey, brojPokretanja);
    // Asks when the raised count is a multiple of 7, such as 7 or 14, until Ocenio has stored the
    // rated key.
    if (brojPokretanja % 7 == 0 && !PlayerPrefs::HasKey(kRatedKey))
        shared::AskKomunikacija(shared::Komunikacija::kRateTheGame, 0);
}

void StartScript::Update() {
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape))
        Back();
    std::string name = tap.Released();
    if (!name.empty())
        OnTap(name);
}

void StartScript::ShowStart(engine::GameObject* leaving) {
    Show(leaving, false);
    Show(SvePocetak, true);
    stanje = kStartScreen;
}

// Takes the screen as an argument so that a close button can name its own, while Back passes
// `stanje`.
void StartScript::BackFrom(int screen) {
    switch (screen) {
        case kStartScreen:
            engine::Application::Quit();
            break;
        case kStatisticsSize:
            ShowStart(Statistika);
            // A reset changes the store behind the boards' backs. Both reload here, or they would
            // go on from the old counts.
            SendIfHandled(Manager1, "UcitajStatistiku");
            SendIfHandled(Manager2, "UcitajStatistiku");
            break;
        case kThemesSize:
            ShowStart(Themes);
            break;
        case kRulesSize:
            ShowStart(PrviEkran);
            break;
        default:
            break;
    }
}

void StartScript::PlayClick() const {
    if (sound)
        sound->PlayOneShot(kClickSound);
}

// Compares object names set where the screens are built, so renaming a button there breaks its
// branch here. Any other name does nothing and makes no click.
void StartScript::OnTap(const std::string& name) {
    bool recognised = true;
    if (name == "Stats") {
        stanje = kStatisticsSize;
        PrikaziStatistiku();
        Show(SvePocetak, false);
    } else if (name == "More") {
        shared::AskKomunikacija(shared::Komunikacija::kMoreGames);
    } else if (name == "Share") {
        StartCoroutine(ShareBoard(), "PodeliTablu");
    } else if (name == "Themes") {
        stanje = kThemesSize;
        Show(Themes, true);
        Show(SvePocetak, false);
    } else if (name == "CloseStats") {
        BackFrom(kStatisticsSize);
    } else if (name == "CloseTeme") {
        BackFrom(kThemesSize);
    } else if (name == "DugmeReset1Play") {
        ResetujStatistiku1();
    } else if (name == "DugmeReset2Play") {
        ResetujStatistiku2();
    } else if (name == "Checkbox") {
        cekiran = !cekiran;
        Show(Check, cekiran);
    } else if (name == "OK") {
        // The choice is stored only on OK and only with the box ticked, so otherwise the rules
        // come up again at the next start.
        BackFrom(kRulesSize);
        if (cekiran)
            engine::PlayerPrefs::SetString(kRulesScreenKey, "a");
    } else {
        recognised = false;
    }
    if (recognised)
        PlayClick();
}

// The whole text must be a number: "12" passes, while "12a", "" and " 12" are logged and ignored
// without a click.
void StartScript::Lokalizuj(const std::string& p) {
    int index = 0;
    auto [end, ec] = std::from_chars(p.data(), p.data() + p.size(), index);
    if (ec != std::errc() || end != p.data() + p.size()) {
        engine::Log::Warning("Language button sent '" + p + "', which is not a language index; ignored");
        return;
    }
    ApplyLanguage(index);
    PlayClick();
}

void StartScript::ApplyLanguage(int index) {
    engine::PlayerPrefs::SetInt(kLanguageIndexKey, index);
    // Index 0 and anything from kLanguageCount up leave `pomocni` as it was, so the menu and
    // statistics labels keep their language.
    if (index >= 1 && index < kLanguageCount)
        pomocni = index;
    else
        engine::Log::Warning("Language index " + std::to_string(index) +
                             " has no menu texts; keeping the current ones");
    if (texts && pomocni > 0) {
        for (std::size_t i = 0; i < Tekstovi.size(); ++i)
            SetText(Tekstovi[i], texts->Text(pomocni, kMenuEntries[i]));
        for (std::size_t i = 0; i < TekstoviStats.size(); ++i)
            SetText(TekstoviStats[i], texts->Text(pomocni, kStatsEntries[i]));
    }
    if (!texts || index < 0 || index >= kLanguageCount)
        return;
    // `Dont` can have fewer entries than there are languages; the caption then keeps its old text.
    if (static_cast<std::size_t>(index) < texts->Dont.size())
        SetText(PrviEkranText[0], texts->Dont[index]);
    SetText(PrviEkranText[1], texts->HelpText[index]);
    // The rules read from the side their lines start on.
    if (PrviEkranText[1])
        PrviEkranText[1]->align =
            PrviEkranText[1]->rightToLeft ? engine::TextAlign::Right : engine::TextAlign::Left;
}

// The keys come in threes per row, totals first, in the order of `rows`. Row 2 with k 1 reads key
// 7, the O wins at medium.
void StartScript::PrikaziStatistiku() {
    std::array<Red*, 5> rows{&Total, &Easy, &Medium, &Hard, &Expert};
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int k = 0; k < 3; ++k)
            SetText((*rows[r])[k], std::to_string(ReadCounter(kOnePlayerKeys[3 * r + k])));
    for (int k = 0; k < 3; ++k)
        SetText(TwoPlayers[k], std::to_string(ReadCounter(kTwoPlayerKeys[k])));
    Show(Statistika, true);
}

// Sets the labels directly because the screen is open. The boards catch up when BackFrom closes
// it.
void StartScript::ResetujStatistiku1() {
    ClearCounters(kOnePlayerKeys);
    for (Red* red : {&Total, &Easy, &Medium, &Hard, &Expert})
        for (auto* label : *red)
            SetText(label, "0");
}

void StartScript::ResetujStatistiku2() {
    ClearCounters(kTwoPlayerKeys);
    for (auto* label : TwoPlayers)
        SetText(label, "0");
}

void StartScript::Ocenio(const std::string& /*unused*/) {
    // Start tests only whether this key exists, so storing it once ends the rating prompt for
    // good.
    engine::PlayerPrefs::SetString(kRatedKey, "1");
}

// Reached by message, so the chooser closes without the click that OnTap plays.
void StartScript::ZatvoriThemeMenu() {
    Show(Themes, false);
    Show(SvePocetak, true);
    stanje = kStartScreen;
}

// Each failure is logged and ends the routine early, so the host is called only once a picture has
// been taken.
engine::Routine StartScript::ShareBoard() {
    // The picture is taken after the next frame is drawn, without the button's press look.
    co_await engine::NextFrame();
    const std::string& folder = engine::Engine::Get().DataDir();
    if (folder.empty()) {
        engine::Log::Warning("Tic-tac-toe: no data folder to keep the board's picture in; nothing shared");
        co_return;
    }
    // A new numbered file each time: earlier pictures are never overwritten.
    std::string path = shared::NextNumberedFile(folder, kBoardPicturePrefix);
    if (!engine::Screen::CaptureScreenshot(path)) {
        engine::Log::Warning("Tic-tac-toe: the board's picture could not be taken; nothing shared");
        co_return;
    }
    engine::HostActivity::Call(kSaveImageMethod, {path});
}

}  // namespace tictactoe
