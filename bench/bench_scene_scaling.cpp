// How scene loading and unloading grow with the number of objects: 1k, 10k
// and 100k objects in groups of ten (a root and nine children), each with a
// sprite and an Update, one in ten with a routine and one in twenty with a
// repeating call. Loading is the build, Awake and OnEnable, and the first
// frame (Start and the first draw list); unloading is the switch to an empty
// scene that destroys them all.
#include <benchmark/benchmark.h>

#include <chrono>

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
BENCHMARK(BM_SceneLoad)->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_SceneUnload)->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
