// The menu's layout on a portrait reference of 1080 x 1920: a sky behind, the
// title and the big Play button of the entry dialog, and the options dialog as
// a card with the four difficulties and the four operations. Everything that
// matters stays within 880 reference pixels of width, so that a canvas scaled
// by height still shows it whole up to the narrow-screen limit.
#include "game/menu/MainSceneBuilder.h"

#include <algorithm>
#include <array>

#include "common/SceneKit.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "game/menu/ClickableImage.h"
#include "game/menu/EntryDialog.h"
#include "game/menu/FixNarrowScreensCanvas.h"
#include "game/menu/LandscapeColumns.h"
#include "game/menu/LanguagePicker.h"
#include "game/menu/MainSceneNames.h"
#include "game/menu/MenuLook.h"
#include "game/menu/OptionsDialog.h"
#include "game/menu/OptionsDuelControls.h"
#include "game/menu/RegularButtonInstance.h"
#include "game/menu/SoundManager.h"
#include "game/shared/GameSettingsOwner.h"
#include "localization/LocalizeMainScene.h"

namespace menu {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Vector2;

namespace {

// The camera and the sky's CoverSize both take this value, so the picture goes on filling the view
// if it changes.
constexpr float kCameraSize = 9.6f;
const Color kGreen = Color::Hex(0x43a047);

// Entries of the game-text table for the menu's labels.
enum Entry {
    // The values are positions in the table and must match it. The operations use a run:
    // BuildOperations adds the row index to kEntryAddition, so 40, 41 and 42 belong to
    // subtraction, multiplication and division and must not be given to another label.
    kEntryEasy = 22,
    kEntryMedium = 23,
    kEntryHard = 24,
    kEntryPlay = 25,
    kEntryTutorial = 26,
    kEntryPrivacy = 27,
    kEntryMoreGames = 33,
    kEntryExpert = 35,
    kEntryBack = 36,
    kEntryDifficulty = 37,
    kEntryOperations = 38,
    kEntryAddition = 39,
    kEntryPrivacySettings = 43,
    kEntryMathDuel = 45,
    kEntrySoundOn = 46,
    kEntrySoundOff = 47,
};

using Texts = std::vector<localization::LocalizationPair>;

// Callers fill this by position, as in {face, text, fontSize}, so the order of the fields matters.
// Leaving out the last two gives white text at size 80.
struct ButtonStyle {
    Color face;
    Color text = Color::White();
    float fontSize = 80;
};

/// The menus' big rounded buttons: a soft shadow "Senka" and a centred caption "Tekst".
GameObject* MenuButton(Scene& s, GameObject* parent, const std::string& name, const std::string& caption,
                       Vector2 at, Vector2 size, const ButtonStyle& style, std::function<void()> onClick) {
    // One kit::TextButton call draws all three layers; the sorting orders in the look put the
    // shadow (1) under the face (2) and the caption (4) on top.
    kit::ButtonLook look;
    look.face = style.face;
    look.faceSorting = {0, kFace};
    look.cornerRadius = kCorner;
    look.text = style.text;
    look.fontSize = style.fontSize;
    look.textSorting = {0, kText};
    // Localize finds the caption by this name. If the two differ, the button object is listed for
    // translation instead of its text.
    look.captionName = "Tekst";
    look.captionOffset = {0, 4};
    look.captionMargin = 40;
    look.shadow = Color(0, 0, 0, 0.22f);
    look.shadowSorting = {0, kShadow};
    look.shadowName = "Senka";
    look.shadowOffset = {0, -12};
    // The click is left to Clickable below, which adds the button together with the menus' click
    // sound.
    look.button = false;
    GameObject* object = kit::TextButton(s, parent, name, {at.x, at.y}, size, caption, look).object;
    Clickable(object, size, std::move(onClick));
    return object;
}

/// Lists the caption of a button (or a label object) for the game texts.
void Localize(Texts& texts, GameObject* object, int entry) {
    // Buttons keep their text in a child named "Tekst", so that child is listed. A plain heading
    // such as "NaslovTezina" is a label without such a child, and then the object itself is
    // listed.
    GameObject* caption = object->FindDescendant("Tekst");
    texts.push_back({caption ? caption : object, entry});
}

void BuildBackdrop(Scene& s) {
    kit::MainCamera(s, kCameraSize, Color::Hex(0x6ec6f5));
    // The sky covers the window whatever its shape, keeping its own proportions.
    auto* sky = kit::Picture(s, nullptr, "Pozadina", "pictures/background_sky", {0, 0, 5},
                             kit::CoverSize(kCameraSize), {-10, 0});
    sky->cornerRadius = kCorner;
}

GameObject* BuildCanvas(Scene& s) {
    auto* canvas = kit::ScreenCanvas(s, names::kCanvas, 1)->GetGameObject();
    canvas->AddComponent<FixNarrowScreensCanvas>();
    return canvas;
}

void BuildTitle(Scene& s, GameObject* parent) {
    // The title's words and the signs below are fixed: this builder takes no Texts list, so none
    // of them is entered for translation.
    auto* face =
        kit::Label(s, parent, "NaslovFaceOff", "Face-Off", {0, 700}, 180, Color::White(), {0, kText});
    face->outlineColor = Color::Hex(0x1a3c6e);
    auto* math = kit::Label(s, parent, "NaslovMath", "MATH", {0, 530}, 170, Color::Hex(0xffd54f), {0, kText});
    math->outlineColor = Color::Hex(0x1a3c6e);
    const std::array<const char*, 4> signs = {"+", "\u2212", "\u00d7", "\u00f7"};
    const std::array<unsigned, 4> colors = {0xef5350, 0x66bb6a, 0xffa726, 0xab47bc};
    for (int i = 0; i < 4; ++i) {
        // The centres fall at x = -270, -90, 90 and 270, a row centred on zero, and bubbles 140
        // wide leave gaps of 40. Their lower edge is at y = 290, which has to stay above the
        // landscape split at 260.
        Vector2 at{-270.0f + 180.0f * static_cast<float>(i), 360};
        auto* bubble =
            kit::Shape(s, parent, std::string("Znak") + std::to_string(i), {at.x, at.y},
                       engine::SpriteShape::Circle, {140, 140}, Color::Hex(colors[i]), {0, kFace}, kCorner)
                ->GetGameObject();
        // As a child the shadow moves with its bubble; its lower sorting order is what puts it
        // behind.
        kit::Shape(s, bubble, "Senka", {0, -10}, engine::SpriteShape::Circle, {140, 140},
                   Color(0, 0, 0, 0.18f), {0, kShadow}, kCorner)
            ->GetGameObject();
        kit::Label(s, bubble, "Tekst", signs[i], {0, 6}, 110, Color::White(), {0, kText});
    }
}

GameObject* SoundToggle(Scene& s, GameObject* parent, const char* name, const char* icon, const char* caption,
                        Color face, std::function<void()> onClick) {
    // Both toggles are built at the same spot, y = -565, one for each state of the sound, so the
    // dialog has to show one and hide the other.
    Vector2 size{520, 150};
    auto* toggle = kit::Shape(s, parent, name, {0, -565}, engine::SpriteShape::RoundedRectangle, size, face,
                              {0, kFace}, kCorner)
                       ->GetGameObject();
    kit::Shape(s, toggle, "Senka", {0, -10}, engine::SpriteShape::RoundedRectangle, size,
               Color(0, 0, 0, 0.22f), {0, kShadow}, kCorner)
        ->GetGameObject();
    kit::Shape(s, toggle, "Krug", {-185, 0}, engine::SpriteShape::Circle, {124, 124}, Color::White(),
               {0, kDecal}, kCorner)
        ->GetGameObject();
    kit::Picture(s, toggle, "Ikonica", icon, {-185, 0}, {104, 104}, {0, kIcon})->GetGameObject();
    // Centred at x = 60 and at most 330 wide, the caption spans -105 to 225. That keeps it clear
    // of the white circle, which ends at -123, and inside the toggle's right edge at 260.
    kit::Label(s, toggle, "Tekst", caption, {60, 4}, 68, Color::White(), {0, kText})->maxWidth = 330;
    // Clickable gets no action here and supplies just the press look and the click sound. The
    // action goes into ClickableImage's event list instead; it belongs in one of the two places,
    // not both.
    Clickable(toggle, size, nullptr);
    toggle->AddComponent<ClickableImage>()->customEventOnImageClick.push_back(std::move(onClick));
    return toggle;
}

EntryDialog* BuildEntryDialog(Scene& s, GameObject* canvas, Texts& texts) {
    auto* object = s.CreateObject(names::kEntryDialog, canvas);
    // The component is made before the buttons because their lambdas capture a bare pointer to it.
    // The buttons are children of the dialog's own object, which ties them to the dialog they
    // call.
    auto* dialog = object->AddComponent<EntryDialog>();
    BuildTitle(s, object);

    // Play spans y = -10 to 230, and the column runs down from there to the privacy policy, whose
    // lower edge at -940 stays within the reference's half height of 960. Moving one button means
    // checking the gaps to its neighbours.
    auto* play = MenuButton(s, object, names::kPlayButton, "Play", {0, 110}, {760, 240},
                            {kGreen, Color::White(), 130}, [dialog] { dialog->PlayButtonClicked(); });
    auto* tutorial =
        MenuButton(s, object, names::kTutorialButton, "Tutorial", {0, -140}, {760, 170},
                   {Color::Hex(0xfb8c00), Color::White(), 80}, [dialog] { dialog->TutorialButtonClicked(); });
    auto* more = MenuButton(s, object, names::kMoreGamesButton, "More games", {0, -350}, {760, 170},
                            {Color::Hex(0x1e88e5), Color::White(), 80},
                            [dialog] { dialog->MoreGamesButtonClicked(); });
    // Each toggle shows the present state and its click leads to the other one, so the "Sound on"
    // look calls DisableSoundClicked.
    dialog->soundOnObject = SoundToggle(s, object, names::kSoundOnButton, "pictures/sound_on", "Sound on",
                                        kGreen, [dialog] { dialog->DisableSoundClicked(); });
    dialog->soundOffObject = SoundToggle(s, object, names::kSoundOffButton, "pictures/sound_off", "Sound off",
                                         Color::Hex(0x78909c), [dialog] { dialog->EnableSoundClicked(); });
    dialog->consentBtn =
        MenuButton(s, object, names::kConsentButton, "Privacy settings", {0, -738}, {700, 130},
                   {Color::Hex(0x7e57c2), Color::White(), 50}, [dialog] { dialog->ConsentBttnClicked(); });
    auto* privacy = MenuButton(s, object, names::kPrivacyButton, "Privacy policy", {0, -890}, {480, 100},
                               {Color(1, 1, 1, 0.85f), Color::Hex(0x1a3c6e), 52},
                               [dialog] { dialog->PrivacyButtonClicked(); });
    Localize(texts, play, kEntryPlay);
    Localize(texts, tutorial, kEntryTutorial);
    Localize(texts, more, kEntryMoreGames);
    Localize(texts, dialog->soundOnObject, kEntrySoundOn);
    Localize(texts, dialog->soundOffObject, kEntrySoundOff);
    Localize(texts, dialog->consentBtn, kEntryPrivacySettings);
    Localize(texts, privacy, kEntryPrivacy);
    return dialog;
}

struct DifficultyLook {
    const char* caption;
    unsigned color;
    int entry;
};
// The position in this array is the difficulty value: BuildDifficulties hands the index to
// SetDifficulty, which casts it to shared::Difficulty, and the same index picks the object names.
// Reordering the rows would pair a caption with the wrong level.
const std::array<DifficultyLook, 4> kDifficulties = {{{"Easy", 0x43a047, kEntryEasy},
                                                      {"Medium", 0x1e88e5, kEntryMedium},
                                                      {"Hard", 0xfb8c00, kEntryHard},
                                                      {"Expert", 0xe53935, kEntryExpert}}};

void BuildDifficulties(Scene& s, GameObject* panel, OptionsDialog* dialog, Texts& texts) {
    Localize(
        texts,
        kit::Label(s, panel, "NaslovTezina", "Difficulty", {0, 584}, 56, kInk, {0, kText})->GetGameObject(),
        kEntryDifficulty);
    Vector2 size{390, 122};
    for (int i = 0; i < 4; ++i) {
        // Two by two: 0 and 1 in the upper row, 2 and 3 in the lower, with even values on the
        // left. Level 2 lands at (-205, 356). With buttons of 390 x 122 the columns are 20 apart
        // and the rows 14.
        Vector2 at{i % 2 == 0 ? -205.0f : 205.0f, i < 2 ? 492.0f : 356.0f};
        // Both looks share this action. The index is captured by value because the loop is long
        // over when a click comes; tapping the selected level just sets it again.
        auto pick = [dialog, i] { dialog->SetDifficulty(i); };
        auto& look = kDifficulties[static_cast<std::size_t>(i)];

        // Selected: the level's colour, a white rim and a star.
        auto* on = kit::Shape(s, panel, names::kDifficultySelected[i], {at.x, at.y},
                              engine::SpriteShape::RoundedRectangle, size, Color::Hex(look.color), {0, kFace},
                              kCorner)
                       ->GetGameObject();
        // The rim is a larger shape drawn behind the face, so 8 units of it show on each side.
        // That still fits in the gap of 14 between the rows.
        kit::Shape(s, on, "Okvir", {0, 0}, engine::SpriteShape::RoundedRectangle, {size.x + 16, size.y + 16},
                   Color::Hex(0xffd54f), {0, kShadow}, kCorner)
            ->GetGameObject();
        kit::Picture(s, on, "Zvezda", "pictures/star", {-140, 0}, {76, 76}, {0, kIcon})->GetGameObject();
        kit::Label(s, on, "Tekst", look.caption, {30, 4}, 64, Color::White(), {0, kText})->maxWidth = 290;
        Clickable(on, size, pick);

        // Not selected: pale and quiet.
        auto* off =
            kit::Shape(s, panel, names::kDifficultyUnselected[i], {at.x, at.y},
                       engine::SpriteShape::RoundedRectangle, size, Color::Hex(0xe3e8ee), {0, kFace}, kCorner)
                ->GetGameObject();
        kit::Label(s, off, "Tekst", look.caption, {0, 4}, 60, Color::Hex(0x78909c), {0, kText}, false)
            ->maxWidth = 350;
        Clickable(off, size, pick);

        // Each look has a caption of its own, so both are listed; otherwise a button would change
        // language as it is selected or deselected.
        Localize(texts, on, look.entry);
        Localize(texts, off, look.entry);
        // The two lists grow in step, so element i of each is level i. OptionsDialog::SetDialog
        // relies on that when it shows one look and hides the other.
        dialog->diffEnabledList.push_back(on);
        dialog->diffDisabledList.push_back(off);
    }
}

void BuildOperations(Scene& s, GameObject* panel, OptionsDialog* dialog, Texts& texts) {
    Localize(texts,
             kit::Label(s, panel, "NaslovOperacije", "Operations", {0, 238}, 56, kInk, {0, kText})
                 ->GetGameObject(),
             kEntryOperations);
    // Signs, captions, toggles, object names, text entries and checkMarkObjects all share one
    // order: addition, subtraction, multiplication, division. A change to one has to be made in
    // the others.
    const std::array<const char*, 4> signs = {"+", "\u2212", "\u00d7", "\u00f7"};
    const std::array<const char*, 4> captions = {"Addition", "Subtraction", "Multiplication", "Division"};
    const std::array<std::function<void()>, 4> toggles = {
        [dialog] { dialog->ToggleAddition(); }, [dialog] { dialog->ToggleSubtraction(); },
        [dialog] { dialog->ToggleMultiplication(); }, [dialog] { dialog->ToggleDivision(); }};
    Vector2 size{780, 98};
    for (std::size_t i = 0; i < 4; ++i) {
        // The rows are centred at y = 150, 42, -66 and -174; a height of 98 in steps of 108 leaves
        // gaps of 10. The last row ends at -223, just above the -230 where the card is split in
        // landscape.
        Vector2 at{0, 150.0f - 108.0f * static_cast<float>(i)};
        auto* row =
            kit::Shape(s, panel, names::kOperationButtons[i], {at.x, at.y},
                       engine::SpriteShape::RoundedRectangle, size, Color::Hex(0xeef2f6), {0, kFace}, kCorner)
                ->GetGameObject();
        kit::Shape(s, row, "KutijaOkvir", {-320, 0}, engine::SpriteShape::RoundedRectangle, {80, 80},
                   Color::Hex(0x90a4ae), {0, kDecal}, kCorner)
            ->GetGameObject();
        // Drawn over the frame of 80, this square of 66 leaves a border of 7 on each side.
        kit::Shape(s, row, "Kutija", {-320, 0}, engine::SpriteShape::RoundedRectangle, {66, 66},
                   Color::White(), {0, kText}, kCorner)
            ->GetGameObject();
        kit::Label(s, row, "Znak", signs[i], {-200, 6}, 72, Color::Hex(0x1a3c6e), {0, kText});
        auto* label = kit::Label(s, row, "Tekst", captions[i], {-140, 4}, 56, kInk, {0, kText});
        label->align = engine::TextAlign::Left;
        // For multiplication, i = 2, this gives 39 + 2 = 41.
        Localize(texts, label->GetGameObject(), kEntryAddition + static_cast<int>(i));
        Clickable(row, size, toggles[i]);

        // Checked: the row turns green and the box gets a big tick.
        auto* mark = kit::Shape(s, row, names::kCheckMarks[i], {}, engine::SpriteShape::RoundedRectangle,
                                size, Color::Hex(0x81c784, 0.55f), {0, kDecal - 1}, kCorner)
                         ->GetGameObject();
        // The green tint has order 2, below the box's frame (3) and the box (4), so the box stays
        // white, and the tick at 5 lies on top. Both belong to the mark, so showing or hiding that
        // one object switches them together.
        kit::Picture(s, mark, "Strelica", "pictures/check", {-314, 8}, {100, 100}, {0, kIcon})
            ->GetGameObject();
        dialog->checkMarkObjects[i] = mark;
    }
}

OptionsDialog* BuildOptionsDialog(Scene& s, GameObject* canvas, Texts& texts) {
    auto* object = s.CreateObject(names::kOptionsDialog, canvas);
    auto* dialog = object->AddComponent<OptionsDialog>();
    // Through this pointer the dialog edits the shared settings record in place. It and the duel
    // options have to be set before OptionsDialog::Start, which draws the card from them.
    dialog->gameSettings = &shared::SharedGameSettings();
    dialog->duelOptions = shared::DuelOptions::Load();

    auto* panel = kit::Shape(s, object, "Panel", {0, 0}, engine::SpriteShape::RoundedRectangle, {880, 1560},
                             Color(1, 1, 1, 0.96f), {0, kPanel}, kCorner)
                      ->GetGameObject();
    auto* shadow = kit::Shape(s, object, "PanelSenka", {0, -16}, engine::SpriteShape::RoundedRectangle,
                              {880, 1560}, Color(0, 0, 0, 0.2f), {0, kPanel - 1}, kCorner)
                       ->GetGameObject();
    // A card, not a pill: corners in proportion to the buttons'.
    panel->GetComponent<engine::SpriteRenderer>()->cornerRadius = 0.06f;
    shadow->GetComponent<engine::SpriteRenderer>()->cornerRadius = 0.06f;
    auto* title = kit::Label(s, panel, "Naslov", "Math Duel", {0, 704}, 92, Color::Hex(0x1a3c6e), {0, kText});
    // Leaves 30 units free on each side of the 880-wide card, however long the translated title
    // is.
    title->maxWidth = 820;
    Localize(texts, title->GetGameObject(), kEntryMathDuel);
    BuildDifficulties(s, panel, dialog, texts);
    BuildOperations(s, panel, dialog, texts);
    BuildDuelControls(s, panel, dialog, texts);

    // Back spans x = -410 to -80 and Play -60 to 410: a gap of 20 between them and 30 to each edge
    // of the card.
    auto* back =
        MenuButton(s, panel, names::kBackButton, "Back", {-245, -672}, {330, 140},
                   {Color::Hex(0x78909c), Color::White(), 70}, [dialog] { dialog->BackButtonClicked(); });
    auto* play = MenuButton(s, panel, names::kOptionsPlayButton, "Play", {175, -672}, {470, 160},
                            {kGreen, Color::White(), 100}, [dialog] { dialog->PlayButtonClicked(); });
    Localize(texts, back, kEntryBack);
    Localize(texts, play, kEntryPlay);
    return dialog;
}

// On a landscape screen the entry dialog shows its title on the left and its
// buttons on the right; the options card shows the difficulties and the
// operations on the left, and who plays, the points to win, Back and Play on
// the right.
void SideBySideInLandscape(GameObject* canvas, EntryDialog* entry, OptionsDialog* options) {
    auto* canvasComponent = canvas->GetComponent<engine::Canvas>();
    auto* entryColumns = entry->GetGameObject()->AddComponent<LandscapeColumns>();
    entryColumns->canvas = canvasComponent;
    entryColumns->parts = entry->GetGameObject();
    entryColumns->grown = {entry->GetGameObject()};
    // Falls in the free band between the sign bubbles, which end at 290, and the Play button,
    // whose top is at 230, so no part straddles the split.
    entryColumns->split = 260;
    entryColumns->left = {790, 290};
    entryColumns->right = {235, -945};

    // These names must match the ones given in BuildOptionsDialog.
    GameObject* panel = options->GetGameObject()->FindDescendant("Panel");
    GameObject* shadow = options->GetGameObject()->FindDescendant("PanelSenka");
    // Without both shapes the options card gets no columns and keeps its portrait layout; the
    // entry dialog's columns are already in place by now.
    if (!panel || !shadow)
        return;
    auto* optionColumns = options->GetGameObject()->AddComponent<LandscapeColumns>();
    optionColumns->canvas = canvasComponent;
    optionColumns->parts = panel;
    // The shadow is a sibling of the panel, not its child, so it has to be listed too to keep the
    // card's size.
    optionColumns->grown = {panel, shadow};
    optionColumns->cards = {panel->GetComponent<engine::SpriteRenderer>(),
                            shadow->GetComponent<engine::SpriteRenderer>()};
    optionColumns->split = -230;
    optionColumns->left = {745, -225};
    optionColumns->right = {-245, -755};
    // The language button stands above the card.
    optionColumns->reservedTop = 220;
}

}  // namespace

void BuildMainScene(Scene& s) {
    // Empty hooks: the entry dialog is given no consent functions to call.
    BuildMainScene(s, ConsentHooks{});
}

void BuildMainScene(Scene& s, const ConsentHooks& consent) {
    BuildBackdrop(s);
    CreateSoundManager(s);
    GameObject* canvas = BuildCanvas(s);
    Texts texts;
    EntryDialog* entry = BuildEntryDialog(s, canvas, texts);
    OptionsDialog* options = BuildOptionsDialog(s, canvas, texts);
    auto* localize = canvas->AddComponent<localization::LocalizeMainScene>();
    // Both dialogs must be built by now, since the move hands the list over and a caption added to
    // texts afterwards would not reach the component.
    localize->localizationTexts = std::move(texts);
    // Above the options card, where a family choosing the duel's settings finds it.
    auto* picker =
        BuildLanguagePicker(s, options->GetGameObject(), options->GetGameObject(), {0, 850, 0}, 1, Clickable);
    // The argument is ignored and LocalizeAll takes none, so the chosen language must already be
    // in force when the picker calls this.
    picker->onChosen = [localize](const std::string&) { localize->LocalizeAll(); };
    picker->menuBehind = options;
    // Each dialog is given the other's object, here and in options->entryDialog below, because
    // leaving one means showing the other.
    entry->optionsDialog = options->GetGameObject();
    entry->isFormAvailable = consent.isFormAvailable;
    entry->revokeConsentSettingsRequired = consent.revokeConsentSettingsRequired;
    entry->loadConsentFormFromSettings = consent.loadConsentFormFromSettings;
    options->entryDialog = entry->GetGameObject();
    SideBySideInLandscape(canvas, entry, options);
    // The scene opens on the entry dialog alone. The options are switched off last, once their
    // parts have been found and wired.
    options->GetGameObject()->SetActive(false);
}

}  // namespace menu
