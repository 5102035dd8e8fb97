// Small helpers the tic-tac-toe builders lay the scene out with: sprites,
// labels and tappable buttons (a rounded face, a collider for picking, a
// press tint and a caption).
#pragma once

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "engine/Scene.h"

namespace tictactoe::gradnja {

/// World layout of the portrait screen: y runs from -12.7 to 12.7.
constexpr float kVisinaSveta = 12.7f;

/// Text colours: dark for what is read, grey for captions.
inline const engine::Color kTamno = engine::Color::Hex(0x37474f);
inline const engine::Color kSivo = engine::Color::Hex(0x78909c);

// Sorting orders, back to front.
constexpr int kRedPozadine = 0, kRedTable = 1, kRedPolja = 2, kRedLinija = 3, kRedOznake = 4, kRedDugmeta = 5,
              kRedTeksta = 6, kRedPoruke = 10, kRedEkrana = 20;

engine::GameObject* Objekat(engine::Scene& s, engine::GameObject* parent, const std::string& name,
                            engine::Vector3 pos);
engine::SpriteRenderer* Sprite(engine::Scene& s, engine::GameObject* parent, const std::string& name,
                               engine::Vector3 pos, engine::Vector2 size, engine::Color color,
                               engine::SpriteShape shape, int order);
engine::TextLabel* Natpis(engine::Scene& s, engine::GameObject* parent, const std::string& name,
                          engine::Vector3 pos, const std::string& text, float fontSize, engine::Color color,
                          int order);

struct Dugme {
    engine::GameObject* objekat;
    engine::SpriteRenderer* lice;
    engine::TextLabel* natpis;
};
/// A rounded button picked by `name`; its caption wraps within the face.
Dugme NapraviDugme(engine::Scene& s, engine::GameObject* parent, const std::string& name, engine::Vector3 pos,
                   engine::Vector2 size, engine::Color color, const std::string& text, float fontSize,
                   int order = kRedDugmeta);

/// A material with a colour and no picture yet.
std::shared_ptr<engine::Material> Materijal(const std::string& name);

}  // namespace tictactoe::gradnja
