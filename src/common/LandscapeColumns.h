// Lays a portrait menu column out as two columns side by side when the screen
// is wider than tall, where a single column would leave most of the width
// empty and its buttons small. The builder lays the menu out once, for
// portrait; the parts above a dividing height go to the left column, the
// others to the right one, each centred on the screen's height, and the whole
// grows to use the room (a card behind them widens to hold both). On a
// portrait screen everything stands where the builder put it. It follows the
// window when it is turned or resized.
#pragma once

#include <vector>

#include "common/SceneKit.h"
#include "engine/render/Canvas.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace kit {

class LandscapeColumns : public engine::Component {
public:
    /// Top and bottom of a column's parts in the portrait layout, in reference units.
    struct Span {
        float top = 0, bottom = 0;
        float Height() const { return top - bottom; }
        float Middle() const { return (top + bottom) * 0.5f; }
    };

    /// The canvas whose visible area the layout uses; none: the main camera's world.
    engine::Canvas* canvas = nullptr;
    /// The object whose children are the column's parts.
    engine::GameObject* parts = nullptr;
    /// Parts standing above this height go to the left column.
    float split = 0;
    Span left, right;
    /// Width of one column, and the room between the two.
    float columnWidth = 880;
    float gap = 80;
    /// Room kept above and below the columns on the card.
    float padding = 60;
    /// Cards behind the columns, widened to hold both; a card among the parts stays in place.
    std::vector<engine::SpriteRenderer*> cards;
    /// Parts that stay where the builder put them (a background as large as any screen).
    std::vector<engine::GameObject*> unmoved;
    /// Objects that grow with the columns (the parts' holder, a card's shadow).
    std::vector<engine::GameObject*> grown;
    /// Texts of the right column that read larger side by side (a short column of small texts
    /// beside a tall one), and how much larger; the right column's parts spread apart by as much
    /// about its middle, so they keep clear of each other. Each text keeps its wrap width.
    std::vector<engine::TextLabel*> rightTexts;
    float rightGrowth = 1;
    /// How much larger than in portrait the columns may grow.
    float maxScale = 1.5f;
    /// Reference units kept free at the top of the screen for something above the columns.
    float reservedTop = 0;
    /// Kept free at every edge of the screen.
    float margin = 40;

    void Start() override {
        Remember();
        Apply();
    }
    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }
    /// Lays the columns out for the screen as it is now.
    void Apply();
    /// Whether the screen is wider than tall, so the parts stand in two columns.
    bool SideBySide() const;

private:
    /// What the layout may use of the screen, in the parts' units.
    Area Visible() const;

    struct Portrait {
        engine::GameObject* object;
        engine::Vector3 position;
        engine::Vector3 scale;
    };
    void Remember();
    void Restore();
    std::vector<Portrait> partPositions;
    std::vector<Portrait> grownPositions;
    std::vector<engine::Vector2> cardSizes;
    std::vector<float> rightTextSizes;
    bool remembered = false;
    int shownSideBySide = -1;
};

}  // namespace kit
