/*
 * Gives the text label on a component's own game object its draw order; both component types share
 * one helper, which turns the layer name into a number.
 */
#include "localization/TextLayer.h"

#include <array>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/render/Rendering.h"
#include "engine/scene/GameObject.h"

namespace localization {
namespace {

constexpr std::array<std::pair<const char*, int>, 5> kLayers = {
    {{"Background", -1}, {"Default", 0}, {"Foreground", 1}, {"Text", 2}, {"UI", 3}}};

void Apply(engine::Component& owner, const std::string& layer, int order) {
    auto* label = owner.GetGameObject()->GetComponent<engine::TextLabel>();
    if (!label) {
        engine::Log::Warning("'" + owner.GetGameObject()->Name() + "' has no text label to sort");
        return;
    }
    label->sorting.sortingLayer = SortingLayerId(layer);
    label->sorting.sortingOrder = order;
}

}  // namespace

int SortingLayerId(const std::string& name) {
    // The match is exact, case included: "UI" gives 3, while "ui" is logged and gives 0.
    for (const auto& [layerName, id] : kLayers)
        if (name == layerName)
            return id;
    engine::Log::Warning("Unknown sorting layer '" + name + "'; using Default");
    return 0;
}

void TextLayer::RefreshText() {
    Apply(*this, NazivLayera, sortingOrder);
}

void textLayers::RefreshText() {
    // In this class sortingID is the layer's name and sortingLayer the order within it, so the
    // arguments are in the right places.
    Apply(*this, sortingID, sortingLayer);
}

}  // namespace localization
