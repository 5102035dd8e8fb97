// Speed of the localisation work a scene does when it starts: loading a game
// table and filling the legacy menu's 37 labels, and shaping 100 Arabic labels.
#include <benchmark/benchmark.h>

#include <vector>

#include "backend/headless/HeadlessDriver.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scene.h"
#include "localization/TextFixing.h"
#include "localization/TextTable.h"
#include "localization/XMLParser.h"

namespace {

// Points into the loaded scene, which owns the component, so it is valid only while that scene and
// its driver live. Each build sets it again.
localization::XMLParser* parser = nullptr;

void BuildMenuTexts(engine::Scene& s) {
    auto* object = s.CreateObject("Parser");
    // Switched off before the parser is added and never switched on here; the benchmark calls
    // PromeniText itself.
    object->SetActive(false);
    parser = object->AddComponent<localization::XMLParser>();
    for (int i = 0; i < 37; ++i)
        parser->Tekstovi.push_back(
            s.CreateObject("Label" + std::to_string(i))->AddComponent<engine::TextLabel>());
    parser->normalFont = "Noto Sans";
    parser->specialFont = "DejaVu Sans";
}

// The scene is built once, outside the timing. Each iteration then applies the language again to
// the same labels, and reading the last one keeps the work from being optimised away.
void LoadAndApply37Labels(benchmark::State& state, const char* language) {
    backend::HeadlessDriver driver(
        {.registerScenes = [](engine::Engine& e) { e.RegisterScene("Menu", 0, BuildMenuTexts); }});
    driver.LoadScene("Menu");
    for (auto _ : state) {
        parser->PromeniText(language);
        benchmark::DoNotOptimize(parser->Tekstovi[36]->text.data());
    }
}
BENCHMARK_CAPTURE(LoadAndApply37Labels, English, "Engleski")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LoadAndApply37Labels, ArabicShaped, "Arapski")->Unit(benchmark::kMicrosecond);

void Shape100ArabicLabels(benchmark::State& state) {
    auto table = localization::TextTable::LoadGame("Arapski");
    std::vector<std::string> texts;
    // Entries repeat when the table has fewer than 100: with 40, text 45 is entry 5 again. Without
    // a table the texts are empty.
    for (int i = 0; i < 100; ++i)
        texts.push_back(table ? table->Entry(i % table->Count()) : "");
    std::vector<engine::TextLabel> labels(100);
    for (auto _ : state) {
        // The source texts stay unshaped, so each iteration shapes the original text and not its
        // own earlier result.
        for (int i = 0; i < 100; ++i)
            labels[i].text = localization::ShapeArabic(texts[i]);
        benchmark::DoNotOptimize(labels[99].text.data());
    }
}
BENCHMARK(Shape100ArabicLabels)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
