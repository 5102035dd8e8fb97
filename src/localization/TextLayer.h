// Draw order of a text label among the sprites around it: a named sorting
// layer and an order within it, given when the scene starts and again on
// RefreshText. TextLayer and textLayers are two generations of the same idea
// with differently named fields.
//
// Layer names: "Background" (-1), "Default" (0), "Foreground" (1), "Text" (2),
// "UI" (3); an unknown name is logged and draws in "Default".
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace localization {

/// Number of a sorting layer by its name.
int SortingLayerId(const std::string& name);

class TextLayer : public engine::Component {
public:
    std::string NazivLayera = "Default";
    int sortingOrder = 0;

    void Start() override { RefreshText(); }
    void RefreshText();
};

class textLayers : public engine::Component {
public:
    int sortingLayer = 0;  // the order within the layer
    std::string sortingID = "Default";

    void Start() override { RefreshText(); }
    void RefreshText();
};

}  // namespace localization
