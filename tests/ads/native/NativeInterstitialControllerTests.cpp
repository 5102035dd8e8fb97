// The native interstitial on the orchestration: the desktop source delivers
// an ad, native-first shows it, the player closes it with the buttons or a
// tap on the ad, and the pictures are checked before the screen opens.
#include <filesystem>
#include <fstream>

#include "ads/AdsOrchestrationFixture.h"
#include "ads/native/NativeAdPicture.h"
#include "ads/native/NativeAdSource.h"
#include "ads/native/NativeInterstitialController.h"
#include "ads/native/NativeInterstitialLayer.h"

namespace ads_test {
namespace {
using ads::NativeInterstitialController;

// Joins a screen, its controller, an ad source and the base fixture's orchestration around one
// shared data struct. Tests either let the source deliver, through ShowNative, or put textures
// into the orchestration by hand and skip the wait.
class NativeInterstitialTest : public AdsOrchestrationTest {
protected:
    ads::NativeInterstitialData data;
    engine::GameObject* screen = nullptr;
    NativeInterstitialController* controller = nullptr;
    ads::NativeAdSource* source = nullptr;

    void SetUp() override {
        AdsOrchestrationTest::SetUp();
        auto& scene = d.Engine().LongLived();
        screen = scene.CreateObject("NativeInterstitial");
        screen->SetActive(false);
        controller = screen->AddComponent<NativeInterstitialController>();
        controller->dijalogData2 = &data;
        orchestration->nativeInterstitialObject = screen;
        orchestration->interstitialData2 = &data;
        source = scene.CreateObject("NativeAdSource")->AddComponent<ads::NativeAdSource>();
        source->orchestration = orchestration;
        source->data = &data;
        source->screen = screen;
        source->dataDir = d.DataDir();
        // Has to stay below the 5 seconds ShowNative waits for an ad to become ready.
        source->settings.deliverSeconds = 3;
        start.nativeIsFirst = true;
        d.Step();
    }
    void TearDown() override {
        // The volume is class-wide and a shown ad mutes it, so a test that ends with the screen
        // open would hand its silence to the next one.
        engine::AudioListener::SetVolume(1);
        AdsOrchestrationTest::TearDown();
    }

    /// Lets the source deliver and opens the screen for the entry.
    void ShowNative() {
        ASSERT_TRUE(d.StepUntil([&] { return orchestration->ProveriSpremnostNativeInterstitial(); }, 5));
        orchestration->PrikaziReklamu("entry");
        d.Step();
        ASSERT_TRUE(controller->Shown());
    }
    // The point comes from the controller's own layer, so the tests hold no coordinates; the step
    // lets the tap take effect before the checks.
    void TapPart(const std::string& name) {
        d.TapAt(controller->Layer().PointOf(name));
        d.Step();
    }
    // Uses EXPECT because a fatal ASSERT needs a function that returns void. The picture is one
    // flat colour, since its callers depend only on its size and path.
    std::string WritePicture(const std::string& name, int w, int h) {
        std::string file = d.DataDir() + "/" + name;
        EXPECT_TRUE(ads::WriteNativeAdPng(file, w, h, [](int, int) { return 0x336699ffu; }));
        return file;
    }
};

TEST_F(NativeInterstitialTest, TheSourcesAdIsShownFirstFilledMutedAndClosedWithTheXButton) {
    // 0.8 differs from both the muted 0 and the 1 that TearDown sets, so the check after closing
    // proves that the earlier volume came back.
    engine::AudioListener::SetVolume(0.8f);
    ShowNative();
    EXPECT_EQ(NativeInterstitialController::currentLocation, "entry");
    EXPECT_EQ(controller->titleTXTd2.text, source->settings.title);
    EXPECT_EQ(controller->descriptionTXTd2.text, source->settings.description);
    EXPECT_EQ(controller->callToActionTXTd2.text, "Install now");
    EXPECT_TRUE(log.Contains("textureOdnos : 2"));
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.0f);
    EXPECT_TRUE(controller->Layer().CoversGame());
    // The network's interstitial was not asked for: the native ad came first.
    EXPECT_FALSE(log.Contains("NIJE SPREMAN NATIVE INTERSTITIAL"));

