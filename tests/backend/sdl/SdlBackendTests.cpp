// The real window: a small scene is drawn, captured to PNG and checked pixel
// by pixel; pushed SDL events reach the engine's input as a player's would.
#include "backend/sdl/SdlBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "SdlEvents.h"
#include "backend/sdl/PngFile.h"
#include "backend/sdl/SpriteTextures.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

// Plays small scenes through a real engine on a real SDL backend and judges the results from
// outside. For drawing, a scene is loaded, a few frames run, the window is saved as a PNG and
// decoded again, and chosen pixels are compared with colours worked out by hand. For input and
// lifecycle, SDL events are queued first and the next engine frame takes them in, so checks come
// after that frame. The expected pixel positions follow from this window size and the camera's
// orthographic size of 5, so a change to either moves them.
constexpr int kWidth = 540, kHeight = 960;

// Colour channels as 0 to 255 integers; int lets EXPECT_NEAR take differences without wrapping
// below zero.
struct Rgb {
    int r, g, b;
};

// Gives each test a fresh window, engine and loaded scene. A fatal failure in SetUp makes gtest
// skip the test body, so tests may use both pointers without checking them.
class SdlWindow : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // The backend comes first because the engine is built on a reference to it and must not
        // outlive it.
        backend = backend::CreateSdlBackend({kWidth, kHeight, "test"}, error);
        ASSERT_NE(backend, nullptr) << error;
        engine = std::make_unique<Engine>(*backend);
        engine->RegisterScene("Window", 0, [](Scene& s) { BuildScene(s); });
        ASSERT_TRUE(engine->LoadNow("Window"));
        // The process id keeps test processes that run side by side from overwriting each other's
        // screenshot.
        shotPath =
            (std::filesystem::temp_directory_path() / ("sdl-shot-" + std::to_string(::getpid()) + ".png"))
                .string();
    }
    void TearDown() override {
        // The engine goes before the backend it refers to; the reverse order would leave it with a
        // dangling reference during its own destruction.
        engine.reset();
        backend.reset();
        // Setting KEEP_SHOT in the environment to any value keeps the last screenshot for viewing
        // after a failure.
        if (!std::getenv("KEEP_SHOT"))
            std::filesystem::remove(shotPath);
    }

    // World is 10 units high (540 x 960 pixels): 96 pixels per unit, centre at (270, 480).
    static void AddCamera(Scene& s) {
        // Shared by all scenes of this fixture, so one conversion holds throughout: pixel x = 270
        // + 96 * world x, and pixel y = 480 - 96 * world y, since image rows count downwards.
        auto cam = s.CreateObject("Main Camera");
        cam->GetTransform().SetLocalPosition({0, 0, -10});
        auto* camera = cam->AddComponent<Camera>();
        camera->orthographicSize = 5;
        camera->backgroundColor = Color::Hex(0x204080);
    }
    // The expected pixels in the tests below are derived from the positions and sizes set here;
    // moving or resizing an object means working them out again. Red at (1, 2), for example, has
    // its centre at pixel (270 + 96, 480 - 192) = (366, 288).
    static void BuildScene(Scene& s) {
        AddCamera(s);

        auto red = s.CreateObject("Red");
        red->GetTransform().SetLocalPosition({1, 2, 0});
        auto* sr = red->AddComponent<SpriteRenderer>();
        sr->shape = SpriteShape::Rectangle;
        sr->size = {1, 1};
        sr->color = Color::Hex(0xff2020);

        auto disc = s.CreateObject("Disc");
        disc->GetTransform().SetLocalPosition({-1.5f, -2, 0});
        auto* dr = disc->AddComponent<SpriteRenderer>();
        dr->shape = SpriteShape::Circle;
        dr->size = {2, 2};
        dr->color = Color::Hex(0x30e030);

        auto bar = s.CreateObject("Bar");
        bar->GetTransform().SetLocalPosition({0, -4, 0});
        auto* im = bar->AddComponent<Image>();
        im->size = {4, 0.5f};
        // Half of a 4 unit bar: the whole spans pixels 78 to 462, and the fill ends at 270.
        im->fillAmount = 0.5f;
        im->color = Color::Hex(0xffff00);

        auto label = s.CreateObject("Label");
        label->GetTransform().SetLocalPosition({0, 4, 0});
        auto* tl = label->AddComponent<TextLabel>();
        tl->text = "Zdravo Привет";
        tl->fontSize = 0.8f;
        tl->color = Color::White();

        // Every script in one wrapped label, with rich text and an outline, at the bottom right.
        auto mixed = s.CreateObject("Mixed");
        mixed->GetTransform().SetLocalPosition({1.5f, -1.5f, 0});
        auto* ml = mixed->AddComponent<TextLabel>();
        ml->text = "Γειά <b>Ж</b> ﺳﻼﻡ สวัสดี こんにちは 안녕 你好 नमस्ते <color=#ff0000>red</color>";
        ml->fontSize = 0.4f;
        ml->maxWidth = 2.4f;
        ml->color = Color::White();
        ml->richText = true;
        // A black outline differs from the background's blue channel as much as the text does, so
        // the width check on this label also notices an outline that strays too far.
        ml->outlineColor = Color::Black();
    }

    /// A new engine on the same window that finds resources in `root` first.
    void RestartWithResources(const std::string& root) {
        // Destroyed before its successor is built, because assigning over it would keep both
        // engines alive on one backend for a moment. The scenes registered with the old engine go
        // with it, so the caller has to register and load one again.
        engine.reset();
        EngineConfig config;
        config.resourceRoots = {root};
        engine = std::make_unique<Engine>(*backend, config);
    }

    /// Runs a few frames and reads the screenshot back as RGBA.
    SDL_Surface* Capture(int superSize) {
        // Queued changes and events are taken in by these frames, so a caller may alter the scene
        // and call this straight away. The caller owns the surface returned and frees it with
        // SDL_FreeSurface; it is null when the file could not be decoded. A later call overwrites
        // the file but leaves surfaces already returned intact.
        engine->Run(3);
        // The checks here are EXPECT and not ASSERT because gtest's fatal assertions need a
        // function that returns void; callers test for null themselves.
        EXPECT_TRUE(backend->CaptureScreenshot(shotPath, superSize));
        std::string error;
        SDL_Surface* rgba = backend::SpriteTextures::Decode(shotPath, error);
        EXPECT_NE(rgba, nullptr) << error;
        return rgba;
    }

    // Reads four bytes a pixel, in the order red, green, blue, alpha, and steps rows by the pitch,
    // which may be wider than the picture. There is no range check, so x and y must lie inside the
    // surface.
    static Rgb At(SDL_Surface* s, int x, int y) {
        const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }
    // Allows each channel to be off by up to 12, which leaves room for rounding and blending but
    // not for a wrong colour. Points are best chosen a few pixels away from edges, where smoothing
    // mixes two colours.
    static void ExpectColor(SDL_Surface* s, int x, int y, Rgb want, const char* what) {
        Rgb got = At(s, x, y);
        EXPECT_NEAR(got.r, want.r, 12) << what;
        EXPECT_NEAR(got.g, want.g, 12) << what;
        EXPECT_NEAR(got.b, want.b, 12) << what;
    }

    // Declared before the engine, so that even without TearDown the members' reverse destruction
    // order would end the engine first.
    std::unique_ptr<engine::Backend> backend;
    std::unique_ptr<Engine> engine;
    std::string shotPath;
};

