// Engine costs: a busy headless frame (sprites, updates and routines), ray
// casts and sphere overlaps among many colliders.
#include <benchmark/benchmark.h>

#include "backend/headless/HeadlessBackend.h"
#include "engine/Engine.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Physics.h"

using namespace engine;

namespace {
struct Spinner : Component {
    float angle = 0;
    void Update() override {
        angle += 0.5f;
        if (angle > 360)
            angle -= 360;
    }
};

// Start launches two endless routines with periods of 0.05 s and 0.1 s. Neither returns, so the
// number running stays constant while frames are timed.
struct Waiter : Component {
    void Start() override {
        for (int i = 0; i < 2; ++i)
            StartCoroutine(Loop(0.05f * (i + 1)), "Loop");
    }
    // The period is taken by value, so the coroutine keeps its own copy across suspensions.
    Routine Loop(float every) {
        while (true)
            co_await WaitForSeconds(every);
    }
};

// 1,000 objects, each drawn by a sprite (shapes and pictures in five sorting
// orders), 900 with an Update and 100 with two routines each.
void BuildBusy(Scene& s) {
    auto cam = s.CreateObject("Camera");
    cam->GetTransform().SetLocalPosition({0, 0, -10});
    cam->AddComponent<Camera>()->orthographicSize = 12.7f;
    for (int i = 0; i < 1000; ++i) {
        auto o = s.CreateObject("Object" + std::to_string(i));
        // A grid of 40 columns and 25 rows; the integer division picks the row. Object 85 is in
        // column 5, row 2, at (-15, -10), and object 999 is at (19, 12).
        o->GetTransform().SetLocalPosition({float(i % 40) - 20, float(i / 40) - 12, 0});
        auto* sprite = o->AddComponent<SpriteRenderer>();
        if (i % 3 == 0)
            sprite->texture = "pictures/button.png";
        else
            sprite->shape = SpriteShape::RoundedRectangle;
        // Neighbours in creation order get different sorting orders, 200 sprites to each, so
        // creation order is not draw order.
        sprite->sorting.sortingOrder = i % 5;
        if (i < 100)
            o->AddComponent<Waiter>();  // two routines each: 200 in all
        else
            o->AddComponent<Spinner>();
    }
}

void BuildColliders(Scene& s) {
    auto cam = s.CreateObject("Camera");
    cam->GetTransform().SetLocalPosition({0, 0, -10});
    cam->AddComponent<Camera>()->orthographicSize = 12.7f;
    // The fixed seed gives the same layout each run. Values inside braces are evaluated left to
    // right, so the draws for x, y and z keep their order too.
    Random::InitState(3);
    for (int i = 0; i < 500; ++i) {
        auto o = s.CreateObject("C" + std::to_string(i));
        o->GetTransform().SetLocalPosition(
            {Random::Range(-8.0f, 8.0f), Random::Range(-12.0f, 12.0f), Random::Range(-1.0f, 1.0f)});
        o->GetTransform().SetLocalEulerAngles({0, 0, Random::Range(0.0f, 90.0f)});
        if (i % 2)
            o->AddComponent<BoxCollider>()->size = {1, 1, 0.2f};
        else
            o->AddComponent<SphereCollider>()->radius = 0.5f;
    }
}
// A headless engine with one scene loaded and its first frame run.
struct World {
    // The backend is declared before the engine because the engine is built on it and must be
    // destroyed first.
    backend::HeadlessBackend backend;
    Engine engine{backend};
    explicit World(SceneBuilder builder) {
        engine.RegisterScene("Bench", 0, std::move(builder));
        engine.LoadNow("Bench");
        engine.Frame();
        // Seeded again after the build, so the query points don't depend on how many random
        // numbers the scene used.
        Random::InitState(9);
    }
};

Vector3 RandomPointOnBoard(float z) {
    return {Random::Range(-8.0f, 8.0f), Random::Range(-12.0f, 12.0f), z};
}
}  // namespace

static void BM_HeadlessFrame1000Sprites200Routines(benchmark::State& state) {
    World world(BuildBusy);
    // The routines exist only once Start has run in World's first frame. On a mismatch the row is
    // reported as an error and the loop below runs no iterations.
    if (world.engine.RunningRoutines() != 200)
        state.SkipWithError("expected 200 routines");
    for (auto _ : state)
        world.engine.Frame();
}
BENCHMARK(BM_HeadlessFrame1000Sprites200Routines)->Unit(benchmark::kMicrosecond);

static void BM_Raycast500Colliders(benchmark::State& state) {
    World world(BuildColliders);
    int hits = 0;
    for (auto _ : state) {
        // The ray starts in front of every collider, whose centres lie between z -1 and 1, and its
        // length of 30 takes it past them all. Picking the point is timed too.
        Ray ray{RandomPointOnBoard(-5.29f), {0, 0, 1}};
        RaycastHit hit;
        hits += Physics::Raycast(ray, hit, 30);
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hitRate"] = benchmark::Counter(hits, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Raycast500Colliders)->Unit(benchmark::kMicrosecond);

// Each iteration makes both queries at one point, so the row's time is their sum.
static void BM_OverlapSphere500Colliders(benchmark::State& state) {
    World world(BuildColliders);
    for (auto _ : state) {
        Vector3 c = RandomPointOnBoard(0);
        benchmark::DoNotOptimize(Physics::CheckSphere(c, 0.8f));
        benchmark::DoNotOptimize(Physics::OverlapSphere(c, 0.8f));
    }
}
BENCHMARK(BM_OverlapSphere500Colliders)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
