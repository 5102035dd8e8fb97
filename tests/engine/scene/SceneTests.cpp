// Scene loading, hook order, long-lived objects and the singleton rule,
// messages and the bad-input paths of the object model.
#include <gtest/gtest.h>

#include <stdexcept>

#include "backend/headless/HeadlessDriver.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {
// Where Hooks components write their calls. It is a global because the scene builders create the
// components and know nothing of the fixture. While it is null, calls are not recorded.
std::vector<std::string>* journal = nullptr;

// Records each lifecycle call as "tag.Hook", so a test can compare the exact order of calls across
// several objects.
struct Hooks : Component {
    std::string tag;
    explicit Hooks(std::string t) : tag(std::move(t)) {}
    void Note(const char* h) {
        if (journal)
            journal->push_back(tag + "." + h);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

// A long-lived singleton: the first copy to wake claims the static pointer and outlives scene
// loads, and a later copy removes its own object.
struct Keeper : Component {
    static Keeper* instance;
    int updates = 0;
    void Awake() override {
        // The early return matters: without it the second copy would take over the pointer and
        // mark its doomed object as long-lived.
        if (instance && instance != this) {
            GameObject::Destroy(GetGameObject());
            return;
        }
        instance = this;
        SceneManager::DontDestroyOnLoad(GetGameObject());
    }
    void Update() override { ++updates; }
    void OnDestroy() override {
        // The second copy is destroyed while the first still lives, so only the registered copy
        // may clear the pointer. Clearing it also lets the next test start with no instance, since
        // the static outlasts a fixture.
        if (instance == this)
            instance = nullptr;
    }
};
Keeper* Keeper::instance = nullptr;

struct Faulty : Component {
    void Update() override { throw std::runtime_error("bad frame"); }
};

// Both scenes build a Keeper, so going from A to B creates the second copy that the singleton rule
// has to remove.
void Register(Engine& e) {
    e.RegisterScene("A", 0, [](Scene& s) {
        s.CreateObject("Keeper")->AddComponent<Keeper>();
        s.CreateObject("First")->AddComponent<Hooks>("a");
    });
    e.RegisterScene("B", 1, [](Scene& s) {
        s.CreateObject("Keeper")->AddComponent<Keeper>();
        s.CreateObject("Second")->AddComponent<Hooks>("b");
    });
}

struct SceneFixture : ::testing::Test {
    std::vector<std::string> log;
    backend::HeadlessDriver driver{{.registerScenes = Register}};
    void SetUp() override { journal = &log; }
    // The journal is cut off before the fixture's members are destroyed, so a hook that runs while
    // the driver shuts down cannot write to a log that is going away.
    void TearDown() override { journal = nullptr; }
};
}  // namespace

TEST_F(SceneFixture, HooksRunInOrderAndLoadsWaitForTheEndOfTheFrame) {
    driver.LoadScene("A");
    // The driver's own LoadScene runs on through the first Update, unlike SceneManager::LoadScene
    // below, which only queues.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));
    log.clear();

    SceneManager::LoadScene("B");
    EXPECT_EQ(driver.CurrentScene(), "A");  // queued, not done
    driver.Step();
    EXPECT_EQ(driver.CurrentScene(), "B");
    // The old scene updates once more, then goes; the new one wakes at the end of the frame.
    EXPECT_EQ(log,
              (std::vector<std::string>{"a.Update", "a.OnDisable", "a.OnDestroy", "b.Awake", "b.OnEnable"}));
}

TEST_F(SceneFixture, LongLivedObjectsSurviveAndASecondCopyDestroysItself) {
    driver.LoadScene("A");
    Keeper* first = Keeper::instance;
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->GetGameObject()->LongLived());
    driver.Engine().QueueLoad("B");
    // The first step loads B at its end and wakes the twin. The second gives the twin's
    // destruction a further frame to finish.
    driver.Step(2);
    EXPECT_EQ(Keeper::instance, first);
    // The scene's own search gives null although the first Keeper is alive, so long-lived objects
    // are not found through the active scene. GameObject::Find does reach them.
    EXPECT_EQ(driver.Engine().ActiveScene().FindAny("Keeper"), nullptr);  // the twin is gone
    EXPECT_EQ(GameObject::Find("Keeper"), first->GetGameObject());
    int before = first->updates;
    driver.Step(3);
    EXPECT_EQ(first->updates, before + 3);
}

TEST_F(SceneFixture, ReloadBuildsAFreshCopy) {
    driver.LoadScene("A");
    GameObject* old = driver.Find("First");
    SceneManager::ReloadScene();
    // The reload, too, takes effect only once a frame has run.
    driver.Step();
    ASSERT_NE(driver.Find("First"), nullptr);
    EXPECT_NE(driver.Find("First"), old);
    EXPECT_EQ(SceneManager::GetActiveScene().BuildIndex(), 0);
}

