// The creature composer as a player meets it: stepping parts left and right
// on the two alternating sets, the counted actions, the share menu and its
// numbered pictures, a capture that never comes, a missing picture, the
// share-menu texts and Escape.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Audio.h"
#include "engine/time/Animation.h"
#include "game/composer/ComposerNames.h"
#include "game/composer/GlavnaSkripta.h"
#include "game/menu/PrviMeni.h"
#include "game/shared/PrefKeys.h"
#include "support/GrownUp.h"
#include "support/SceneFixture.h"

namespace {

namespace fs = std::filesystem;
using composer::GlavnaSkripta;
constexpr char kScene[] = "Composer";

// Both statics outlive a scene and a test, so SetUp puts them back before each one: klik at 0, so
// that actions counted by an earlier test cannot bring the ad call early, and the sound on. A test
// that needs another value sets it in its own body, before it opens the scene.
class ComposerTest : public support::SceneTest {
protected:
    support::GrownUpHoldsTheDevice grownUp;
    void SetUp() override {
        GlavnaSkripta::klik = 0;
        menu::PrviMeni::sound = true;
        support::SceneTest::SetUp();
    }
    // Looks the component up afresh at each call, because Open puts a new scene in place; a
    // reference kept across Open would point into the old one. It needs an open scene, as the
    // lookup result is dereferenced unchecked.
    GlavnaSkripta& g() { return *d().Find("GlavnaSkripta")->GetComponent<GlavnaSkripta>(); }
    // Reads the texture the slot's renderer draws, which is empty when the picture is missing.
    std::string Picture(const std::string& slot) {
        return d().Find(slot)->GetComponent<engine::SpriteRenderer>()->DrawnTexture();
    }
    /// Captures write a small file at once, as the desktop's screen does after drawing.
    void CapturesWrite() {
        // Set on the component of the open scene, so this is called after Open. The file exists
        // before the function returns true, so the wait for it ends quickly, and the camera size
        // is noted at the moment of capture, when it differs from the size seen before and after.
        g().capture = [this](const std::string& path, int superSize) {
            captures.push_back(superSize);
            cameraSizes.push_back(engine::Camera::Main()->orthographicSize);
            std::ofstream(path) << "png";
            return true;
        };
    }
    // The opening bracket ends the method name, so a method whose name merely begins with this one
    // is not counted.
    int Calls(const std::string& method) { return d().Logs().Count("HostActivity." + method + "("); }
    std::vector<int> captures;
    std::vector<float> cameraSizes;
};

TEST_F(ComposerTest, LegsStepFromNothingToTheLastOrTheFirstPicture) {
    ASSERT_TRUE(Open(kScene));
    ASSERT_TRUE(d().Tap("Dugme4"));
    // Legs start on the left set, so the new picture comes in on the right set.
    EXPECT_EQ(Picture("DesnoNoge"), "NOGE/17");
    // pomNoge flips with each change and tells which set holds the current legs: 1 after the right
    // set came in, 0 again after the left one. The second tap also shows the wrap, from 17 on to
    // 1.
    EXPECT_EQ(g().pomNoge, 1);
    ASSERT_TRUE(d().Tap("Dugme41"));
    EXPECT_EQ(Picture("LevoNoge"), "NOGE/1");
    EXPECT_EQ(g().pomNoge, 0);

    // A reopened scene starts again from no legs on the left set. Had the earlier picture 1 been
    // kept, this step to the right would not give NOGE/1.
    ASSERT_TRUE(Open(kScene));
    ASSERT_TRUE(d().Tap("Dugme41"));
    EXPECT_EQ(Picture("DesnoNoge"), "NOGE/1");
    EXPECT_EQ(d().SoundsPlayed().back(), "sounds/click");
}

TEST_F(ComposerTest, ArmsStartOnTheRightSetSoTheFirstChangeArrivesOnTheLeft) {
    ASSERT_TRUE(Open(kScene));
    EXPECT_EQ(Picture("DesnoRuka"), "RUKA/9");
    ASSERT_TRUE(d().Tap("Dugme3"));
    EXPECT_EQ(Picture("LevoRuka"), "RUKA/8");
    EXPECT_EQ(Picture("LevoRuka2"), "RUKA/8");
    auto* outgoing = d().Find("DesnoRuka")->GetComponent<engine::Animation>();
    auto* incoming = d().Find("LevoRuka")->GetComponent<engine::Animation>();
    EXPECT_EQ(outgoing->LastPlayed(), composer::kGoLeftClip);
    EXPECT_EQ(incoming->LastPlayed(), composer::kComeLeftClip);
    // Half a second is enough for the slide to end, with the incoming arm resting at x = 0.
    d().Advance(0.5f);
    EXPECT_NEAR(d().Find("LevoRuka")->GetTransform().LocalPosition().x, 0.0f, 1e-3f);
}

TEST_F(ComposerTest, HeadsWrapBothWays) {
    ASSERT_TRUE(Open(kScene));
    // Setting the counter by hand to the last head saves stepping there: one step right goes from
    // 20 to 1, one step left from 1 back to 20.
    g().brojacGlava = 20;
    ASSERT_TRUE(d().Tap("Dugme11"));
    EXPECT_EQ(g().brojacGlava, 1);
    ASSERT_TRUE(d().Tap("Dugme1"));
    EXPECT_EQ(g().brojacGlava, 20);
}

TEST_F(ComposerTest, TwoWallpapersMakeTwoNumberedFilesAndComeBack) {
    ASSERT_TRUE(Open(kScene));
    CapturesWrite();
    ASSERT_TRUE(d().Tap(composer::kFinishButton));
    EXPECT_TRUE(d().IsShown("InterfejsMeni"));
    EXPECT_FALSE(d().IsShown("InterfejsLevo"));
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(d().Tap(composer::kWallpaper));
        d().Advance(0.2f);
        EXPECT_TRUE(d().IsShown("InterfejsMeni"));
        // The capture uses a different camera size, so this checks that it is put back after each
        // picture; cameraSizes below holds what it was during the capture.
        EXPECT_FLOAT_EQ(engine::Camera::Main()->orthographicSize, composer::kCameraSize);
    }
    std::string first = d().DataDir() + "/Wallpaper0.png", second = d().DataDir() + "/Wallpaper1.png";
    EXPECT_TRUE(fs::exists(first));
    EXPECT_TRUE(fs::exists(second));
    EXPECT_TRUE(d().Logs().Contains("HostActivity.wallpaper(\"" + first + "\")"));
    EXPECT_TRUE(d().Logs().Contains("HostActivity.wallpaper(\"" + second + "\")"));
    EXPECT_EQ(captures, (std::vector<int>{2, 2}));
    EXPECT_EQ(cameraSizes,
              (std::vector<float>{composer::kWallpaperCameraSize, composer::kWallpaperCameraSize}));

