// Where the grown-up check's card puts its parts at each screen shape: all of
// it on the card and the card on the screen, no key over another, and on a
// landscape screen the words beside the keypad on a wide card, whose keys are
// larger than a portrait column would make them.
#include <gtest/gtest.h>

#include <vector>

#include "services/consent/GrownUpCheck.h"

namespace {

using ads::sdk::PixelRect;
using consent::GrownUpCheck;

bool Inside(const PixelRect& inner, const PixelRect& outer) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
           inner.x + inner.w <= outer.x + outer.w + 0.5f && inner.y + inner.h <= outer.y + outer.h + 0.5f;
}

bool Apart(const PixelRect& a, const PixelRect& b) {
    return a.x + a.w <= b.x + 0.5f || b.x + b.w <= a.x + 0.5f || a.y + a.h <= b.y + 0.5f ||
           b.y + b.h <= a.y + 0.5f;
}

GrownUpCheck::Layout LaidOutAt(GrownUpCheck& check, int width, int height) {
    std::vector<engine::InputEvent> none;
    check.Open({"Ask a grown-up", "Type the number", "Back"}, "forty-seven", 47, [](bool) {});
    check.Frame(none, 0, width, height);
    return check.Lay();
}

TEST(GrownUpCheckLayout, EveryPartIsOnTheCardAndApartAtEveryShape) {
    struct Shape {
        int width, height;
    };
    for (Shape shape : {Shape{540, 960}, Shape{540, 1260}, Shape{768, 1024}, Shape{1280, 720},
                        Shape{2400, 1080}, Shape{1024, 768}}) {
        SCOPED_TRACE(testing::Message() << shape.width << "x" << shape.height);
        GrownUpCheck check;
        const GrownUpCheck::Layout l = LaidOutAt(check, shape.width, shape.height);
        const PixelRect screen{0, 0, static_cast<float>(shape.width), static_cast<float>(shape.height)};
        EXPECT_TRUE(Inside(l.card, screen));
        std::vector<PixelRect> parts(std::begin(l.keys), std::end(l.keys));
        parts.push_back(l.back);
        parts.push_back(l.boxes[0]);
        parts.push_back(l.boxes[1]);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            EXPECT_TRUE(Inside(parts[i], l.card)) << "part " << i;
            for (std::size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_TRUE(Apart(parts[i], parts[j])) << "parts " << i << " and " << j;
        }
        // The texts' column stays on the card, above the answer boxes.
        EXPECT_GE(l.textX - l.textWidth * 0.5f, l.card.x);
        EXPECT_LE(l.textX + l.textWidth * 0.5f, l.card.x + l.card.w);
        EXPECT_GT(l.wordsY, l.boxes[0].y + l.boxes[0].h);
        if (shape.width > shape.height) {
            // Beside the keypad, not above it: the texts' column ends left of the keys.
            EXPECT_LE(l.textX + l.textWidth * 0.5f, l.keys[1].x);
            EXPECT_LE(l.boxes[1].x + l.boxes[1].w, l.keys[1].x);
            EXPECT_GT(l.card.w, l.card.h);
        }
    }
}

TEST(GrownUpCheckLayout, ALandscapeScreenGetsLargerKeysThanAPortraitColumnWould) {
    GrownUpCheck check;
    const GrownUpCheck::Layout wide = LaidOutAt(check, 1280, 720);
    // A column of the portrait card's proportions would fit the height: 720 / 1600 of a unit.
    EXPECT_GT(wide.keys[5].h, 150.0f * 720 / 1600 * 1.3f);
    const auto tapped = check.KeyPoint(5);
    ASSERT_TRUE(tapped);
    EXPECT_TRUE(wide.keys[5].Contains(tapped->x, tapped->y));
}

}  // namespace
