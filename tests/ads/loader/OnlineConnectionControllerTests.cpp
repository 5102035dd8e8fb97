// The online check in front of the loader: online at start the dialog never
// appears; offline the no-internet dialog waits (settings keep it up, quit
// ends the game) and going online hides it within a second.
#include <gtest/gtest.h>

#include "ads/loader/CustomAlertDialogAsHelper.h"
#include "ads/loader/CustomDialogController.h"
#include "ads/loader/FakeLoader.h"
#include "ads/loader/LoaderNames.h"
#include "ads/loader/NoInternetEkran.h"
#include "ads/loader/OnlineConnectionController.h"
#include "common/MiscellaneousLibrary.h"
#include "common/NetworkSettings.h"
#include "common/SceneKit.h"
#include "common/Settings.h"
#include "engine/platform/MainThreadDispatcher.h"
#include "support/SceneFixture.h"

namespace {

using namespace ads::loader;

// Puts a settings-driven online check in front of the loader and follows what it holds back. While
// the network setting says offline, the alert dialog is up and the start object stays inactive;
// once it says online, the dialog goes and the loader begins its own wait. Tests switch the
// network through SetOnline and then advance the clock, because the change is noticed by a
// repeated check. The later tests cover the routing-table parsing, an older screen that asks the
// host activity, and a sample dialog controller.
class OnlineCheckTest : public support::SceneTest {
protected:
    void SetUp() override {
        // Static state left by an earlier loader run would make the loader step aside, so it is
        // reset before the scene fixture comes up. The tests then start offline unless they set
        // the network themselves before opening the scene.
        FakeLoader::firstTime = true;
        support::SceneTest::SetUp();
        SetOnline(false);
    }

    /// The deployment asks for the online check; the network answers `online`.
    void SetOnline(bool online) {
        // Both keys are passed each time because Set replaces the earlier settings; giving the
        // network alone would switch the online check off.
        common::Settings::Set({{"startup", {{"onlineCheck", true}}}, {"network", {{"available", online}}}});
    }

