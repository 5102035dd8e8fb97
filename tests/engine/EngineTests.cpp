// The application's lifecycle events: focus, pause and quit reported by the
// platform, or raised by the game for a full-screen overlay, reach every
// component at their place in the frame (after input, before Update), or at
// once when the page of the browser build applies them between frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/headless/HeadlessDriver.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {
// Records in one list the order in which components hear of pause and focus changes and updates,
// and compares it with the order expected. Components write through a shared pointer that the
// fixture aims at its own log for the length of a test. Events pushed to the backend or queued by
// a component wait for a frame, while those applied directly don't. Entries follow the order in
// which the scene creates its objects, so moving an object there changes the expected lists.
std::vector<std::string>* journal = nullptr;

struct LifecycleLog : Component {
    std::string tag;
    explicit LifecycleLog(std::string t) : tag(std::move(t)) {}
    void Note(const char* what) { journal->push_back(tag + "." + what); }
    void Update() override { Note("Update"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus" : "Blur"); }
};

// Raises a pause on the frame it is told to, as an ad overlay that opens would.
struct Overlay : Component {
    bool open = false;
    void Update() override {
        // Update runs after the frame's events were handed out, so the pause queued here shows up
        // one frame later. Clearing the flag keeps it to one pause each time the flag is set.
        if (open) {
            Engine::Get().QueueLifecycleEvent(LifecycleEvent::Paused);
            journal->push_back("overlay.Open");
            open = false;
        }
    }
};

struct LifecycleFixture : ::testing::Test {
    // Declared before the driver, so it outlives the components that write to it.
    std::vector<std::string> log;
    backend::HeadlessDriver driver{{.registerScenes = [](Engine& e) {
        e.RegisterScene("Life", 0, [](Scene& s) {
            s.CreateObject("One")->AddComponent<LifecycleLog>("one");
            s.CreateObject("Two")->AddComponent<LifecycleLog>("two");
            s.CreateObject("Overlay")->AddComponent<Overlay>();
        });
    }}};
    void SetUp() override {
        // The pointer must be set before the scene loads, in case loading already runs an Update.
        // Whatever that writes is cleared, so each test starts with an empty log.
        journal = &log;
        driver.LoadScene("Life");
        log.clear();
    }
    void TearDown() override { journal = nullptr; }
};
}  // namespace

TEST_F(LifecycleFixture, PlatformEventsReachEveryComponentBeforeUpdateInOrder) {
    driver.Backend().Push(LifecycleEvent::FocusLost);
    driver.Backend().Push(LifecycleEvent::Paused);
    EXPECT_TRUE(log.empty()) << "nothing happens before the frame";
    driver.Step();
    // Both components get one event before the next is handed out, and the updates come after all
    // events.
    EXPECT_EQ(log, (std::vector<std::string>{"one.Blur", "two.Blur", "one.Pause", "two.Pause", "one.Update",
                                             "two.Update"}));
    EXPECT_TRUE(Application::IsPaused());

    log.clear();
    driver.Backend().Push(LifecycleEvent::Resumed);
    driver.Backend().Push(LifecycleEvent::FocusGained);
    driver.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"one.Resume", "two.Resume", "one.Focus", "two.Focus",
                                             "one.Update", "two.Update"}));
    EXPECT_FALSE(Application::IsPaused());
}

TEST_F(LifecycleFixture, AnEventTheGameRaisesAppliesAtTheNextFrame) {
    driver.Find("Overlay")->GetComponent<Overlay>()->open = true;
    driver.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"one.Update", "two.Update", "overlay.Open"}));
    EXPECT_FALSE(Application::IsPaused());
    log.clear();
    driver.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"one.Pause", "two.Pause", "one.Update", "two.Update"}));
    EXPECT_TRUE(Application::IsPaused());
}

TEST_F(LifecycleFixture, QuitEndsTheRunAfterItsFrame) {
    driver.Backend().Push(LifecycleEvent::Quit);
    driver.Engine().Run(100);
    EXPECT_TRUE(driver.Engine().QuitRequested());
    // A single pair of updates: the frame that took the quit ran to its end and no other followed.
    EXPECT_EQ(log, (std::vector<std::string>{"one.Update", "two.Update"}));
}

TEST_F(LifecycleFixture, AChangeAppliedAtOnceReachesEveryComponentWithoutAFrame) {
    driver.Engine().ApplyLifecycleNow({LifecycleEvent::FocusLost, LifecycleEvent::Paused});
    // There are no Update entries because no frame ran.
    EXPECT_EQ(log, (std::vector<std::string>{"one.Blur", "two.Blur", "one.Pause", "two.Pause"}));
    EXPECT_TRUE(Application::IsPaused());
    log.clear();
    driver.Engine().ApplyLifecycleNow({LifecycleEvent::Resumed, LifecycleEvent::FocusGained});
    EXPECT_EQ(log, (std::vector<std::string>{"one.Resume", "two.Resume", "one.Focus", "two.Focus"}));
    EXPECT_FALSE(Application::IsPaused());
}
