// The composer's part changers and shuffle: a number steps through a kind's
// pictures with wrapping, and the picture slides in on the set that is not
// showing the kind while the other set slides out.
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Resources.h"
#include "engine/time/Animation.h"
#include "game/composer/ComposerNames.h"
#include "game/composer/GlavnaSkripta.h"

namespace composer {

namespace {

// The slash belongs to each folder, as the picture number is appended directly: RUKA/ and 8 give
// RUKA/8.
constexpr char kArmsFolder[] = "RUKA/";
constexpr char kLegsFolder[] = "NOGE/";
constexpr char kCapeFolder[] = "PLAST/";
constexpr char kPelvisFolder[] = "TORZO/";
constexpr char kHeadFolder[] = "GLAVA/";

void SetPicture(engine::GameObject* slot, const std::string& path) {
    auto* sprite = slot ? slot->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!sprite)
        return;
    // A missing picture leaves the slot empty; the slide still plays.
    std::string texture = engine::Resources::ResolveTexture(path).empty() ? std::string() : path;
    sprite->OwnMaterial().mainTexture = texture;
    sprite->texture = texture;
}

void Play(engine::GameObject* slot, const char* clip) {
    if (!slot)
        return;
    if (auto* a = slot->GetComponent<engine::Animation>())
        a->Play(clip);
}

}  // namespace

// The value of pom names the set that receives the next picture: 1 the left set, otherwise the
// right. It must start opposite to the set showing the kind: arms begin at 1 because the right set
// shows them, the other kinds at 0.
void GlavnaSkripta::ChangeKind(int& pom, int& pictureNumber, int pictureCount, const char* folder,
                               std::initializer_list<int> slots, bool leftPanel) {
    // Numbers run from 1 to pictureCount and wrap: with 17 pictures, left from 1 gives 17 and
    // right from 17 gives 1. A starting 0 becomes the last picture on the left and 1 on the right.
    if (leftPanel)
        pictureNumber = pictureNumber <= 1 ? pictureCount : pictureNumber - 1;
    else
        pictureNumber = pictureNumber >= pictureCount ? 1 : pictureNumber + 1;
    // Both sets are chosen before pom flips; flipping first would put the new picture on the part
    // being shown.
    auto& arriving = pom == 1 ? DeloviLevo : DeloviDesno;
    auto& leaving = pom == 1 ? DeloviDesno : DeloviLevo;
    pom = pom == 1 ? 0 : 1;
    std::string path = folder + std::to_string(pictureNumber);
    for (int slot : slots)
        SetPicture(arriving[slot], path);
    // Only the first slot is animated, so the list must not be empty and its first entry must
    // carry the rest. For arms, slot 6 is a child of slot 0: it moves along, and the clip fades it
    // by its path.
    int first = *slots.begin();
    Play(leaving[first], leftPanel ? kGoLeftClip : kGoRightClip);
    Play(arriving[first], leftPanel ? kComeLeftClip : kComeRightClip);
}

void GlavnaSkripta::PromeniRukeLevo() {
    ChangeKind(pomRuke, brojacRuke, brojRuke, kArmsFolder, {0, 6}, true);
}
void GlavnaSkripta::PromeniNogeLevo() {
    ChangeKind(pomNoge, brojacNoge, brojNoge, kLegsFolder, {1}, true);
}
void GlavnaSkripta::PromeniPlashtLevo() {
    ChangeKind(pomPlasht, brojacPlasht, brojPlasht, kCapeFolder, {2}, true);
}
void GlavnaSkripta::PromeniKarlicuLevo() {
    ChangeKind(pomKarlica, brojacKarlica, brojKarlica, kPelvisFolder, {4}, true);
}
void GlavnaSkripta::PromeniGlavuLevo() {
    ChangeKind(pomGlava, brojacGlava, brojGlava, kHeadFolder, {5}, true);
}
void GlavnaSkripta::PromeniRukeDesno() {
    ChangeKind(pomRuke, brojacRuke, brojRuke, kArmsFolder, {0, 6}, false);
}
void GlavnaSkripta::PromeniNogeDesno() {
    ChangeKind(pomNoge, brojacNoge, brojNoge, kLegsFolder, {1}, false);
}
void GlavnaSkripta::PromeniPlashtDesno() {
    ChangeKind(pomPlasht, brojacPlasht, brojPlasht, kCapeFolder, {2}, false);
}
void GlavnaSkripta::PromeniKarlicuDesno() {
    ChangeKind(pomKarlica, brojacKarlica, brojKarlica, kPelvisFolder, {4}, false);
}
void GlavnaSkripta::PromeniGlavuDesno() {
    ChangeKind(pomGlava, brojacGlava, brojGlava, kHeadFolder, {5}, false);
}

// The changers step each drawn number once more, so the draw is not what appears: a head drawn as
// 1 of 20 shows 20, a cape drawn as 15 of 15 shows 1.
void GlavnaSkripta::RandomSve() {
    brojacGlava = engine::Random::Range(1, brojGlava + 1);
    brojacKarlica = engine::Random::Range(1, brojKarlica + 1);
    brojacNoge = engine::Random::Range(1, brojNoge + 1);
    brojacPlasht = engine::Random::Range(1, brojPlasht + 1);
    brojacRuke = engine::Random::Range(1, brojRuke + 1);
    // Calling the changers directly, not through ChangePart, keeps a shuffle at one counted action
    // and without five clicks.
    PromeniRukeLevo();
    PromeniPlashtDesno();
    PromeniGlavuLevo();
    PromeniNogeLevo();
    PromeniKarlicuDesno();
}

}  // namespace composer