    TapPart(NativeInterstitialController::kXButton);
    EXPECT_TRUE(log.Contains("KlikNa2DObjekat native ad: xDugmeNativeInterstitial"));
    EXPECT_TRUE(log.Contains("zatvara native ad"));
    EXPECT_FALSE(screen->ActiveSelf());
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.8f);
    EXPECT_FALSE(data.imaVelikuSlikuNativeIntersititial);
    EXPECT_TRUE(log.Contains("UcitajNoviNativeInterstitialAd2"));
    // The next ad comes from the source's own schedule, not from the unanswered request.
    EXPECT_TRUE(d.StepUntil([&] { return orchestration->ProveriSpremnostNativeInterstitial(); }, 5));
}

TEST_F(NativeInterstitialTest, ATapOnTheAdClosesItASecondLaterAndRestoresEvenASilentVolume) {
    engine::AudioListener::SetVolume(0);
    ShowNative();
    TapPart(NativeInterstitialController::kInstall);
    EXPECT_TRUE(log.Contains("KlikNa2DObjekat native ad: Install2Dugme"));
    // The close comes about a second after the tap: the screen is still up at 0.5 s and gone by
    // 0.5 + 0.7 = 1.2 s.
    d.Advance(0.5f);
    EXPECT_TRUE(controller->Shown());
    d.Advance(0.7f);
    EXPECT_FALSE(controller->Shown());
    EXPECT_FALSE(screen->ActiveSelf());
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.0f);
    EXPECT_TRUE(opened.empty());
}

TEST_F(NativeInterstitialTest, PressOnTheAdAndReleaseElsewhereDoesNotClickButReleasesThePress) {
    ShowNative();
    d.PressAt(controller->Layer().PointOf(NativeInterstitialController::kBigImage));
    d.Step();
    EXPECT_TRUE(controller->PressedFlag(NativeInterstitialController::kBigImage));
    // The release lands on the close button, which would close the screen if a release alone
    // counted as a click. The 1.5 s wait at the end outlasts the one-second delay that follows a
    // real tap on the ad.
    d.MoveTo(controller->Layer().PointOf(NativeInterstitialController::kCloseButton));
    d.ReleaseAt(controller->Layer().PointOf(NativeInterstitialController::kCloseButton));
    d.Step();
    EXPECT_FALSE(controller->PressedFlag(NativeInterstitialController::kBigImage));
    EXPECT_FALSE(log.Contains("KlikNa2DObjekat"));
    d.Advance(1.5f);
    EXPECT_TRUE(controller->Shown());
}

TEST_F(NativeInterstitialTest, TheBigImageIsFittedIntoItsBox) {
    struct Case {
        int w, h;
        float fittedW, fittedH;
    };
    // The box is 1536 by 642 and the picture keeps its proportions. For 1000 x 500 the height is
    // the limit: 642 x 2 = 1284 wide. For 2000 x 500 the width is the limit: 1536 / 4 = 384 high.
    // The third picture matches the box and keeps its size.
    for (Case c : {Case{1000, 500, 1284, 642}, Case{2000, 500, 1536, 384}, Case{1536, 642, 1536, 642}}) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        orchestration->icon.reset();
        orchestration->textures = {{c.w, c.h, WritePicture("big.png", c.w, c.h), "big"}};
        ASSERT_TRUE(controller->PodesiDijalog2());
        EXPECT_EQ(controller->slikaBigNative2.sizeDelta.x, c.fittedW);
        EXPECT_EQ(controller->slikaBigNative2.sizeDelta.y, c.fittedH);
        // Without a logo of its own the ad's first picture serves as the logo.
        EXPECT_EQ(controller->slikaNative2.sprite, "big");
    }
}

