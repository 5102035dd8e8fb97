/*
 * Records the portrait layout once and computes each landscape layout from that record, not from
 * the current positions, so repeated calls do not drift. Start records before it applies; until
 * then Apply does nothing. Turning back to portrait writes the recorded values back.
 */
#include "common/LandscapeColumns.h"

#include <algorithm>

#include "engine/render/Camera.h"

namespace kit {

Area LandscapeColumns::Visible() const {
    if (canvas)
        return VisibleArea(*canvas);
    if (const engine::Camera* camera = engine::Camera::Main())
        return VisibleArea(*camera);
    return {};
}

bool LandscapeColumns::SideBySide() const {
    engine::Vector2 size = Visible().Size();
    return size.x > size.y;
}

void LandscapeColumns::Remember() {
    if (remembered || !parts)
        return;
    remembered = true;
    // Only children present at this first call are recorded; they must outlive the use of their
    // records.
    for (const auto& child : parts->Children()) {
        auto* renderer = child->GetComponent<engine::SpriteRenderer>();
        if (renderer && std::find(cards.begin(), cards.end(), renderer) != cards.end())
            continue;
        if (std::find(unmoved.begin(), unmoved.end(), child.get()) != unmoved.end())
            continue;
        partPositions.push_back({child.get(), child->GetTransform().LocalPosition(), {}});
    }
    for (engine::GameObject* o : grown)
        if (o)
            grownPositions.push_back({o, o->GetTransform().LocalPosition(), o->GetTransform().LocalScale()});
    // Null entries get a value too, so that cardSizes[i] keeps matching cards[i]. The same holds
    // for the texts below, so neither list may change afterwards.
    for (engine::SpriteRenderer* card : cards)
        cardSizes.push_back(card ? card->size : engine::Vector2{});
    for (engine::TextLabel* text : rightTexts)
        rightTextSizes.push_back(text ? text->fontSize : 0);
}

void LandscapeColumns::Restore() {
    for (const Portrait& p : partPositions)
        p.object->GetTransform().SetLocalPosition(p.position);
    for (const Portrait& p : grownPositions) {
        p.object->GetTransform().SetLocalPosition(p.position);
        p.object->GetTransform().SetLocalScale(p.scale);
    }
    for (std::size_t i = 0; i < cards.size(); ++i)
        if (cards[i])
            cards[i]->size = cardSizes[i];
    for (std::size_t i = 0; i < rightTexts.size(); ++i)
        if (rightTexts[i])
            rightTexts[i]->fontSize = rightTextSizes[i];
}

void LandscapeColumns::Apply() {
    // Only once the builder's layout is known (the first start).
    if (!remembered)
        return;
    bool sideBySide = SideBySide();
    if (!sideBySide) {
        // Only a switch from landscape restores. On the first call (-1) or when already in
        // portrait (0) nothing is written.
        if (shownSideBySide == 1)
            Restore();
        shownSideBySide = 0;
        return;
    }
    shownSideBySide = 1;
    // The column centres stand this far either side of the middle: (880 + 80) * 0.5 = 480 with the
    // defaults.
    float step = (columnWidth + gap) * 0.5f;
    for (const Portrait& p : partPositions) {
        // A part exactly at the split goes right. Subtracting the span's middle centres each
        // column on zero: in a left span from 500 down to 100, a part at 400 lands at 100. On the
        // right, one 100 above the middle lands at 150 when rightGrowth is 1.5.
        bool onLeft = p.position.y > split;
        float dx = onLeft ? -step : step;
        float y = onLeft ? p.position.y - left.Middle() : (p.position.y - right.Middle()) * rightGrowth;
        p.object->GetTransform().SetLocalPosition({p.position.x + dx, y, p.position.z});
    }
    for (std::size_t i = 0; i < rightTexts.size(); ++i)
        if (rightTexts[i])
            rightTexts[i]->fontSize = rightTextSizes[i] * rightGrowth;
    // The card must hold the taller column after growth; its default width is 2 * 880 + 80 = 1840.
    engine::Vector2 size{2 * columnWidth + gap,
                         std::max(left.Height(), right.Height() * rightGrowth) + 2 * padding};
    for (engine::SpriteRenderer* card : cards)
        if (card)
            card->size = size;

    Area visible = Visible();
    // reservedTop is taken from the top only, which moves the room's centre down by half of it.
    Area room{{visible.min.x + margin, visible.min.y + margin},
              {visible.max.x - margin, visible.max.y - margin - reservedTop}};
    float scale = FitScale(size, room, maxScale);
    engine::Vector2 center = room.Center();
    // Portrait offsets scale along with the objects, so a card and its shadow keep their relative
    // places: at scale 1.5 an offset of 10 becomes 15 from the room's centre.
    for (const Portrait& p : grownPositions) {
        p.object->GetTransform().SetLocalScale({p.scale.x * scale, p.scale.y * scale, p.scale.z});
        p.object->GetTransform().SetLocalPosition(
            {center.x + p.position.x * scale, center.y + p.position.y * scale, p.position.z});
    }
}

}  // namespace kit