    // Every share keeps its own prefix and method.
    ASSERT_TRUE(d().Tap(composer::kSaveImage));
    ASSERT_TRUE(d().Tap(composer::kContact));
    d().Advance(0.2f);
    ASSERT_TRUE(d().Tap(composer::kShare));
    d().Advance(0.2f);
    // Numbers run separately for each prefix: two wallpapers already exist, yet the first photo
    // and the first Facebook picture are still number 0.
    EXPECT_TRUE(d().Logs().Contains("HostActivity.SaveToSD(\"" + d().DataDir() + "/Photo0.png\")"));
    EXPECT_TRUE(d().Logs().Contains("HostActivity.facebook(\"" + d().DataDir() + "/Facebook0.png\")"));
}

TEST_F(ComposerTest, TheFifthCountedActionCallsForAdsOnceARun) {
    ASSERT_TRUE(Open(kScene));
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(d().Tap("Dugme21"));
    EXPECT_EQ(Calls(composer::kOtherAdsMethod), 0);
    // Sound switches count nothing.
    ASSERT_TRUE(d().Tap(composer::kSoundButton));
    EXPECT_EQ(Calls(composer::kOtherAdsMethod), 0);
    ASSERT_TRUE(d().Tap(composer::kShuffleButton));
    EXPECT_EQ(Calls(composer::kOtherAdsMethod), 1);
    EXPECT_TRUE(d().Logs().Contains("HostActivity.DrugeReklame(\"\")"));
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(d().Tap("Dugme51"));
    // The counted taps so far are 4 + 1 + 6 = 11, but klik stands at 12, so it is not a plain
    // tally of taps. Compare it with care when changing when the ads are called.
    EXPECT_EQ(GlavnaSkripta::klik, 12);
    EXPECT_EQ(Calls(composer::kOtherAdsMethod), 1);

    // The count lives for the run, not for the scene.
    ASSERT_TRUE(Open(kScene));
    ASSERT_TRUE(d().Tap("Dugme21"));
    EXPECT_EQ(Calls(composer::kOtherAdsMethod), 1);
}