    bool DialogShown() { return d().IsShown("AlertView"); }
};

TEST_F(OnlineCheckTest, OnlineAtStartNeverShowsTheDialog) {
    SetOnline(true);
    ASSERT_TRUE(Open(shared::Scenes::kLoader));
    EXPECT_FALSE(DialogShown());
    EXPECT_TRUE(d().Find(kStartObject)->ActiveSelf());
    // The loader's one-second wait starts with the scene when the check passes at once, so 1.1
    // seconds is enough for its log line.
    d().Advance(1.1f);
    EXPECT_TRUE(d().Logs().Contains("RUN LOADER"));
}

TEST_F(OnlineCheckTest, OfflineWaitsOnTheDialogUntilOnline) {
    ASSERT_TRUE(Open(shared::Scenes::kLoader));
    ASSERT_TRUE(DialogShown());
    EXPECT_EQ(d().Label(kAlertTitle), "No internet connection. Please turn on Wi-Fi or mobile data.");
    EXPECT_EQ(d().Label(kAlertConfirmCaption), "Settings");
    EXPECT_EQ(d().Label(kAlertDeclineCaption), "Quit");
    // An unblocked loader logs its line after about one second, so ten silent seconds show that
    // the dialog really holds it back.
    d().Advance(10);
    EXPECT_TRUE(DialogShown());
    EXPECT_FALSE(d().Find(kStartObject)->ActiveSelf());
    EXPECT_FALSE(d().Logs().Contains("RUN LOADER"));

    SetOnline(true);
    // Just over one second, enough for the next repeat of the check to see the new setting. The
    // loader's own wait begins only then, which is why another 1.1 seconds follow before its log
    // line is expected.
    d().Advance(1.05f);
    EXPECT_FALSE(DialogShown());
    EXPECT_TRUE(d().Find(kStartObject)->ActiveSelf());
    d().Advance(1.1f);
    EXPECT_TRUE(d().Logs().Contains("RUN LOADER"));
    // No first-session key was stored, so the loader steps aside to the menu and no continue
    // button has to be tapped.
    ASSERT_TRUE(d().StepUntil([&] { return d().CurrentScene() == shared::Scenes::kMainScene; }, 2));
}

TEST_F(OnlineCheckTest, SettingsKeepWaitingAndQuitEndsTheGame) {
    ASSERT_TRUE(Open(shared::Scenes::kLoader));
    // Confirming opens the settings and changes nothing else: the dialog stays and no quit is
    // requested, so the same dialog can still be declined below.
    ASSERT_TRUE(d().Tap(kAlertConfirm));
    EXPECT_TRUE(d().Logs().Contains("CustomDialogBridge ConfirmClicked"));
    EXPECT_TRUE(d().Logs().Contains("OpenWiFiSettings(\"AAAA\")"));
    EXPECT_TRUE(DialogShown());
    EXPECT_FALSE(d().Engine().QuitRequested());

    ASSERT_TRUE(d().Tap(kAlertDecline));
    EXPECT_TRUE(d().Logs().Contains("CustomDialogBridge DeclineClicked"));
    EXPECT_TRUE(d().Engine().QuitRequested());
    EXPECT_TRUE(d().Logs().Contains("time scale 1"));
    // Quitting is a request that the test reads as a flag; the scene is still there, so the
    // controller can be found and its state checked.
    auto* check = d().Find(kOnlineCheck)->GetComponent<OnlineConnectionController>();
    EXPECT_TRUE(check->declined);
}

// Settings on a desktop with no network settings program: the dialog says so
// under its question, one line is logged, and the dialog keeps waiting. With a
// program installed it is started and the dialog stays as it was.
TEST_F(OnlineCheckTest, SettingsSaysInTheDialogWhenThereIsNothingToOpen) {
    ASSERT_TRUE(Open(shared::Scenes::kLoader));
    const std::string question = d().Label(kAlertTitle);
    ASSERT_TRUE(d().Tap(kAlertConfirm));
    EXPECT_EQ(d().Label(kAlertTitle),
              question + "\n\nThere is no network settings program on this computer.");
    EXPECT_EQ(d().Logs().Count("no network settings program to open"), 1);
    EXPECT_EQ(d().Label(kAlertConfirmCaption), "Settings");
    EXPECT_TRUE(DialogShown());

    common::NetworkSettings::UsePrograms(std::vector<common::SettingsProgram>{{"/bin/true", {}}});
    ASSERT_TRUE(Open(shared::Scenes::kLoader));
    d().Logs().Clear();
    ASSERT_TRUE(d().Tap(kAlertConfirm));
    EXPECT_EQ(d().Label(kAlertTitle), question);
    EXPECT_EQ(d().Logs().Count("OpenWiFiSettings(\"AAAA\"): started /bin/true"), 1);
    EXPECT_FALSE(d().Logs().Contains("no network settings program"));
    EXPECT_TRUE(DialogShown());
}

// On a landscape screen the card grows from its portrait size, so its text
// reads as on a phone, and still fits the screen with the note under the question.
TEST_F(OnlineCheckTest, OnALandscapeScreenTheDialogGrowsAndFits) {
    Start(1280, 720);
    SetOnline(false);
    ASSERT_TRUE(Open(shared::Scenes::kLoader));
    ASSERT_TRUE(DialogShown());
    ASSERT_TRUE(d().Tap(kAlertConfirm));
    d().Step();
    engine::GameObject* card = d().Find("AlertCard");
    auto* canvas = d().Find(kAlertDialog)->GetComponent<engine::Canvas>();
    kit::Area visible = kit::VisibleArea(*canvas);
    float scale = card->GetTransform().LocalScale().x;
    EXPECT_GE(scale, 1.5f);
    // The panel is 900 by 620 reference units at full scale.
    EXPECT_LE(900 * scale, visible.Size().x);
    EXPECT_LE(620 * scale, visible.Size().y);
    EXPECT_TRUE(d().Tap(kAlertConfirm)) << "the Settings button is still where a tap finds it";
}

TEST_F(OnlineCheckTest, TheDialogHoldsTapsAwayFromTheScene) {
    ASSERT_TRUE(Open(shared::Scenes::kLoader));
    // A tap beside the card lands on the dim backdrop, not on anything below.
    d().TapAt({5, 5});
    EXPECT_TRUE(DialogShown());
    EXPECT_EQ(d().CurrentScene(), shared::Scenes::kLoader);
}

TEST_F(OnlineCheckTest, OffByDefaultTheLoaderStartsAtOnce) {
    // This replaces the settings made in SetUp, so the online check is no longer asked for. The
    // network stays unavailable to show that being offline alone does not hold the loader.
    common::Settings::Set({{"network", {{"available", false}}}});
    ASSERT_TRUE(Open(shared::Scenes::kLoader));
    // The check is absent from the scene altogether, not merely inactive.
    EXPECT_EQ(d().Find(kOnlineCheck), nullptr);
    EXPECT_FALSE(DialogShown());
    d().Advance(1.1f);
    EXPECT_TRUE(d().Logs().Contains("RUN LOADER"));
}

TEST(MiscellaneousLibrary, ReadsTheDefaultRouteFromTheRoutingTables) {
    const std::string heading =
        "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
    // A default route has both destination and mask zero, and its flags must have the lowest bit,
    // up, set: 0003 has it. Of the rejected rows below, the first has a destination of its own and
    // the second has flags 0002, where that bit is clear.
    EXPECT_TRUE(common::MiscellaneousLibrary::HasDefaultRoute(
        heading + "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n"));
    // Only a local network, a default route that is down, or nothing at all.
    EXPECT_FALSE(common::MiscellaneousLibrary::HasDefaultRoute(
        heading + "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n"));
    EXPECT_FALSE(common::MiscellaneousLibrary::HasDefaultRoute(
        heading + "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n"));
    EXPECT_FALSE(common::MiscellaneousLibrary::HasDefaultRoute(""));
    // A row with too few columns counts as no route and must not throw.
    EXPECT_FALSE(common::MiscellaneousLibrary::HasDefaultRoute(heading + "garbage\n"));

    // An IPv6 address is written as 32 hexadecimal digits without separators. Both rows below
    // share this zero destination and the prefix length 00, so those two columns alone cannot tell
    // a usable route from the reject route.
    const std::string zeros(32, '0');
    EXPECT_TRUE(common::MiscellaneousLibrary::HasDefaultRoute6(
        zeros + " 00 " + zeros +
        " 00 fe800000000000000000000000000001 00000400 00000001 00000000 00000003 eth0\n"));
    // The kernel's catch-all reject route on the loopback is not a way out.
    EXPECT_FALSE(common::MiscellaneousLibrary::HasDefaultRoute6(zeros + " 00 " + zeros + " 00 " + zeros +
                                                                " ffffffff 00000001 00000000 00200200 lo\n"));
}

/// Stands for the older screen controller that switches screens by number.
class ScreenSwitchRecorder : public engine::Component {
public:
    std::vector<std::string>* screens = nullptr;
    void Awake() override {
        OnMessage(kShowScreenMessage, [this](const engine::MessageArg& arg) {
            if (auto* n = std::get_if<std::string>(&arg))
                screens->push_back(*n);
        });
    }
};

TEST_F(OnlineCheckTest, OlderScreenAsksEveryTwoSecondsUntilTheActivityAnswers) {
    std::vector<std::string> asked, screens;
    engine::HostActivity::SetHandler([&](const std::string& method, const std::vector<std::string>& args) {
        asked.push_back(method + " " + (args.empty() ? "" : args[0]));
        return std::string();
    });
    d().Engine().RegisterScene("NoInternet", 50, [&](engine::Scene& s) {
        s.CreateObject("Camera")->AddComponent<engine::Camera>();
        s.CreateObject(kScreenControlObject)->AddComponent<ScreenSwitchRecorder>()->screens = &screens;
        s.CreateObject("NoInternetEkran")->AddComponent<NoInternetEkran>();
    });
    ASSERT_TRUE(d().LoadScene("NoInternet"));
    d().Advance(4.5f);
    EXPECT_EQ(asked, (std::vector<std::string>{"ProveriNet2 efesdsd", "ProveriNet2 efesdsd",
                                               "ProveriNet2 efesdsd"}));
    d().Find("NoInternetEkran")->SendMessage("ProverioNet", std::string("nema"));
    EXPECT_TRUE(screens.empty());
    d().Find("NoInternetEkran")->SendMessage("ProverioNet", std::string("ima"));
    EXPECT_EQ(screens, std::vector<std::string>{"5"});
    d().Advance(5);
    EXPECT_EQ(asked.size(), 3u) << "no more checks once online";
    engine::HostActivity::SetHandler(nullptr);
}

TEST_F(OnlineCheckTest, SampleDialogControllerLogsOnTheMainThread) {
    d().Engine().RegisterScene("DialogSample", 51, [](engine::Scene& s) {
        s.CreateObject("Camera")->AddComponent<engine::Camera>();
        s.CreateObject("CustomDialogController")->AddComponent<CustomDialogController>();
    });
    ASSERT_TRUE(d().LoadScene("DialogSample"));
    auto* sample = d().Find("CustomDialogController")->GetComponent<CustomDialogController>();
    sample->ShowDialogClicked();
    // Work handed to the main thread runs during a frame, so each call or tap in this test is
    // followed by a step before its effect is checked.
    d().Step();
    EXPECT_TRUE(DialogShown());
    EXPECT_EQ(d().Label(kAlertTitle), "No net! Go to settings");
    ASSERT_TRUE(d().Tap(kAlertConfirm));
    d().Step();
    EXPECT_TRUE(d().Logs().Contains("CustomDialogController confirm clicked"));
    sample->HideDialogClicked();
    d().Step();
    EXPECT_FALSE(DialogShown());
}

}  // namespace
