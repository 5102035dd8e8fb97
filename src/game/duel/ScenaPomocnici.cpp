/*
 * Small helpers that assemble scene objects, animation clips and colour shades. Objekat creates a
 * named object under a parent; Oblik, Tekst and Sudar add a component to an object that already
 * exists, and TekstDete, Senka and Zvuk do both steps at once. The clip helpers only return a
 * value, which the caller still has to attach.
 */
#include "game/duel/ScenaPomocnici.h"

#include "engine/Physics.h"

namespace duel::scena {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

GameObject* Objekat(engine::Scene& s, const std::string& ime, GameObject* roditelj, Vector3 pozicija) {
    GameObject* o = s.CreateObject(ime, roditelj);
    o->GetTransform().SetLocalPosition(pozicija);
    return o;
}

engine::SpriteRenderer* Oblik(GameObject* o, engine::SpriteShape oblik, Vector2 velicina, Color boja,
                              int sloj, int red) {
    auto* sr = o->AddComponent<engine::SpriteRenderer>();
    sr->shape = oblik;
    sr->size = velicina;
    sr->color = boja;
    sr->sorting = {sloj, red};
    return sr;
}

engine::TextLabel* Tekst(GameObject* o, const std::string& tekst, float visina, Color boja, int sloj,
                         int red) {
    auto* t = o->AddComponent<engine::TextLabel>();
    t->text = tekst;
    t->fontSize = visina;
    t->color = boja;
    t->bold = true;
    t->sorting = {sloj, red};
    return t;
}

engine::TextLabel* TekstDete(engine::Scene& s, GameObject* roditelj, const std::string& ime,
                             const std::string& tekst, float visina, Color boja, int sloj, Vector3 pozicija) {
    return Tekst(Objekat(s, ime, roditelj, pozicija), tekst, visina, boja, sloj, 10);
}

// The parent must exist, because its name and transform are used. The shadow sits slightly lower
// as a child, so it moves with the parent, and its order of -1 is below that of shapes given 0 or
// more.
void Senka(engine::Scene& s, GameObject* roditelj, engine::SpriteShape oblik, Vector2 velicina, Color boja,
           int sloj) {
    GameObject* senka = Objekat(s, roditelj->Name() + "Senka", roditelj, {0, -0.14f, 0.01f});
    Oblik(senka, oblik, velicina, boja, sloj, -1)->cornerRadius = 0.25f;
}

void Sudar(GameObject* o, Vector2 velicina) {
    o->AddComponent<engine::BoxCollider>()->size = {velicina.x, velicina.y, 0.2f};
}

engine::AudioSource* Zvuk(engine::Scene& s, GameObject* roditelj, const std::string& ime,
                          const std::string& klip) {
    auto* a = Objekat(s, ime, roditelj)->AddComponent<engine::AudioSource>();
    a->clip = klip;
    return a;
}

// Scale runs from od past full size to 1.12 at 60 percent of the time, then settles at 1. A clip
// of 0.5 seconds peaks at 0.3. Both axes share the keys, which keeps the proportions.
engine::AnimationClip Iskakanje(const std::string& ime, float od, float trajanje) {
    engine::AnimationClip c;
    c.name = ime;
    c.length = trajanje;
    c.wrapMode = engine::WrapMode::Once;
    std::vector<engine::Keyframe> k = {{0, od}, {trajanje * 0.6f, 1.12f}, {trajanje, 1.0f}};
    c.Curve(engine::AnimProperty::ScaleX, k).Curve(engine::AnimProperty::ScaleY, k);
    return c;
}

engine::AnimationClip KlizanjeX(const std::string& ime, float od, float ka, float trajanje) {
    engine::AnimationClip c;
    c.name = ime;
    c.length = trajanje;
    c.wrapMode = engine::WrapMode::Once;
    c.Curve(engine::AnimProperty::PosX, {{0, od}, {trajanje, ka}});
    return c;
}

// The factor scales the colour channels but not alpha: 0.5 halves the brightness, and 1 keeps the
// colour.
Color Nijansa(unsigned rgb, float f, float alpha) {
    Color c = Color::Hex(rgb, alpha);
    return {c.r * f, c.g * f, c.b * f, alpha};
}

}  // namespace duel::scena