// Has to match the backgroundColor set in AddCamera, 0x204080.
const Rgb kBackground{0x20, 0x40, 0x80};

}  // namespace

TEST_F(SdlWindow, ScreenshotShowsTheSceneWhereItIs) {
    EXPECT_EQ(backend->ScreenWidth(), kWidth);
    EXPECT_EQ(backend->ScreenHeight(), kHeight);
    SDL_Surface* shot = Capture(1);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, kWidth);
    EXPECT_EQ(shot->h, kHeight);

    // The red square spans world x 0.5..1.5, y 1.5..2.5: pixels 318..414, 240..336.
    ExpectColor(shot, 366, 288, {0xff, 0x20, 0x20}, "square centre");
    // Two pixels in from the top left corner at (318, 240), so a square drawn too small or
    // slightly shifted fails here although its centre still matches.
    ExpectColor(shot, 320, 242, {0xff, 0x20, 0x20}, "square inside its corner");
    // Six pixels outside the left edge at 318; together with the point inside the corner this pins
    // that edge down to a few pixels.
    ExpectColor(shot, 312, 288, kBackground, "left of the square");
    ExpectColor(shot, 366, 344, kBackground, "below the square");

    // The disc: centre (126, 672), radius 96; its bounding box corner stays background.
    ExpectColor(shot, 126, 672, {0x30, 0xe0, 0x30}, "disc centre");
    ExpectColor(shot, 126 + 90, 672, {0x30, 0xe0, 0x30}, "disc near its edge");
    // The offset (85, 85) is about 120 pixels from the centre, beyond the radius of 96, yet within
    // the 96 pixel half width of the box. A disc drawn as a plain square would be caught here.
    ExpectColor(shot, 126 + 85, 672 - 85, kBackground, "outside the disc in its box corner");

    // The half-filled bar runs from world x -2 to 0 at y -4 (pixels 78..270, row 864).
    ExpectColor(shot, 100, 864, {0xff, 0xff, 0x00}, "filled half of the bar");
    // Column 300 is 30 pixels past the end of the fill but well within the full bar, which would
    // reach 462, so a fill amount that is ignored shows up.
    ExpectColor(shot, 300, 864, kBackground, "empty half of the bar");

    // The label around (270, 96): some pixels are text-white, the far left stays clear.
    int white = 0;
    // Counts bright pixels instead of naming points, since the exact glyph shapes depend on the
    // font used.
    for (int x = 100; x < 440; ++x)
        for (int y = 70; y < 122; ++y) {
            Rgb c = At(shot, x, y);
            if (c.r > 200 && c.g > 200 && c.b > 200)
                ++white;
        }
    EXPECT_GT(white, 200) << "the label's glyphs are drawn";
    ExpectColor(shot, 10, 96, kBackground, "left of the label");

    // The mixed label wraps inside 2.4 units (230 pixels) around (414, 624) and has red text.
    int lit = 0, red = 0;
    for (int x = 280; x < 540; ++x)
        for (int y = 480; y < 780; ++y) {
            Rgb c = At(shot, x, y);
            // The width allowed runs from about pixel 299 to 529; four pixels more on either side
            // are left for outline and smoothing.
            if (x < 295 || x > 533) {
                // Blue alone is enough: white text has 255, red text and the black outline have 0,
                // and the background has 128, so any of them would leave the tolerance of 12.
                EXPECT_NEAR(c.b, kBackground.b, 12) << "wrapped text stays inside its width at x " << x;
            }
            lit += c.r > 200 && c.g > 200 && c.b > 200;
            // Red needs low green and blue as well, so white glyphs, which also have a high red
            // value, are not counted.
            red += c.r > 200 && c.g < 60 && c.b < 60;
        }
    EXPECT_GT(lit, 800) << "the scripts are drawn";
    EXPECT_GT(red, 20) << "the colour tag is drawn";
    SDL_FreeSurface(shot);
}