TEST_F(ComposerTest, ACaptureThatNeverAppearsGivesUpAndShowsTheMenuAgain) {
    ASSERT_TRUE(Open(kScene));
    // Reports success without writing a file, so the composer is left waiting for one until its
    // time limit.
    g().capture = [](const std::string&, int) { return true; };
    ASSERT_TRUE(d().Tap(composer::kFinishButton));
    ASSERT_TRUE(d().Tap(composer::kWallpaper));
    // The two steps straddle the limit: half a second before it the menu must still be hidden,
    // half a second after it the wait must have ended.
    d().Advance(GlavnaSkripta::kCaptureWaitSeconds - 0.5f);
    EXPECT_FALSE(d().IsShown("InterfejsMeni"));
    d().Advance(1.0f);
    EXPECT_TRUE(d().IsShown("InterfejsMeni"));
    EXPECT_FLOAT_EQ(engine::Camera::Main()->orthographicSize, composer::kCameraSize);
    EXPECT_EQ(Calls(composer::kWallpaperMethod), 0);
    EXPECT_TRUE(d().Logs().Contains("never appeared"));
}

TEST_F(ComposerTest, AFailedCaptureBringsTheMenuBackAtOnceAndHandsNothingOver) {
    ASSERT_TRUE(Open(kScene));
    ASSERT_TRUE(d().Tap(composer::kFinishButton));
    // The headless screen cannot write pictures, as an unwritable data folder cannot take them.
    ASSERT_TRUE(d().Tap(composer::kSaveImage));
    d().Advance(0.1f);
    EXPECT_TRUE(d().IsShown("InterfejsMeni"));
    EXPECT_EQ(Calls(composer::kSaveToSD), 0);
    EXPECT_TRUE(d().Logs().Contains("Photo0.png"));
    // This tells a refused capture from one that timed out: the log names the file, but the
    // waiting never began or was cut short.
    EXPECT_FALSE(d().Logs().Contains("never appeared"));
    EXPECT_FALSE(fs::exists(d().DataDir() + "/Photo0.png"));
    EXPECT_TRUE(d().IsShown(composer::kSaveMessage));
    EXPECT_EQ(d().Label(composer::kSaveMessageText), "The picture could not be saved");
}

// "Save image" answers with a short message that says where the picture went
// (as the Android side answers it), in the share menu's language, for a few
// seconds; a picture that could not be kept says so instead.
TEST_F(ComposerTest, SaveImageSaysWhereThePictureWent) {
    std::string place = "~/Pictures/Face-Off Math";
    // The handler holds place by reference, so clearing the string later changes its answer
    // without a new handler. An empty answer means that no picture was kept.
    engine::HostActivity::SetHandler([&](const std::string& method, const std::vector<std::string>&) {
        return method == composer::kSaveToSD ? place : std::string();
    });
    ASSERT_TRUE(Open(kScene));
    CapturesWrite();
    ASSERT_TRUE(d().Tap(composer::kFinishButton));
    EXPECT_FALSE(d().IsShown(composer::kSaveMessage));
    ASSERT_TRUE(d().Tap(composer::kSaveImage));
    // Stopping on the frame the message appears lets the next Advance measure its whole display
    // time from there.
    ASSERT_TRUE(d().StepUntil([&] { return d().IsShown(composer::kSaveMessage); }, 1));
    EXPECT_EQ(d().Label(composer::kSaveMessageText), "Picture saved in\n~/Pictures/Face-Off Math");
    EXPECT_TRUE(d().IsShown("InterfejsMeni")) << "the menu is back under the message";
    d().Advance(GlavnaSkripta::kSaveMessageSeconds + 0.1f);
    EXPECT_FALSE(d().IsShown(composer::kSaveMessage));

    // Nothing kept, in German.
    place.clear();
    // The scene stays open here, so the message must take its language from the stored index when
    // it is shown, not when the scene was built.
    d().Prefs().SetInt(shared::PrefKeys::kLanguageIndex, 5);
    ASSERT_TRUE(d().Tap(composer::kSaveImage));
    ASSERT_TRUE(d().StepUntil([&] { return d().IsShown(composer::kSaveMessage); }, 1));
    EXPECT_EQ(d().Label(composer::kSaveMessageText), "Das Bild konnte nicht gespeichert werden");
    // Other shares say nothing.
    d().Advance(GlavnaSkripta::kSaveMessageSeconds + 0.1f);
    // The previous message has timed out by now, so one seen after this tap could only come from
    // the contact share.
    ASSERT_TRUE(d().Tap(composer::kContact));
    d().Advance(0.5f);
    EXPECT_FALSE(d().IsShown(composer::kSaveMessage));
    // The handler is shared by the whole program and refers to a local of this test, so it must
    // not outlive it.
    engine::HostActivity::SetHandler(nullptr);
}

