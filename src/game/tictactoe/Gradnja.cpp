/*
 * Builds scene objects in layers: Objekat creates a named object under a parent and places it,
 * Sprite and Natpis each call it and attach one component, and NapraviDugme combines the two into
 * a button. Positions are local, so moving a parent moves whatever was built under it. The
 * builders return pointers to the new object or component, so a caller can go on adjusting it.
 */
#include "game/tictactoe/Gradnja.h"

#include "engine/Canvas.h"
#include "engine/Physics.h"

namespace tictactoe::gradnja {

engine::GameObject* Objekat(engine::Scene& s, engine::GameObject* parent, const std::string& name,
                            engine::Vector3 pos) {
    engine::GameObject* o = s.CreateObject(name, parent);
    o->GetTransform().SetLocalPosition(pos);
    return o;
}

engine::SpriteRenderer* Sprite(engine::Scene& s, engine::GameObject* parent, const std::string& name,
                               engine::Vector3 pos, engine::Vector2 size, engine::Color color,
                               engine::SpriteShape shape, int order) {
    auto* sr = Objekat(s, parent, name, pos)->AddComponent<engine::SpriteRenderer>();
    sr->size = size;
    sr->color = color;
    sr->shape = shape;
    sr->sorting.sortingOrder = order;
    return sr;
}

engine::TextLabel* Natpis(engine::Scene& s, engine::GameObject* parent, const std::string& name,
                          engine::Vector3 pos, const std::string& text, float fontSize, engine::Color color,
                          int order) {
    auto* l = Objekat(s, parent, name, pos)->AddComponent<engine::TextLabel>();
    l->text = text;
    l->fontSize = fontSize;
    l->color = color;
    l->sorting.sortingOrder = order;
    return l;
}

// The caption is a child of the face and sorts one step above it: with the face at order 5 the
// text is at 6 and stays in front.
Dugme NapraviDugme(engine::Scene& s, engine::GameObject* parent, const std::string& name, engine::Vector3 pos,
                   engine::Vector2 size, engine::Color color, const std::string& text, float fontSize,
                   int order) {
    auto* lice = Sprite(s, parent, name, pos, size, color, engine::SpriteShape::RoundedRectangle, order);
    lice->cornerRadius = 0.35f;
    engine::GameObject* o = lice->GetGameObject();
    o->AddComponent<engine::BoxCollider>()->size = {size.x, size.y, 0.2f};
    // No click listener: the button only gives the face its pressed tint.
    o->AddComponent<engine::Button>()->size = size;
    auto* natpis = Natpis(s, o, name + "Text", {0, 0, 0}, text, fontSize, engine::Color::White(), order + 1);
    // Keeps 0.3 units of the face's width free of text: a face 3 wide wraps its caption at 2.7.
    natpis->maxWidth = size.x - 0.3f;
    natpis->bold = true;
    return {o, lice, natpis};
}

// Every call makes a separate material; sprites share one only when they are handed the same
// pointer.
std::shared_ptr<engine::Material> Materijal(const std::string& name) {
    auto m = std::make_shared<engine::Material>();
    m->name = name;
    return m;
}

}  // namespace tictactoe::gradnja