// A factor of 2 doubles both sides, so every point of the normal picture is found at twice its
// coordinates: the square's centre moves from (366, 288) to (732, 576).
TEST_F(SdlWindow, SuperSizedScreenshotIsLargerAndAlike) {
    SDL_Surface* shot = Capture(2);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 2 * kWidth);
    EXPECT_EQ(shot->h, 2 * kHeight);
    ExpectColor(shot, 2 * 366, 2 * 288, {0xff, 0x20, 0x20}, "square centre");
    ExpectColor(shot, 2 * 312, 2 * 288, kBackground, "left of the square");
    SDL_FreeSurface(shot);
}

TEST_F(SdlWindow, ChangesAfterStillFramesAreDrawn) {
    SDL_Surface* before = Capture(1);
    ASSERT_NE(before, nullptr);
    // Still frames are not drawn again; a change after them must still reach the screen
    // (label changes are covered by the frame snapshot's own tests).
    engine->Run(10);
    // The colour is changed directly on the component, with no call that announces it, so the
    // engine has to notice the difference by itself.
    engine->ActiveScene().FindAny("Red")->GetComponent<SpriteRenderer>()->color = Color::Hex(0x10e0e0);
    SDL_Surface* recoloured = Capture(1);
    ASSERT_NE(recoloured, nullptr);
    // The first surface is a separate decoded copy, so it still holds the old colour after the
    // second capture replaced the file.
    ExpectColor(before, 366, 288, {0xff, 0x20, 0x20}, "square before");
    ExpectColor(recoloured, 366, 288, {0x10, 0xe0, 0xe0}, "square after its colour changed");
    for (SDL_Surface* s : {before, recoloured})
        SDL_FreeSurface(s);
}