TEST_F(ComposerTest, AMissingPictureShowsNothingButStillSlides) {
    ASSERT_TRUE(Open(kScene));
    // Raising the number of legs to 18 makes the step from 17 go on to 18, which has no picture,
    // instead of wrapping to 1.
    g().brojNoge = 18;
    g().brojacNoge = 17;
    ASSERT_TRUE(d().Tap("Dugme41"));
    EXPECT_EQ(Picture("DesnoNoge"), "");
    EXPECT_TRUE(
        d().Find("DesnoNoge")->GetComponent<engine::Animation>()->IsPlaying(composer::kComeRightClip));
}

TEST_F(ComposerTest, ShareMenuTextsFollowTheStoredLanguageIndex) {
    struct Case {
        int value;
        const char* share;
        const char* contact;
    };
    // Indexes 10 and -1 have no texts of their own here and expect English. The line break in the
    // German text and the leading space in the Greek one are part of the expected labels.
    const Case cases[] = {{5, "Auf Facebook teilen", "Gesetzt als \nAnsprechpartner photo"},
                          {6, "Поделиться в Facebook", "Установить как фото контакта"},
                          {9, " Κοινοποιήστε στο Facebook", "Βαλτε ως φωτογραφία επαφής"},
                          {10, "Share on Facebook", "Set as contact photo"},
                          {-1, "Share on Facebook", "Set as contact photo"}};
    for (const Case& c : cases) {
        d().Prefs().SetInt(shared::PrefKeys::kLanguageIndex, c.value);
        ASSERT_TRUE(Open(kScene));
        d().Step();
        EXPECT_EQ(d().Label("ShareTekst"), c.share) << c.value;
        EXPECT_EQ(d().Label("ContactTekst"), c.contact) << c.value;
    }
}

TEST_F(ComposerTest, SoundFollowsTheFirstMenuAndIsStored) {
    // Set before Open, because the scene takes its volume and its choice of sound button from this
    // switch as it starts.
    menu::PrviMeni::sound = false;
    ASSERT_TRUE(Open(kScene));
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.0f);
    EXPECT_TRUE(d().IsShown(composer::kSoundOffButton));
    EXPECT_FALSE(d().IsShown(composer::kSoundButton));
    ASSERT_TRUE(d().Tap(composer::kSoundOffButton));
    EXPECT_TRUE(menu::PrviMeni::sound);
    // The default of -1 tells a value that was never stored from a stored 1.
    EXPECT_EQ(d().Prefs().GetInt(shared::PrefKeys::kSound, -1), 1);
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 1.0f);
}

TEST_F(ComposerTest, EscapeClosesTheShareMenuThenLeaves) {
    ASSERT_TRUE(Open(kScene));
    ASSERT_TRUE(d().Tap(composer::kFinishButton));
    // With the share menu open, Escape only returns to the part buttons; the same key leaves for
    // the main scene once the menu is closed.
    d().PressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(d().IsShown("InterfejsMeni"));
    EXPECT_TRUE(d().IsShown("InterfejsDesno"));
    d().PressKey(engine::KeyCode::Escape);
    EXPECT_EQ(d().CurrentScene(), "MainScene");
}

TEST_F(ComposerTest, CreatureAndOtherGamesCallTheAndroidSide) {
    ASSERT_TRUE(Open(kScene));
    ASSERT_TRUE(d().Tap(composer::kMakeMe));
    ASSERT_TRUE(d().Tap(composer::kMoreAppsButton));
    EXPECT_EQ(Calls(composer::kAnotherGameMethod), 1);
    EXPECT_EQ(Calls(composer::kMoreApps), 1);
    ASSERT_TRUE(d().Tap(composer::kFinishButton));
    // Starting over is tapped from the share menu, hence the finish button first, and the step
    // after it lets the scene change take place.
    ASSERT_TRUE(d().Tap(composer::kStartOver));
    d().Step();
    EXPECT_EQ(d().CurrentScene(), "Consent");
}

}  // namespace
