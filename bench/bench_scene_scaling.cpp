// How scene loading, unloading and a steady frame grow with the number of
// objects: 1k, 10k, 100k and 300k objects in groups of ten (a root and nine
// children), each with a sprite and an Update, one in ten with a routine and
// a repeating call. Loading is the build, Awake and OnEnable, and the first
// frame (Start and the first draw list); unloading is the switch to an empty
// scene that destroys them all; a steady frame is one of a loaded scene that
// has run for a second (every Update, routine and timer, the draw list, the
// comparison with the frame before). After the runs a table gives the cost
// per object of each, and how much it grew from 10k objects.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "backend/headless/HeadlessBackend.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"

using namespace engine;

namespace {
struct Mover : Component {
    float t = 0;
    void Update() override { t += 0.01f; }
};

struct Pulser : Component {
    void Start() override {
        StartCoroutine(Pulse(), "Pulse");
        InvokeRepeating([this] { beats++; }, 0.5f, 0.5f, "Beat");
    }
    Routine Pulse() {
        while (true)
            co_await WaitForSeconds(0.25f);
    }
    int beats = 0;
};

void BuildObjects(Scene& s, int count) {
    auto cam = s.CreateObject("Camera");
    cam->GetTransform().SetLocalPosition({0, 0, -10});
    cam->AddComponent<Camera>()->orthographicSize = 12.7f;
    GameObject* root = nullptr;
    for (int i = 0; i < count; ++i) {
        GameObject* o = i % 10 == 0 ? root = s.CreateObject("Group" + std::to_string(i / 10))
                                    : s.CreateObject("Item" + std::to_string(i), root);
        o->GetTransform().SetLocalPosition({float(i % 7), float(i % 13), float(i % 3) * 0.1f});
        auto* sprite = o->AddComponent<SpriteRenderer>();
        sprite->shape = SpriteShape::RoundedRectangle;
        sprite->sorting.sortingOrder = i % 4;
        o->AddComponent<Mover>();
        if (i % 10 == 5)
            o->AddComponent<Pulser>();
    }
}

struct Bench {
    backend::HeadlessBackend backend;
    Engine engine{backend};
    explicit Bench(int count) {
        engine.RegisterScene("Empty", 0, [](Scene&) {});
        engine.RegisterScene("Big", 1, [count](Scene& s) { BuildObjects(s, count); });
    }
};

void Sizes(benchmark::internal::Benchmark* b) {
    for (int objects : {1000, 10000, 100000, 300000})
        b->Arg(objects);
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}
}  // namespace

static void BM_SceneLoad(benchmark::State& state) {
    Bench b(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        b.engine.LoadNow("Big");
        b.engine.Frame();
        state.SetIterationTime(Seconds(start));
        b.engine.LoadNow("Empty");
    }
    state.counters["objects"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_SceneLoad)->Apply(Sizes)->UseManualTime()->Unit(benchmark::kMillisecond);

static void BM_SceneUnload(benchmark::State& state) {
    Bench b(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        b.engine.LoadNow("Big");
        b.engine.Frame();
        auto start = std::chrono::steady_clock::now();
        b.engine.LoadNow("Empty");
        state.SetIterationTime(Seconds(start));
    }
    state.counters["objects"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_SceneUnload)->Apply(Sizes)->UseManualTime()->Unit(benchmark::kMillisecond);

static void BM_SteadyFrame(benchmark::State& state) {
    Bench b(static_cast<int>(state.range(0)));
    b.engine.LoadNow("Big");
    for (int i = 0; i < 60; ++i)
        b.engine.Frame();
    for (auto _ : state)
        b.engine.Frame();
    state.counters["objects"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_SteadyFrame)->Apply(Sizes)->Unit(benchmark::kMillisecond);

namespace {
/// The console's lines, and each run's time per object kept for the table.
class TableReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.iterations == 0)
                continue;
            auto objects = run.counters.find("objects");
            if (objects == run.counters.end() || objects->second.value <= 0)
                continue;
            std::string name = run.run_name.function_name;
            double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            perObject[name][static_cast<long>(objects->second.value)] = seconds * 1e9 / objects->second.value;
        }
    }
    void PrintTable() const {
        std::printf("\nns per object (growth per object from 10k objects)\n%-16s", "");
        std::map<long, bool> sizes;
        for (auto& [name, bySize] : perObject)
            for (auto& [size, ns] : bySize)
                sizes[size] = true;
        for (auto& [size, unused] : sizes)
            std::printf("%18ld", size);
        std::printf("\n");
        for (auto& [name, bySize] : perObject) {
            std::printf("%-16s", name.substr(3).c_str());
            auto base = bySize.find(10000);
            for (auto& [size, unused] : sizes) {
                auto it = bySize.find(size);
                if (it == bySize.end()) {
                    std::printf("%18s", "-");
                } else if (base != bySize.end() && size >= 10000) {
                    std::printf("%11.1f (x%.2f)", it->second, it->second / base->second);
                } else {
                    std::printf("%18.1f", it->second);
                }
            }
            std::printf("\n");
        }
    }

private:
    std::map<std::string, std::map<long, double>> perObject;
};
}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintTable();
    benchmark::Shutdown();
}
