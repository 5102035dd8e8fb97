// From components to draw items: each item carries its world matrix, colour
// and shape, so the backend needs nothing else from the scene but the label.
#include "engine/render/RenderListBuilder.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <type_traits>

#include "engine/render/Camera.h"
#include "engine/render/Overdraw.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Rendering.h"
#include "engine/scene/TrackedList.h"
#include "engine/scene/Transform.h"

namespace engine {

// Every frame copies its items a few times (into drawing order, into the frame remembered for the
// next comparison, into the still picture): with many items that must be plain bytes.
static_assert(std::is_trivially_copyable_v<DrawItem>);

namespace {
/// Asks for the memory an item of `slots` and its transform take, a few items before the walk
/// reaches them. With many objects the components and their objects lie far apart in memory and
/// each one read is a wait for main memory: the cost per object of a frame would grow with the
/// scene. The component is asked for first; its transform a little later, once the component
/// (which points at it) has arrived.
template <class T>
void FetchAhead(const std::vector<T*>& slots, std::size_t i) {
    constexpr std::size_t kComponentAhead = 16, kTransformAhead = 8;
    if (i + kComponentAhead < slots.size())
        if (const T* c = slots[i + kComponentAhead]) {
            const char* p = reinterpret_cast<const char*>(c);
            for (std::size_t at = 0; at < sizeof(T); at += 64)
                __builtin_prefetch(p + at);
        }
    if (i + kTransformAhead < slots.size())
        if (const T* c = slots[i + kTransformAhead]) {
            const char* p = reinterpret_cast<const char*>(&c->GetTransform());
            for (std::size_t at = 0; at < sizeof(Transform); at += 64)
                __builtin_prefetch(p + at);
        }
}
}  // namespace

void RenderListBuilder::Track(SpriteRenderer* sprite, bool on) {
    sprites.Set(sprite, on);
}
void RenderListBuilder::Track(Image* image, bool on) {
    images.Set(image, on);
}
void RenderListBuilder::Track(ParticleSystem* particles, bool on) {
    particleSystems.Set(particles, on);
}
void RenderListBuilder::Track(TextLabel* label, bool on) {
    labels.Set(label, on);
}

void RenderListBuilder::Compact() {
    sprites.Compact();
    images.Compact();
    particleSystems.Compact();
    labels.Compact();
}

RenderList RenderListBuilder::Build(const Camera* cam, int width, int height) {
    RenderList list;
    list.screenWidth = width;
    list.screenHeight = height;
    if (cam) {
        list.background = cam->backgroundColor;
        list.view = cam->GetTransform().WorldInverse();
        // Undo the camera's own scale: only its position and turn matter.
        Vector3 s = cam->GetTransform().LossyScale();
        for (int i = 0; i < 3; ++i) {
            list.view.m[0][i] *= s.x;
            list.view.m[1][i] *= s.y;
            list.view.m[2][i] *= s.z;
        }
        list.view.t = {list.view.t.x * s.x, list.view.t.y * s.y, list.view.t.z * s.z};
        list.worldPerPixel = cam->WorldPerPixel();
    }
    list.items = std::move(spare);
    list.items.clear();
    list.items.reserve(sprites.Count() + labels.Count() + images.Count());
    // Each item's sort key is copied out as it is made, a few bytes each: a sort that read them
    // from the items would jump about a list of many large items and wait for memory at each
    // look, and even one pass reading them back would read every item again.
    keys.clear();
    auto put = [&](const DrawItem& d) {
        keys.push_back({d.sorting, d.world.t.z});
        list.items.push_back(d);
    };
    const std::vector<SpriteRenderer*>& spriteSlots = sprites.Slots();
    for (std::size_t i = 0; i < spriteSlots.size(); ++i) {
        FetchAhead(spriteSlots, i);
        SpriteRenderer* s = spriteSlots[i];
        if (!s)
            continue;
        DrawItem d;
        d.world = s->GetTransform().World();
        d.sorting = s->sorting;
        d.color = s->DrawnColor();
        d.texture = s->DrawnTexture();
        d.shape = s->shape;
        d.size = s->size;
        d.cornerRadius = s->cornerRadius;
        d.ringWidth = s->ringWidth;
        d.flipX = s->flipX;
        d.flipY = s->flipY;
        put(d);
    }
    for (Image* im : images) {
        DrawItem d;
        d.world = im->GetTransform().World();
        d.sorting = im->sorting;
        d.color = im->color;
        d.texture = im->texture;
        d.shape = im->texture.empty() ? im->shape : SpriteShape::Texture;
        d.size = im->size;
        d.cornerRadius = im->cornerRadius;
        d.fillAmount = im->fillAmount;
        d.fillMethod = im->fillMethod;
        put(d);
    }
    for (ParticleSystem* ps : particleSystems) {
        for (const Particle& p : ps->Particles()) {
            DrawItem d;
            d.world = Matrix::TRS(p.position, {0, 0, p.spin * p.age}, {1, 1, 1});
            d.sorting = ps->sorting;
            d.color = p.color;
            float life = p.lifetime > 0 ? p.age / p.lifetime : 1;
            d.color.a *= 1 - life * life;
            d.shape = ps->shape;
            d.size = {p.size, p.size};
            d.cornerRadius = 0.3f;
            put(d);
        }
    }
    for (TextLabel* t : labels) {
        if (t->text.empty())
            continue;
        DrawItem d;
        d.kind = DrawItem::Kind::Text;
        d.world = t->GetTransform().World();
        d.sorting = t->sorting;
        d.color = t->sharedMaterial ? t->color * t->sharedMaterial->color : t->color;
        d.label = t;
        put(d);
    }
    // The drawing order, with the place in the collected items as the last tie-break, is a total
    // order: if last frame's order still holds it is the one a stable sort would find.
    const std::vector<DrawItem>& items = list.items;
    auto before = [this](std::uint32_t a, std::uint32_t b) {
        const OrderKey& x = keys[a];
        const OrderKey& y = keys[b];
        if (x.sorting.sortingLayer != y.sorting.sortingLayer)
            return x.sorting.sortingLayer < y.sorting.sortingLayer;
        if (x.sorting.sortingOrder != y.sorting.sortingOrder)
            return x.sorting.sortingOrder < y.sorting.sortingOrder;
        if (x.depth != y.depth)
            return x.depth > y.depth;
        return a < b;
    };
    bool holds = order.size() == items.size();
    for (std::size_t i = 1; holds && i < order.size(); ++i)
        holds = before(order[i - 1], order[i]);
    if (!holds) {
        order.resize(items.size());
        std::iota(order.begin(), order.end(), 0u);
        std::sort(order.begin(), order.end(), before);
        ++sorts;
    }
    bool inPlace = true;
    for (std::size_t i = 0; inPlace && i < order.size(); ++i)
        inPlace = order[i] == i;
    if (!inPlace) {
        std::vector<DrawItem> sorted = std::move(spareSorted);
        sorted.clear();
        sorted.reserve(items.size());
        for (std::uint32_t i : order)
            sorted.push_back(std::move(list.items[i]));
        std::swap(list.items, sorted);
        spareSorted = std::move(sorted);
    }
    return list;
}

void RenderListBuilder::Remember(RenderList&& list) {
    spare = std::move(last.List().items);
    last.Remember(std::move(list));
}

void RenderListBuilder::Finish(RenderList& list) {
    ++frames;
    hiddenItems = Overdraw::HideCovered(list);
    still.Choose(list, last, frames);
}

int RenderListBuilder::DrawnQuads() const {
    const RenderList& list = last.List();
    int quads = list.usesPicture ? 1 : 0;
    for (const DrawItem& item : list.items)
        if (!list.usesPicture || !item.inPicture || still.Redrawn())
            ++quads;
    return quads;
}

double RenderListBuilder::DrawnScreens() const {
    // Counted when asked, from the frame kept for the next comparison: a debug statistic costs
    // the frames that nobody reads it for nothing.
    const RenderList& list = last.List();
    double window = static_cast<double>(list.screenWidth) * static_cast<double>(list.screenHeight);
    if (window <= 0)
        return 0;
    std::vector<double> areas;
    Overdraw::ItemAreas(list, areas);
    double area = list.usesPicture ? window : 0.0;
    for (std::size_t i = 0; i < areas.size(); ++i)
        if (!list.items[i].inPicture || still.Redrawn())
            area += areas[i];
    return area / window;
}

}  // namespace engine
