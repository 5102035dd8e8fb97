// The composer's share routines and its share-menu texts. A share hides the
// menu, captures the screen into the next free numbered file of the data
// folder, waits for the file and hands its full path to the Android side.
// A capture that never appears is given up after a few seconds: the menu
// comes back and nothing is handed over. "Save image" then says in a short
// message where the picture went (the place the Android side answers) or that
// it could not be saved.
#include <filesystem>
#include <system_error>

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/time/Time.h"
#include "game/composer/ComposerNames.h"
#include "game/composer/GlavnaSkripta.h"
#include "game/shared/NumberedFile.h"
#include "game/shared/PrefKeys.h"

namespace composer {

namespace {

using Texts = std::array<const char*, 6>;

// Share on Facebook, save image, wallpaper, contact photo, start over, close menu.
constexpr std::array<Texts, 10> kShareTexts = {{
    {"Share on Facebook", "Save image", "Set as wallpaper", "Set as contact photo", "Start over",
     "Close menu"},
    {"Partager sur Facebook", "Enregistrer l'image", "Définir comme papier peint",
     "Définir comme photo de contact", "Recommencer", "Fermer le menu"},
    {"Compartir en Facebook", "Salvar el imagen", "Establecer como fondo", "Establecer como contacto foto",
     "Empezar de nuevo", "Cerrar el menú"},
    {"Partes em Facebook", "Salvar imagem", "Definir como papel de parede", "Definir como contato foto",
     "Começar de novo", "Menu de perto"},
    {"Condividi su Facebook", "Salva immagine", "Impostata come sfondo", "Impostato come foto contatto",
     "Ricominciare", "Menu vicino"},
    {"Auf Facebook teilen", "Aufzusparen", "Als Hintergrundbild", "Gesetzt als \nAnsprechpartner photo",
     "Vorne beginnen", "Menü schließen"},
    {"Поделиться в Facebook", "Сохранить изображение", "Установить в качестве обоев",
     "Установить как фото контакта", "Начать заново", "Закрыть меню"},
    {"Dzielić na Facebooku", "Zapisać obraz", "Ustawić jako tapetę", "Ustawić jako zdjęcie kontaktu",
     "Zacząć od początku", "Zamknij menu"},
    {"Podeli na Facebook-u", "Sačuvaj fotografiju", "Podesi za pozadinu", "Podesi za fotografiju kontakta",
     "Počni ispočetka", "Zatvori Meni"},
    {" Κοινοποιήστε στο Facebook", "Αποθήκευστε τη εικονα", "Βαλτε ως φοντι", "Βαλτε ως φωτογραφία επαφής",
     "Ξεκινήστε από την αρχή", "Κλείστε μενού"},
}};

// "Picture saved in" and the place on the next line ({0}), and the failure, per share-menu language.
constexpr std::array<std::array<const char*, 2>, 10> kSaveMessages = {{
    {"Picture saved in\n{0}", "The picture could not be saved"},
    {"Image enregistrée dans\n{0}", "Impossible d'enregistrer l'image"},
    {"Imagen guardada en\n{0}", "No se pudo guardar la imagen"},
    {"Imagem salva em\n{0}", "Não foi possível salvar a imagem"},
    {"Immagine salvata in\n{0}", "Impossibile salvare l'immagine"},
    {"Bild gespeichert in\n{0}", "Das Bild konnte nicht gespeichert werden"},
    {"Изображение сохранено в\n{0}", "Не удалось сохранить изображение"},
    {"Obraz zapisany w\n{0}", "Nie udało się zapisać obrazu"},
    {"Slika je sačuvana u\n{0}", "Slika nije mogla da se sačuva"},
    {"Η εικόνα αποθηκεύτηκε στο\n{0}", "Η εικόνα δεν αποθηκεύτηκε"},
}};
// The place comes from outside the game: a long one is cut.
constexpr std::size_t kLongestPlace = 120;

std::string SaveMessageFor(const std::optional<std::string>& place) {
    int value = engine::PlayerPrefs::GetInt(shared::PrefKeys::kLanguageIndex, 0);
    const auto& texts = kSaveMessages[static_cast<std::size_t>(value >= 0 && value <= 9 ? value : 0)];
    if (!place || place->empty())
        return texts[1];
    std::string text = texts[0];
    std::string shown = place->size() > kLongestPlace ? place->substr(0, kLongestPlace) + "\u2026" : *place;
    return text.replace(text.find("{0}"), 3, shown);
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

void SetCameraSize(float size) {
    if (engine::Camera* cam = engine::Camera::Main())
        cam->orthographicSize = size;
}

}  // namespace

const std::array<const char*, 6>& GlavnaSkripta::TextsFor(int languageIndex) {
    return kShareTexts[static_cast<std::size_t>(languageIndex)];
}

engine::Routine GlavnaSkripta::Lokalizuj() {
    co_await engine::NextFrame{};
    int value = engine::PlayerPrefs::GetInt(shared::PrefKeys::kLanguageIndex, 0);
    if (value < 0 || value > 9) {
        engine::Log::Info("Share-menu language " + std::to_string(value) + " is not 0 to 9; texts stay");
        co_return;
    }
    const Texts& t = TextsFor(value);
    for (std::size_t i = 0; i < Tekstovi.size(); ++i)
        if (Tekstovi[i])
            Tekstovi[i]->text = t[i];
}

engine::Routine GlavnaSkripta::InterfejsOnOff(int onOff) {
    if (InterfejsMeni)
        InterfejsMeni->SetActive(onOff == 1);
    co_await engine::NextFrame{};
}

engine::Routine GlavnaSkripta::Slikaj(std::string path) {
    co_await engine::WaitForFixedUpdate{};
    captureFailed = !(capture ? capture(path, 2) : engine::Screen::CaptureScreenshot(path, 2));
}

engine::Routine GlavnaSkripta::ContactPhoto() {
    co_await Share("Contact", kContactMethod, false);
}
engine::Routine GlavnaSkripta::SaveImage() {
    co_await Share("Photo", kSaveToSD, false);
    // A message of its own, so that a second save starts the message's time again.
    StopCoroutine(saveMessageRoutine);
    saveMessageRoutine = StartCoroutine(ShowSaveMessage(SaveMessageFor(hostAnswer)), "ShowSaveMessage");
}

engine::Routine GlavnaSkripta::ShowSaveMessage(std::string text) {
    if (!SaveMessage || !SaveMessageText)
        co_return;
    SaveMessageText->text = std::move(text);
    SaveMessage->SetActive(true);
    co_await engine::WaitForSeconds(kSaveMessageSeconds);
    SaveMessage->SetActive(false);
}
engine::Routine GlavnaSkripta::Facebook() {
    co_await Share("Facebook", kFacebookMethod, false);
}
engine::Routine GlavnaSkripta::Wallpaper() {
    co_await Share("Wallpaper", kWallpaperMethod, true);
}

engine::Routine GlavnaSkripta::Share(std::string prefix, std::string method, bool wallpaper) {
    co_await InterfejsOnOff(0);
    if (wallpaper)
        SetCameraSize(kWallpaperCameraSize);
    const std::string path = shared::NextNumberedFile(engine::Application::DataPath(), prefix);
    captureFailed = false;
    hostAnswer.reset();
    co_await Slikaj(path);

    // Checked every second frame, as the picture is written after the frame is drawn.
    float waited = 0;
    bool appeared = !captureFailed && Exists(path);
    while (!appeared && !captureFailed && waited < kCaptureWaitSeconds) {
        co_await engine::NextFrame{};
        co_await engine::NextFrame{};
        waited += 2 * engine::Time::UnscaledDeltaTime();
        appeared = Exists(path);
    }
    if (wallpaper)
        SetCameraSize(kCameraSize);
    co_await InterfejsOnOff(1);
    if (!appeared) {
        // A failed capture has been logged by the screen already.
        if (!captureFailed)
            engine::Log::Warning("The picture " + path + " never appeared; nothing was shared");
        co_return;
    }
    hostAnswer = engine::HostActivity::Call(method, {path});
}

}  // namespace composer