TEST_F(SceneFixture, BadInputIsLoggedAndTheGameGoesOn) {
    driver.LoadScene("A");
    SceneManager::LoadScene("Nowhere");
    // Register knows only build indexes 0 and 1, so 42 fails as the unknown name does. Neither
    // call disturbs scene A.
    SceneManager::LoadScene(42);
    driver.Step();
    EXPECT_EQ(driver.CurrentScene(), "A");
    EXPECT_TRUE(driver.Logs().Contains("Scene 'Nowhere' couldn't be loaded"));
    EXPECT_TRUE(driver.Logs().Contains("build index 42"));

    driver.Find("First")->SendMessage("NoSuchMessage", 3);
    EXPECT_TRUE(driver.Logs().Contains("SendMessage NoSuchMessage has no receiver"));

    driver.Find("First")->AddComponent<Faulty>();
    driver.Step(2);
    // One log line for each of the two frames: the exception is caught, and the component is still
    // updated in the next frame.
    EXPECT_EQ(driver.Logs().Count("Exception in Faulty.Update on 'First': bad frame"), 2);
}

TEST_F(SceneFixture, MessagesReachEveryHandlerWithTheirArgument) {
    driver.LoadScene("A");
    GameObject* o = driver.Find("First");
    std::string got;
    auto* c = o->AddComponent<Hooks>("m");
    // std::get throws if the argument holds another type, so the handler checks the type as well
    // as the value. That is why the call below passes a std::string and not a bare literal.
    c->OnMessage("PrikaziReklamu", [&](const MessageArg& a) { got = std::get<std::string>(a); });
    o->SendMessage("PrikaziReklamu", std::string("gameOver"));
    EXPECT_EQ(got, "gameOver");
    EXPECT_FALSE(driver.Logs().Contains("no receiver"));
}

TEST_F(SceneFixture, DisablingAndReenablingCallsTheHooksOnce) {
    driver.LoadScene("A");
    log.clear();
    GameObject* o = driver.Find("First");
    o->SetActive(false);
    // The second call changes nothing, so the log holds one OnDisable. Waking the object again
    // gives OnEnable and Update but no second Awake or Start.
    o->SetActive(false);
    driver.Step();
    o->SetActive(true);
    driver.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"a.OnDisable", "a.OnEnable", "a.Update"}));
    o->GetComponent<Hooks>()->SetEnabled(false);
    driver.Step();
    // The frame after the component is disabled adds no Update behind this entry.
    EXPECT_EQ(log.back(), "a.OnDisable");
}

// A component with no Update of its own between two that have one, one of them destroyed and one
// woken later: the others' Start and Update still come in order, frame after frame.
TEST_F(SceneFixture, UpdatesKeepTheirOrderAsComponentsComeAndGo) {
    struct Plain : Component {};
    driver.Engine().RegisterScene("Mixed", 2, [](Scene& s) {
        s.CreateObject("Gone")->AddComponent<Hooks>("g");
        s.CreateObject("Plain")->AddComponent<Plain>();
        GameObject* late = s.CreateObject("Late");
        // The object is inactive before it gets its component, so no "l" hook appears in the first
        // log. Its Awake waits for SetActive(true) further down.
        late->SetActive(false);
        late->AddComponent<Hooks>("l");
        s.CreateObject("Stays")->AddComponent<Hooks>("s");
    });
    driver.LoadScene("Mixed");
    // Both objects wake before either one starts, and both start before either one updates.
    EXPECT_EQ(log, (std::vector<std::string>{"g.Awake", "g.OnEnable", "s.Awake", "s.OnEnable", "g.Start",
                                             "s.Start", "g.Update", "s.Update"}));
    log.clear();
    // Destroy takes effect at the end of the frame: "g" updates once more in the first step and is
    // gone in the second.
    GameObject::Destroy(driver.Find("Gone"));
    driver.Step(2);
    EXPECT_EQ(log,
              (std::vector<std::string>{"g.Update", "s.Update", "g.OnDisable", "g.OnDestroy", "s.Update"}));
    log.clear();
    GameObject* late = driver.Engine().ActiveScene().FindAny("Late");
    ASSERT_NE(late, nullptr);
    late->SetActive(true);
    driver.Step(2);
    // Late wakes last but was created before Stays, so "l" updates ahead of "s" in both frames.
    EXPECT_EQ(log, (std::vector<std::string>{"l.Awake", "l.OnEnable", "l.Start", "l.Update", "s.Update",
                                             "l.Update", "s.Update"}));
}
