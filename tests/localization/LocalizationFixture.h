// A headless engine with the game's tables plus a folder of test tables, and
// one scene per game-text loader whose labels start with a scene text
// ("scene 0", "scene 1", ...), so a test can see which labels a load changed.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "backend/headless/HeadlessDriver.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scene.h"
#include "localization/LocalizeMainScene.h"
#include "localization/XML4Players4.h"
#include "localization/XMLGlavna2.h"
#include "localization/XMLParser.h"

namespace loctest {

// Builds the setting the game-text loaders are tested in. SetUp writes small XML tables into a
// temporary folder, then creates a headless driver that takes the folder as a resource root and
// calls Register to add four scenes. A test calls Load or LoadRaw, which store the language under
// "jezik" before loading a scene; the scene's builder refills the shared Built record, and Text
// reads labels back through it. Because label i starts as SceneText(i), a text a loader left alone
// is still recognisable.
inline std::string SceneText(int i) {
    return "scene " + std::to_string(i);
}

// Raw pointers into the scene built last. Only the pointer for that scene's loader is set and the
// others stay null, so a test must use the one matching the scene it loaded. The materials are
// shared so a test can compare a label's material with the ones handed to the loader.
struct Built {
    localization::XMLParser* parser = nullptr;
    localization::XMLGlavna2* loader = nullptr;
    localization::XML4Players4* four = nullptr;
    localization::LocalizeMainScene* main = nullptr;
    std::vector<engine::TextLabel*> labels;
    std::shared_ptr<engine::Material> normal = std::make_shared<engine::Material>(engine::Material{"normal"});
    std::shared_ptr<engine::Material> special =
        std::make_shared<engine::Material>(engine::Material{"special"});
};

// Creates the labels in index order, so position i in the returned list, object "Label<i>" and
// text "scene <i>" belong together. The list is also stored in b.labels, replacing what was there,
// which is where Text looks.
inline std::vector<engine::TextLabel*> MakeLabels(engine::Scene& s, int count, Built& b) {
    std::vector<engine::TextLabel*> out;
    for (int i = 0; i < count; ++i) {
        auto* label = s.CreateObject("Label" + std::to_string(i))->AddComponent<engine::TextLabel>();
        label->text = SceneText(i);
        out.push_back(label);
    }
    b.labels = out;
    return out;
}

class LocalizationFixture : public testing::Test {
protected:
    void SetUp() override {
        // The test name is part of the path, so differently named tests do not share a folder that
        // one of them removes in TearDown.
        root = std::filesystem::temp_directory_path() /
               ("faceoff-loc-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Must come before the first WriteTable, because an ofstream does not create missing
        // folders and WriteTable does not report a failed open.
        std::filesystem::create_directories(root / "Lokalizacija");
        // Sixteen equal entries, indices 0 to 15, each mixing Arabic letters with digits.
        std::string arabic = "<t>";
        for (int i = 0; i < 16; ++i)
            arabic += "<e>سلام 12</e>";
        WriteTable("local_ar", arabic + "</t>");
        WriteTable("Broken", "this is < not xml");
        WriteTable("Empty", "");
        // 100000 elements nested in each other under the root: well-formed XML, but deep enough to
        // exhaust the stack of a reader that recurses once per level.
        std::string deep;
        for (int i = 0; i < 100000; ++i)
            deep += "<x>";
        for (int i = 0; i < 100000; ++i)
            deep += "</x>";
        WriteTable("Deep", "<t>" + deep + "</t>");
        WriteTable("Short", "<t><a>zero</a><b>one</b></t>");
        // Created after the tables are on disk. The scene callback captures this, so the driver
        // must not outlive the fixture.
        driver = std::make_unique<backend::HeadlessDriver>(backend::DriverOptions{
            .registerScenes = [this](engine::Engine& e) { Register(e); }, .resourceRoots = {root.string()}});
    }
    void TearDown() override {
        // The driver goes first, so nothing it holds from the folder is in use when the folder is
        // removed. The error_code overload keeps a failed removal from throwing out of TearDown.
        driver.reset();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    void WriteTable(const std::string& name, const std::string& text) {
        std::ofstream(root / "Lokalizacija" / name, std::ios::binary) << text;
    }

    /// Stores "jezik" (or removes it for nullptr) and loads the loader's scene.
    void Load(const std::string& scene, const char* language) {
        // A null language removes the key, which is a different case from storing an empty string.
        if (language)
            driver->Prefs().SetString("jezik", language);
        else
            driver->Prefs().DeleteKey("jezik");
        // A failed ASSERT returns from this helper only; the calling test goes on.
        ASSERT_TRUE(driver->LoadScene(scene));
    }
    /// The same with any bytes, NUL included.
    void LoadRaw(const std::string& scene, const std::string& language) {
        // Taking a std::string keeps the length, so "a\0b" built with its size arrives as three
        // bytes, where a const char* would stop after the first.
        driver->Prefs().SetString("jezik", language);
        ASSERT_TRUE(driver->LoadScene(scene));
    }

    // at() throws on an index outside the current scene's labels instead of reading past the end.
    std::string Text(int label) const { return built.labels.at(label)->text; }

    void Register(engine::Engine& e) {
        e.RegisterScene("Parser", 0, [this](engine::Scene& s) {
            // Clears pointers left from the previous scene and, through the member initialisers,
            // makes fresh materials. It has to run before MakeLabels, which writes into built.
            built = Built{};
            auto* object = s.CreateObject("Parser");
            built.parser = object->AddComponent<localization::XMLParser>();
            built.parser->Tekstovi = MakeLabels(s, 37, built);
            built.parser->normalFont = "NormalFont";
            built.parser->specialFont = "SpecialFont";
            built.parser->normalMaterial = built.normal;
            built.parser->specialMaterial = built.special;
        });
        e.RegisterScene("Glavna", 1, [this](engine::Scene& s) {
            built = Built{};
            built.loader = s.CreateObject("Glavna")->AddComponent<localization::XMLGlavna2>();
            built.loader->Tekstovi = MakeLabels(s, 12, built);
            built.loader->normalFont = "NormalFont";
            built.loader->specialFont = "SpecialFont";
            built.loader->normalMaterial = built.normal;
            built.loader->specialMaterial = built.special;
        });
        e.RegisterScene("Four", 2, [this](engine::Scene& s) {
            built = Built{};
            built.four = s.CreateObject("Four")->AddComponent<localization::XML4Players4>();
            built.four->Tekstovi = MakeLabels(s, 14, built);
        });
        e.RegisterScene("Main", 3, [this](engine::Scene& s) {
            built = Built{};
            auto labels = MakeLabels(s, 3, built);
            built.main = s.CreateObject("Localizer")->AddComponent<localization::LocalizeMainScene>();
            // List position and label number differ here because of the null entry: labels 0, 1
            // and 2 sit at positions 0, 2 and 3.
            built.main->localizationTexts = {{labels[0]->GetGameObject(), 25},
                                             {nullptr, 3},
                                             {labels[1]->GetGameObject(), 16},
                                             {labels[2]->GetGameObject(), 200}};
            // A second label on the same object (a world-space copy) gets the same text.
            labels[0]->GetGameObject()->AddComponent<engine::TextLabel>()->text = "copy";
        });
    }

    std::filesystem::path root;
    std::unique_ptr<backend::HeadlessDriver> driver;
    Built built;
};

}  // namespace loctest