TEST_F(NativeInterstitialTest, AMissingOrNonPicturePictureKeepsTheScreenClosed) {
    std::string text = d.DataDir() + "/notapicture.png";
    std::ofstream(text) << "this is not a picture, only some text long enough for a header";
    std::string good = WritePicture("logo.png", 64, 64);
    for (const std::string& bigFile : {d.DataDir() + "/missing.png", text}) {
        SCOPED_TRACE(bigFile);
        engine::AudioListener::SetVolume(0.6f);
        log.Clear();
        orchestration->icon = ads::NativeAdTexture{64, 64, good, "logo"};
        orchestration->textures = {{1000, 500, bigFile, "big"}};
        // Set by hand so the orchestration takes the ad as ready without a delivery from the
        // source. The logo is a good picture, which leaves the big one as the reason for refusing.
        orchestration->unifiedNativeAdFullyLoaded = true;
        orchestration->PrikaziReklamu("entry");
        d.Step();
        EXPECT_FALSE(controller->Shown());
        EXPECT_FALSE(screen->ActiveSelf());
        EXPECT_EQ(log.Count("Native interstitial not shown"), 1);
        EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.6f);
        // This value is static and outlives the round, so it is set back before the next file asks
        // for the entry ad again.
        ads::Komunikacija::vremeZadnjeReklame = -60;
    }
}

// The operations scene buttons are bound to: the first AdChoices button only
// logs, the three inert ones leave the open screen as it is, and filling the
// dialog again shows the ad the data now holds.
TEST_F(NativeInterstitialTest, TheButtonOperationsLogDoNothingOrFillTheDialogAgain) {
    ShowNative();
    controller->KlikNaAdchoice();
    EXPECT_TRUE(log.Contains("otvara adchoices1"));
    controller->OtvoriNativeAd();
    controller->UkljuciX();
    controller->TestirajImplementaciju();
    d.Step();
    EXPECT_TRUE(controller->Shown());
    EXPECT_TRUE(opened.empty());

    // The controller holds its own title text from the last filling, so the changed data is
    // expected on screen only after the dialog is filled again.
    data.adtitleFaceInterstitial = "Another title";
    controller->UpaliOdgovarajuciDijalog();
    EXPECT_EQ(controller->titleTXTd2.text, "Another title");
    EXPECT_TRUE(controller->Shown());
}

TEST(NativeAdPicture, HeadersAreReadBackAndDamagedOnesRefused) {
    std::string file = (std::filesystem::temp_directory_path() / "native_ad_picture_test.png").string();
    ASSERT_TRUE(ads::WriteNativeAdPng(file, 300, 20, [](int x, int) { return x % 2 ? 0xffffffffu : 0u; }));
    std::string error;
    auto t = ads::ReadNativeAdPicture(file, error);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->width, 300);
    EXPECT_EQ(t->height, 20);
    std::string bytes;
    {
        // The block closes the stream before the file is removed, which some platforms refuse
        // while it is open.
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::filesystem::remove(file);
    // A folder where the picture should be is no picture (and is not opened as one).
    std::filesystem::create_directory(file);
    EXPECT_FALSE(ads::ReadNativeAdPicture(file, error));
    EXPECT_EQ(error, "file is missing");
    std::filesystem::remove(file);
    // A PNG keeps its width in bytes 16 to 19 and its height in bytes 20 to 23, so a cut at 20
    // bytes loses the height.
    EXPECT_FALSE(ads::ParseNativeAdPictureHeader(bytes.substr(0, 20), error));
    std::string huge = bytes;
    // Byte 16 is the highest byte of the big-endian width: 300, or 0x0000012c, becomes 0x7f00012c,
    // which is 2130706732.
    huge[16] = '\x7f';  // width far beyond the limit
    EXPECT_FALSE(ads::ParseNativeAdPictureHeader(huge, error));
    EXPECT_NE(error.find("out of range"), std::string::npos);
}

}  // namespace
}  // namespace ads_test