namespace {

// Takes the event by value because SDL_PushEvent wants a pointer to a changeable one, while
// callers pass temporaries; SDL copies it into its queue. The call returns 1 when the event was
// queued, 0 when a filter dropped it and a negative number on an error. A failed assertion here
// leaves this helper, not the calling test.
void Push(SDL_Event e) {
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

}  // namespace

TEST_F(SdlWindow, PushedEventsReachTheEngine) {
    // One frame first takes in whatever events opening the window produced, before the input state
    // is examined.
    engine->Frame();
    InputState& input = engine->GetInput();

    Push(sdltest::Mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
    engine->Frame();
    EXPECT_TRUE(input.PointerDown());
    EXPECT_FLOAT_EQ(input.PointerPosition().x, 100.0f);
    // SDL counts y from the top and the engine from the bottom, so 200 becomes 960 - 200 = 760.
    EXPECT_FLOAT_EQ(input.PointerPosition().y, kHeight - 200.0f);
    ASSERT_EQ(input.Touches().size(), 1u) << "the mouse is also a touch";

    Push(sdltest::Mouse(SDL_MOUSEBUTTONUP, 100, 200));
    engine->Frame();
    EXPECT_TRUE(input.PointerUp());

    // Two fingers, and SDL's mouse copy of the first one, which must not add a touch.
    engine->Frame();
    Push(sdltest::Finger(SDL_FINGERDOWN, 1, 11, 0.25f, 0.5f));
    Push(sdltest::Finger(SDL_FINGERDOWN, 1, 12, 0.75f, 0.25f));
    // This copy sits exactly on the first finger, 0.25 * 540 = 135 and 0.5 * 960 = 480; its mouse
    // id SDL_TOUCH_MOUSEID is what marks it as made from a touch.
    Push(sdltest::Mouse(SDL_MOUSEBUTTONDOWN, 135, 480, SDL_TOUCH_MOUSEID));
    engine->Frame();
    ASSERT_EQ(input.Touches().size(), 2u);
    for (const Touch& t : input.Touches())
        EXPECT_EQ(t.phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(input.Touches()[1].position.x, 0.75f * kWidth);
    // The second finger is a quarter of the way down from the top, which is three quarters up from
    // the bottom: pixel 720.
    EXPECT_FLOAT_EQ(input.Touches()[1].position.y, 0.75f * kHeight);

    Push(sdltest::Finger(SDL_FINGERUP, 1, 11, 0.25f, 0.5f));
    Push(sdltest::Finger(SDL_FINGERUP, 1, 12, 0.75f, 0.25f));
    engine->Frame();
    // Lifted fingers are still listed in the frame that sees them go, with the phase Ended.
    for (const Touch& t : input.Touches())
        EXPECT_EQ(t.phase, TouchPhase::Ended);

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    key.key.state = SDL_PRESSED;
    Push(key);
    engine->Frame();
    EXPECT_TRUE(input.KeyDown(KeyCode::Escape));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    engine->Frame();
    // The backend keeps the quit as a flag that can be read after the frame has consumed the
    // event.
    EXPECT_TRUE(backend->CloseRequested());
}

TEST_F(SdlWindow, TinyAndWideWindowsStillDraw) {
    // The last size is the usual one again, so the run also covers growing back after extreme
    // shapes.
    for (auto [w, h] : {std::pair{120, 120}, std::pair{2000, 150}, std::pair{540, 960}}) {
        // The backend's window is the newest one SDL knows.
        SDL_Window* window = nullptr;
        // SDL offers no list of windows, so ids are tried in turn. They are handed out in rising
        // order, and the last hit is therefore the newest window.
        for (Uint32 id = 1; id < 1000; ++id)
            if (SDL_Window* w = SDL_GetWindowFromID(id))
                window = w;
        ASSERT_NE(window, nullptr);
        SDL_SetWindowSize(window, w, h);
        SDL_PumpEvents();
        // The size change is also queued by hand, so that the backend hears of one whatever the
        // video driver itself reports.
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
        Push(e);
        engine->Run(2);
        // Just a positive size is asked for, because a window system may adjust the size
        // requested.
        EXPECT_GT(backend->ScreenWidth(), 0);
        EXPECT_GT(backend->ScreenHeight(), 0);
        EXPECT_TRUE(backend->CaptureScreenshot(shotPath, 1));
    }
}

TEST_F(SdlWindow, PictureFilesAreDrawnAndBadOnesLeaveTheirSpriteEmpty) {
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / ("sdl-pictures-" + std::to_string(::getpid()));
    fs::create_directories(root / "pictures");
    // Four bytes a pixel, tightly packed, which gives the row length of 32 bytes passed to
    // WritePng below.
    std::vector<Uint8> magenta(8 * 8 * 4);
    for (std::size_t i = 0; i < magenta.size(); i += 4) {
        magenta[i] = 0xff;
        magenta[i + 1] = 0x00;
        magenta[i + 2] = 0xff;
        magenta[i + 3] = 0xff;
    }
    std::string error;
    ASSERT_TRUE(backend::WritePng((root / "pictures/ok.png").string(), magenta.data(), 8, 8, 32, error));
    // The file starts with a valid PNG signature followed by junk, so it is recognised as a PNG
    // and fails only in decoding. Binary mode keeps the line endings in the signature unchanged,
    // and the temporary stream closes the file at the end of the statement, before anything reads
    // it.
    std::ofstream(root / "pictures/broken.png", std::ios::binary) << "\x89PNG\r\n\x1a\n not really";

    // Set up before the new engine loads the scene, so that messages from the first attempt to
    // read the pictures are counted too.
    engine::LogCapture logs;
    RestartWithResources(root.string());
    engine->RegisterScene("Pictures", 0, [](Scene& s) {
        AddCamera(s);
        // World x -2, 0 and 2 at y 0: pixels 78, 270 and 462 on row 480.
        float x = -2;
        // Textures are named relative to the resource root and without the .png ending. The object
        // takes the same name as its picture.
        for (const char* picture : {"pictures/ok", "pictures/broken", "pictures/missing"}) {
            auto o = s.CreateObject(picture);
            o->GetTransform().SetLocalPosition({x, 0, 0});
            auto* sr = o->AddComponent<SpriteRenderer>();
            sr->texture = picture;
            sr->size = {1.5f, 1.5f};
            x += 2;
        }
    });
    ASSERT_TRUE(engine->LoadNow("Pictures"));
    SDL_Surface* shot = Capture(1);
    ASSERT_NE(shot, nullptr);
    ExpectColor(shot, 78, 480, {0xff, 0x00, 0xff}, "the picture read from its file");
    ExpectColor(shot, 270, 480, kBackground, "the damaged picture's sprite");
    ExpectColor(shot, 462, 480, kBackground, "the missing picture's sprite");
    SDL_FreeSurface(shot);
    // Further frames must not repeat the complaints: a picture that failed is reported once, not
    // once a frame.
    engine->Run(5);
    EXPECT_EQ(logs.Count("broken.png could not be read"), 1);
    EXPECT_EQ(logs.Count("pictures/missing"), 1);
    fs::remove_all(root);
}

// Uses no fixture, since the icon is an option given at creation and the log capture has to be in
// place before the window is made.
TEST(SdlWindowIcon, AMissingIconIsLoggedAndTheWindowStillOpens) {
    engine::LogCapture logs;
    backend::SdlOptions options;
    options.icon = "pictures/no_such_icon";
    std::string error;
    auto window = backend::CreateSdlBackend(options, error);
    ASSERT_NE(window, nullptr) << error;
    EXPECT_GT(window->ScreenWidth(), 0);
    EXPECT_EQ(logs.Count("pictures/no_such_icon"), 1);
}

namespace {
// Writes the engine's lifecycle callbacks down as words in the order they arrive, so a test can
// compare the whole sequence at once.
struct LifecycleLog : Component {
    std::vector<std::string> seen;
    void OnApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { seen.push_back(focused ? "focus" : "blur"); }
};

// Fills in just the kind of window event; all other fields stay zero, including the window id.
SDL_Event WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}
}  // namespace

TEST_F(SdlWindow, FocusMinimiseAndCloseReachComponentsAsLifecycleEvents) {
    // The scene owns the component; the pointer stays usable because this test keeps the same
    // scene loaded.
    auto* log = engine->ActiveScene().CreateObject("Lifecycle")->AddComponent<LifecycleLog>();
    // The window's own focus when it is first shown is not part of this test.
    engine->Run(3);
    log->seen.clear();
    Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    Push(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    // Queued within the same frame as the first one, so the repeat has to be recognised from the
    // state already reached and not from a later frame.
    Push(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    engine->Frame();
    EXPECT_EQ(log->seen, (std::vector<std::string>{"blur", "pause"}))
        << "a second minimise is not a second pause";
    EXPECT_TRUE(engine->Paused());
    Push(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    engine->Frame();
    EXPECT_EQ(log->seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    EXPECT_FALSE(engine->Paused());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    // Asks for far more frames than are needed. The check after it reads the request from the
    // engine, where PushedEventsReachTheEngine reads it from the backend.
    engine->Run(50);
    EXPECT_TRUE(engine->QuitRequested());
}

// Pictures are uploaded without their clear margins; what shows must not move, whichever way the
// sprite is mirrored or filled.
TEST_F(SdlWindow, PicturesWithClearMarginsDrawWhereTheyLie) {
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / ("sdl-margins-" + std::to_string(::getpid()));
    fs::create_directories(root / "pictures");
    // 32 x 32, clear but for a band in texels x 8..23, y 8..15: red on the left, blue on the right.
    // Drawn 6 pixels a texel: texel t of the plain sprite covers pixels 30 + 6t .. 36 + 6t across
    // and 144 + 6t .. 150 + 6t down.
    std::vector<Uint8> band(32 * 32 * 4, 0), clear(16 * 16 * 4, 0);
    // The colours change at texel 16, the middle of the picture, so a mirrored sprite can be told
    // from a plain one and a half fill cuts exactly between them. Being off centre vertically, in
    // rows 8 to 15 of 32, the band also shows an upside-down sprite.
    for (int y = 8; y < 16; ++y) {
        for (int x = 8; x < 24; ++x) {
            Uint8* p = &band[(y * 32 + x) * 4];
            p[0] = x < 16 ? 0xff : 0x00;
            p[2] = x < 16 ? 0x00 : 0xff;
            // Alpha is set inside the band alone; the zero-filled rest is fully clear and forms
            // the margins.
            p[3] = 0xff;
        }
    }
    std::string error;
    ASSERT_TRUE(backend::WritePng((root / "pictures/band.png").string(), band.data(), 32, 32, 32 * 4, error));
    ASSERT_TRUE(
        backend::WritePng((root / "pictures/clear.png").string(), clear.data(), 16, 16, 16 * 4, error));

    RestartWithResources(root.string());
    engine->RegisterScene("Margins", 0, [](Scene& s) {
        AddCamera(s);
        // Each sprite is 2 units (192 pixels, 6 a texel); centres at pixels x 126 / 414, y 240 / 624.
        auto add = [&](const char* name, Vector3 at, const char* picture) {
            auto o = s.CreateObject(name);
            o->GetTransform().SetLocalPosition(at);
            auto* sr = o->AddComponent<SpriteRenderer>();
            sr->texture = picture;
            sr->size = {2, 2};
            return sr;
        };
        auto fill = [&](const char* name, Vector3 at, FillMethod method, float amount) {
            auto o = s.CreateObject(name);
            o->GetTransform().SetLocalPosition(at);
            auto* im = o->AddComponent<Image>();
            im->texture = "pictures/band";
            im->size = {2, 2};
            im->fillMethod = method;
            im->fillAmount = amount;
        };
        add("Plain", {-1.5f, 2.5f, 0}, "pictures/band");
        auto* turned = add("Turned", {1.5f, 2.5f, 0}, "pictures/band");
        // Flipped both ways, texel (x, y) appears where (31 - x, 31 - y) was. Point (393, 267)
        // lies 12 texels across and 20 down, so it shows texel (19, 11), which is blue.
        turned->flipX = true;
        turned->flipY = true;
        fill("LeftHalf", {-1.5f, -1.5f, 0}, FillMethod::Horizontal, 0.5f);
        // A vertical fill of 0.6 keeps the lower 60 percent: of the 192 pixels from 528 down, the
        // top 76.8 are cut, so drawing starts near row 605. Row 591 is therefore empty while 615
        // still shows the band.
        fill("LowerPart", {1.5f, -1.5f, 0}, FillMethod::Vertical, 0.6f);
        auto green = s.CreateObject("Green");
        green->GetTransform().SetLocalPosition({0, 0.5f, 0});
        auto* g = green->AddComponent<SpriteRenderer>();
        g->shape = SpriteShape::Rectangle;
        g->size = {1, 1};
        g->color = Color::Hex(0x30e030);
        // Lies on the green square with the same size, so anything drawn for a fully clear picture
        // would cover the green.
        add("NothingVisible", {0, 0.5f, 0}, "pictures/clear")->size = {1, 1};
    });
    ASSERT_TRUE(engine->LoadNow("Margins"));
    SDL_Surface* shot = Capture(1);
    ASSERT_NE(shot, nullptr);
    const Rgb red{0xff, 0x00, 0x00}, blue{0x00, 0x00, 0xff};
    struct Point {
        int x, y;
        Rgb want;
        const char* what;
    };
    // The points convert back to texels by the rule above: (105, 219) is (75 / 6, 75 / 6) = texel
    // 12 both ways, in the red half. Margins trimmed without moving or scaling the quad to match
    // would shift these colours.
    for (const Point& p :
         {Point{105, 219, red, "plain: red half"}, Point{153, 219, blue, "plain: blue half"},
          Point{126, 291, kBackground, "plain: clear margin"},
          // Beside the band's first and last texels (sampled clear of the blend
          // between a texel and its neighbour): the clear ones.
          Point{81, 219, red, "plain: left edge"}, Point{74, 219, kBackground, "plain: left of it"},
          Point{170, 219, blue, "plain: right edge"}, Point{177, 219, kBackground, "plain: right of it"},
          Point{105, 195, red, "plain: top row"}, Point{105, 188, kBackground, "plain: above it"},
          Point{393, 267, blue, "turned: blue at the left, below the middle"},
          Point{441, 267, red, "turned: red at the right"},
          Point{393, 219, kBackground, "turned: nothing where the band was"},
          Point{105, 603, red, "left half: red shows"},
          Point{153, 603, kBackground, "left half: blue is cut off"},
          Point{393, 615, red, "lower part: the band's lower rows, red"},
          Point{441, 615, blue, "lower part: blue"},
          Point{393, 591, kBackground, "lower part: the band's upper rows are cut off"},
          Point{270, 432, {0x30, 0xe0, 0x30}, "a picture with nothing visible draws nothing"}})
        ExpectColor(shot, p.x, p.y, p.want, p.what);
    SDL_FreeSurface(shot);
    fs::remove_all(root);
}
