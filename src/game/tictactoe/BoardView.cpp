/*
 * Puts a game's state on the scene objects and holds no game state of its own. Cells are painted
 * by swapping materials, and the result panel, win lines and totals are shown or hidden on
 * request. Most scene references may be null and are then skipped. ShowMessage and HideMessage
 * form a pair, because the first stops taps on the cells and the second lets them through again.
 */
#include "game/tictactoe/BoardView.h"

#include "engine/scene/Physics.h"

#include "game/tictactoe/TicTacToeNames.h"
#include "localization/TextFixing.h"

namespace tictactoe {
namespace {

void SetMaterial(engine::GameObject* o, const std::shared_ptr<engine::Material>& m) {
    if (!o)
        return;
    if (auto sr = o->GetComponent<engine::SpriteRenderer>())
        sr->sharedMaterial = m;
}

// Room for the winner's icon in front of a win message.
const std::string kIconRoom = "          ";

}  // namespace

void BoardView::PromeniPolja(const Board& board) const {
    // Empty cells are not repainted, so a new game needs Clear to remove the old marks.
    for (int i = 0; i < 9; ++i) {
        if (board.Stanje[i] == kMarkX)
            SetMaterial(Polja[i], Iks);
        if (board.Stanje[i] == kMarkO)
            SetMaterial(Polja[i], Oks);
    }
}

void BoardView::Clear() const {
    for (auto* p : Polja)
        SetMaterial(p, PraznoPolje);
    for (auto* l : Linije)
        if (l)
            l->SetActive(false);
}

void BoardView::ShowLine(int line) const {
    // The range test lets callers pass the -1 of a search that found no winning line.
    if (line >= 0 && line < 8 && Linije[line])
        Linije[line]->SetActive(true);
}

void BoardView::ShowResults(int x, int o, int draws) const {
    int values[3] = {x, o, draws};
    for (int i = 0; i < 3; ++i)
        if (Rezultati[i])
            Rezultati[i]->text = std::to_string(values[i]);
}

void BoardView::ShowMessage(int result) const {
    int language = MessageLanguage();
    if (PorukaText) {
        if (result == kDraw) {
            PorukaText->text =
                localization::ShapedIfArabic(texts ? texts->Neresheno[language] : std::string());
            PorukaText->align = engine::TextAlign::Center;
        } else {
            // The leading spaces leave room for the icon, which needs the text aligned left; a
            // draw has no icon and is centred. Without texts the message is empty but the panel
            // still opens.
            PorukaText->text =
                kIconRoom + localization::ShapedIfArabic(texts ? texts->JePobedio[language] : std::string());
            PorukaText->align = engine::TextAlign::Left;
        }
    }
    if (TeksturaPoruka)
        TeksturaPoruka->sharedMaterial = result == kXWins ? Iks : (result == kOWins ? Oks : PraznoPolje);
    if (Poruka)
        Poruka->SetActive(true);
    CellsTakeTaps(false);
}

void BoardView::HideMessage() const {
    if (Poruka)
        Poruka->SetActive(false);
    CellsTakeTaps(true);
}

void BoardView::CellsTakeTaps(bool on) const {
    // The result panel lies over the board: a tap on it is no move on a cell beneath.
    for (engine::GameObject* cell : Polja)
        if (cell)
            if (auto* collider = cell->GetComponent<engine::BoxCollider>())
                collider->SetEnabled(on);
}

void BoardView::PlaySound(const char* clip) const {
    if (sound)
        sound->PlayOneShot(clip);
}

}  // namespace tictactoe
