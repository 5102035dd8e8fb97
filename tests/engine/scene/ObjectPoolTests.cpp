// Objects and components that come and go while the engine is walking them:
// made in Awake and Update, destroyed from another's OnDestroy or Update, and
// the memory a whole scene of them takes given back when it unloads, also
// when one of them is freed on another thread.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "backend/headless/HeadlessDriver.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {
std::vector<std::string>* journal = nullptr;

void Note(const std::string& line) {
    if (journal)
        journal->push_back(line);
}

/// Notes its hooks under its object's name.
struct Noted : Component {
    void Awake() override { Note(GetGameObject()->Name() + ".Awake"); }
    void Start() override { Note(GetGameObject()->Name() + ".Start"); }
    void Update() override { Note(GetGameObject()->Name() + ".Update"); }
    void OnDestroy() override { Note(GetGameObject()->Name() + ".OnDestroy"); }
};

/// Makes a child in Awake and, in its first Update, a new root object.
struct Maker : Noted {
    bool made = false;
    void Awake() override {
        Noted::Awake();
        GetGameObject()->CreateChild("Child")->AddComponent<Noted>();
    }
    void Update() override {
        Noted::Update();
        if (!made) {
            made = true;
            SceneManager::GetActiveScene().CreateObject("Made")->AddComponent<Noted>();
        }
    }
};

/// In its Update, destroys the object named `target`; in OnDestroy, the object named `onDestroy`
/// and one of its own object's other components.
struct Destroyer : Noted {
    std::string target, onDestroy;
    void Update() override {
        Noted::Update();
        if (!target.empty())
            GameObject::Destroy(SceneManager::GetActiveScene().FindAny(target));
        target.clear();
    }
    void OnDestroy() override {
        Noted::OnDestroy();
        if (!onDestroy.empty())
            GameObject::Destroy(SceneManager::GetActiveScene().FindAny(onDestroy));
    }
};

struct LifetimeFixture : ::testing::Test {
    std::vector<std::string> log;
    backend::HeadlessDriver driver;
    void SetUp() override {
        journal = &log;
        driver.Engine().RegisterScene("Empty", 90, [](Scene&) {});
    }
    void TearDown() override { journal = nullptr; }
};
}  // namespace

TEST_F(LifetimeFixture, ObjectsMadeInAwakeAndUpdateWakeStartAndUpdateInTurn) {
    driver.Engine().RegisterScene("Making", 91,
                                  [](Scene& s) { s.CreateObject("Maker")->AddComponent<Maker>(); });
    driver.LoadScene("Making");
    driver.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"Maker.Awake", "Child.Awake", "Maker.Start", "Child.Start",
                                             "Maker.Update", "Made.Awake", "Child.Update", "Made.Start",
                                             "Maker.Update", "Child.Update", "Made.Update"}));
}

// A destroyed object still updates in the frame it was destroyed in and goes at its end; what its
// OnDestroy destroys goes in the same frame, after it.
TEST_F(LifetimeFixture, DestroyedFromAnUpdateOrAnOnDestroyTheyGoAtTheEndOfTheFrameInTurn) {
    driver.Engine().RegisterScene("Chain", 92, [](Scene& s) {
        s.CreateObject("First")->AddComponent<Destroyer>();
        auto* second = s.CreateObject("Second")->AddComponent<Destroyer>();
        second->onDestroy = "Third";
        s.CreateObject("Third")->AddComponent<Noted>();
        s.CreateObject("Fourth")->AddComponent<Noted>();
    });
    driver.LoadScene("Chain");
    driver.Find("First")->GetComponent<Destroyer>()->target = "Second";
    log.clear();
    driver.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"First.Update", "Second.Update", "Third.Update", "Fourth.Update",
                                             "Second.OnDestroy", "Third.OnDestroy"}));
    log.clear();
    driver.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"First.Update", "Fourth.Update"}));
    EXPECT_EQ(driver.Engine().ActiveScene().FindAny("Second"), nullptr);
    EXPECT_EQ(driver.Engine().ActiveScene().FindAny("Third"), nullptr);
}

// Ten thousand objects in groups, each with components of three sizes: unloading gives their
// memory back, round after round, all but a page or two for each size (the one it hands out
// from, the long-lived object's) and the pool's few spare pages.
TEST_F(LifetimeFixture, AnUnloadedSceneGivesItsMemoryBack) {
    struct Small : Component {};
    struct Large : Component {
        char bytes[600] = {};
    };
    driver.Engine().RegisterScene("Big", 93, [](Scene& s) {
        for (int group = 0; group < 1000; ++group) {
            GameObject* root = s.CreateObject("Group");
            root->AddComponent<Small>();
            for (int i = 0; i < 9; ++i) {
                GameObject* o = root->CreateChild("Item");
                o->AddComponent<Noted>();
                if (i % 3 == 0)
                    o->AddComponent<Large>();
            }
        }
        if (!GameObject::Find("Keeper")) {
            GameObject* keeper = s.CreateObject("Keeper");
            keeper->AddComponent<Small>();
            SceneManager::DontDestroyOnLoad(keeper);
        }
    });
    journal = nullptr;
    driver.LoadScene("Empty");
    std::size_t before = ObjectPool::PagesHeld();
    for (int round = 0; round < 3; ++round) {
        driver.LoadScene("Big");
        driver.Step();
        EXPECT_GT(ObjectPool::PagesHeld(), before + 50);
        driver.LoadScene("Empty");
        EXPECT_LE(ObjectPool::PagesHeld(), before + 12) << "round " << round;
    }
}

TEST(ObjectPoolTest, EverySizeIsAlignedAndASlotFreedOnAnotherThreadComesBack) {
    struct Case {
        std::size_t size;
    };
    for (Case c : {Case{1}, Case{15}, Case{16}, Case{17}, Case{200}, Case{1024}, Case{1025}, Case{5000}}) {
        SCOPED_TRACE(c.size);
        void* a = ObjectPool::Allocate(c.size);
        void* b = ObjectPool::Allocate(c.size);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(a) % alignof(std::max_align_t), 0u);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(b) % alignof(std::max_align_t), 0u);
        auto* x = static_cast<unsigned char*>(a);
        auto* y = static_cast<unsigned char*>(b);
        EXPECT_TRUE(x + c.size <= y || y + c.size <= x) << "the two overlap";
        std::fill(x, x + c.size, 0xAB);
        std::fill(y, y + c.size, 0xCD);
        EXPECT_EQ(x[c.size - 1], 0xAB);
        std::thread([b, size = c.size] { ObjectPool::Free(b, size); }).join();
        ObjectPool::Free(a, c.size);
    }
    // What another thread freed is this thread's again: the slot is handed out once more.
    void* mine = ObjectPool::Allocate(48);
    std::thread([mine] { ObjectPool::Free(mine, 48); }).join();
    void* again = ObjectPool::Allocate(48);
    EXPECT_EQ(again, mine);
    ObjectPool::Free(again, 48);

    // A component that asks for more than the usual alignment gets it.
    struct alignas(128) Wide : Component {
        float lanes[32] = {};
    };
    auto wide = std::make_unique<Wide>();
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(wide.get()) % 128, 0u);
    std::unique_ptr<Component> asBase = std::move(wide);
}
