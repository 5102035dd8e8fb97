// First-frame labels kept drawn for the next start: the header read back and
// refused, the pixels given back exactly, a copy from other fonts or for
// another key laid out again, a damaged copy set aside, and the text renderer
// drawing a kept label instead of laying it out, until it is told to stop.
#include "backend/sdl/LabelCache.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "backend/sdl/TextRenderer.h"

using namespace backend;

namespace {

// Binary mode keeps the pixel bytes as they are on every platform. A file that can't be opened
// gives an empty string.
std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces the whole file and closes it before returning, so a load right after sees all the
// bytes. The folder must exist already.
void Spill(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class LabelFolder : public ::testing::Test {
protected:
    void TearDown() override { std::filesystem::remove_all(dir); }
    // The marker may stand anywhere in the file name. A folder that was never made counts as
    // empty, since directory_iterator would throw on it.
    std::vector<std::filesystem::path> Files(const char* marker) const {
        std::vector<std::filesystem::path> found;
        if (std::filesystem::exists(cache))
            for (const auto& e : std::filesystem::directory_iterator(cache))
                if (e.path().filename().string().find(marker) != std::string::npos)
                    found.push_back(e.path());
        return found;
    }
    std::string dir =
        (std::filesystem::temp_directory_path() /
         ("faceoff-label-cache-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
          ::testing::UnitTest::GetInstance()->current_test_info()->name()))
            .string();
    // Built from dir, so it must stay declared after it. The fixture doesn't create this folder: a
    // first store has to do that itself.
    std::string cache = dir + "/label-cache";
    // Sixteen hex digits, the form that LabelCacheStamp returns and the header accepts.
    const std::string stamp = "0123456789abcdef";
    // The literal is split after each \x1f because a hex escape takes in every hex digit that
    // follows it: "\x1f40" would be read as a single escape instead of a separator and the text
    // 40.
    const std::string key =
        "Play\x1fNoto Sans\x1f"
        "40\x1f"
        "0";
    // A label 3 wide and 2 high at four bytes a pixel needs 3 * 2 * 4 = 24 bytes. All of them
    // differ, so a swapped byte or row would be noticed.
    DrawnLabel label{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24},
                     3,
                     2,
                     2.5f,
                     2};
};

}  // namespace

TEST(LabelHeader, ReadsWhatItWritesAndRefusesAnythingElse) {
    CachedLabelHeader h{"00ff00ff00ff00ff", 31, 120, 44, 3, 23.529411f};
    // The text after the header stands in for the key and shows that at is left on the first byte
    // past the line end.
    std::string text = FormatLabelHeader(h) + "key";
    CachedLabelHeader read;
    std::size_t at = 0;
    std::string why;
    ASSERT_TRUE(ParseLabelHeader(text, read, at, why)) << why;
    EXPECT_EQ(read, h) << "the scale reads back to the same float";
    EXPECT_EQ(text.substr(at), "key");

    // The fields after the stamp are the key's length in bytes, width, height, pad and scale. The
    // scale is written as the eight hex digits of the float's bits, which is how it reads back
    // exactly: 40200000 is 2.5, 7fc00000 is not a number and 7f800000 is infinity.
    const std::string head = "faceoff-label 1\t00ff00ff00ff00ff\t";
    struct Case {
        const char* what;
        std::string text;
    } refused[] = {
        {"empty", ""},
        {"no line end", head + "31\t120\t44\t3\t40200000"},
        {"another version", "faceoff-label 2\t00ff00ff00ff00ff\t31\t120\t44\t3\t40200000\n"},
        {"a stamp too short", "faceoff-label 1\t00ff\t31\t120\t44\t3\t40200000\n"},
        {"a stamp not in hex", "faceoff-label 1\t00ff00ff00ff00fg\t31\t120\t44\t3\t40200000\n"},
        {"a field short", head + "31\t120\t44\t3\n"},
        {"a field more", head + "31\t120\t44\t3\t40200000\t1\n"},
        {"no key", head + "0\t120\t44\t3\t40200000\n"},
        {"a key longer than any label's", head + "16385\t120\t44\t3\t40200000\n"},
        {"a width without a height", head + "31\t120\t0\t3\t40200000\n"},
        {"wider than any label", head + "31\t4097\t44\t3\t40200000\n"},
        {"a negative pad", head + "31\t120\t44\t-1\t40200000\n"},
        {"no scale", head + "31\t120\t44\t3\t00000000\n"},
        {"a negative scale", head + "31\t120\t44\t3\tc0200000\n"},
        {"a scale not a number", head + "31\t120\t44\t3\t7fc00000\n"},
        {"an endless scale", head + "31\t120\t44\t3\t7f800000\n"},
        {"a scale larger than any label's", head + "31\t120\t44\t3\t4f000000\n"},
        {"a scale in decimals", head + "31\t120\t44\t3\t2.5\n"},
        {"a scale with more after it", head + "31\t120\t44\t3\t40200000x\n"},
        {"more pixels than any label keeps", head + "31\t4096\t4096\t3\t40200000\n"},
    };
    for (const Case& c : refused) {
        // Cleared for each case, so the reason checked below belongs to this refusal.
        why.clear();
        EXPECT_FALSE(ParseLabelHeader(c.text, read, at, why)) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
    }
    // Nothing to draw is a label too: no pixels follow its key.
    EXPECT_TRUE(ParseLabelHeader(head + "31\t0\t0\t0\t3f800000\n", read, at, why)) << why;
}

TEST(LabelStamp, ChangesWithTheFonts) {
    // The stamp is worked out from the text alone, so the same description gives the same stamp at
    // every start, and the made-up font path doesn't have to exist.
    std::string one = LabelCacheStamp("stamp\n/fonts/a.ttf\t0\t100\t5");
    EXPECT_EQ(one.size(), 16u);
    EXPECT_EQ(LabelCacheStamp("stamp\n/fonts/a.ttf\t0\t100\t5"), one);
    EXPECT_NE(LabelCacheStamp("stamp\n/fonts/a.ttf\t0\t101\t5"), one) << "a face file of another size";
    EXPECT_NE(LabelCacheStamp("stamp2\n/fonts/a.ttf\t0\t100\t5"), one) << "another fontconfig set-up";
}

TEST_F(LabelFolder, GivesBackWhatWasKept) {
    DrawnLabel nothing;
    StoreCachedLabel(cache, stamp, key, label);
    StoreCachedLabel(cache, stamp, "empty", nothing);
    DrawnLabel read;
    ASSERT_TRUE(LoadCachedLabel(cache, stamp, key, read));
    EXPECT_EQ(read, label);
    // read still holds the first label here, so the comparison below also shows that loading an
    // empty label clears the old pixels and sizes.
    ASSERT_TRUE(LoadCachedLabel(cache, stamp, "empty", read));
    EXPECT_EQ(read, nothing) << "a label with nothing to draw is kept as such";
    EXPECT_FALSE(LoadCachedLabel(cache, stamp, "never kept", read));
    EXPECT_FALSE(LoadCachedLabel("", stamp, key, read)) << "no folder, no copies";
}

TEST_F(LabelFolder, ACopyFromOtherFontsOrForAnotherKeyIsNotUsed) {
    StoreCachedLabel(cache, stamp, key, label);
    DrawnLabel read;
    EXPECT_FALSE(LoadCachedLabel(cache, "fedcba9876543210", key, read)) << "other fonts";
    // A key whose hash names the same file: the key kept in the file decides.
    std::filesystem::rename(CachedLabelPath(cache, key), CachedLabelPath(cache, "Quit"));
    // The stamp matches and the file is where "Quit" would be looked for, but the key inside it is
    // still that of the "Play" label, so it must not be handed out.
    EXPECT_FALSE(LoadCachedLabel(cache, stamp, "Quit", read));
    EXPECT_TRUE(Files(".corrupt-").empty()) << "a stale copy is only replaced, not set aside";
    StoreCachedLabel(cache, "fedcba9876543210", key, label);
    EXPECT_TRUE(LoadCachedLabel(cache, "fedcba9876543210", key, read)) << "written again for the new fonts";
}

TEST_F(LabelFolder, ADamagedCopyIsSetAside) {
    // Each damage starts from the bytes of a sound copy. "faceoff-label 1" is 15 characters long,
    // so substr(15) keeps everything after it and only the kind of file changes.
    struct Case {
        const char* what;
        std::function<std::string(const std::string&)> damage;
    } cases[] = {
        {"a pixel missing", [](const std::string& b) { return b.substr(0, b.size() - 4); }},
        {"a byte left over", [](const std::string& b) { return b + "!"; }},
        {"a header of another kind", [](const std::string& b) { return "faceoff-picture 1" + b.substr(15); }},
        {"no header at all", [](const std::string& b) { return std::string(b.size(), 'x'); }},
        {"empty", [](const std::string&) { return std::string(); }},
    };
    for (const Case& c : cases) {
        // Starts each case with no folder, so the single file set aside that is counted below is
        // this case's own.
        std::filesystem::remove_all(cache);
        StoreCachedLabel(cache, stamp, key, label);
        std::string path = CachedLabelPath(cache, key);
        Spill(path, c.damage(Slurp(path)));
        DrawnLabel read;
        EXPECT_FALSE(LoadCachedLabel(cache, stamp, key, read)) << c.what;
        EXPECT_EQ(Files(".corrupt-").size(), 1u) << c.what;
        // The damaged file is moved away from the path, which leaves the name free for the next
        // store.
        EXPECT_FALSE(std::filesystem::exists(path)) << c.what;
    }
}

TEST_F(LabelFolder, AFolderPastItsBoundIsEmptied) {
    std::filesystem::create_directories(cache);
    // Only the number of files and their names count here, so one byte in each is enough.
    for (std::size_t i = 0; i < LabelCacheLimits::kMaxFiles; ++i)
        Spill(std::filesystem::path(cache) / (std::to_string(i) + ".rgba"), "x");
    LimitLabelCache(cache);
    EXPECT_EQ(Files(".rgba").size(), LabelCacheLimits::kMaxFiles) << "at the bound, kept";
    Spill(std::filesystem::path(cache) / "one-more.rgba", "x");
    LimitLabelCache(cache);
    // One file over the bound clears every copy, not just the surplus one.
    EXPECT_TRUE(Files(".rgba").empty());
    LimitLabelCache(dir + "/no-such-folder");  // nothing to do, nothing thrown
}

TEST_F(LabelFolder, TheTextRendererDrawsAKeptLabelInsteadOfLayingItOut) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    // A software renderer draws into this surface, so the test needs no window. The surface must
    // outlive the renderer, which is why it is freed after it at the end.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    {
        // The inner block makes the text renderer and the texture calls go away before
        // SDL_DestroyRenderer and TTF_Quit run.
        TextureCalls textures(renderer);
        engine::TextLabel title;
        title.text = "Face-Off";
        title.fontSize = 1;
        auto texts = std::make_unique<TextRenderer>(textures);
        texts->KeepDrawnLabelsIn(cache, stamp);
        const TextImage* laidOut = texts->Render(title, engine::Color::White(), 40);
        ASSERT_NE(laidOut, nullptr);
        // Copied out now, because texts is replaced below and the image it returned is not to be
        // used after that.
        int width = laidOut->width, height = laidOut->height;
        std::vector<std::filesystem::path> kept = Files(".rgba");
        ASSERT_EQ(kept.size(), 1u) << "the label laid out is kept";

        // The kept file holds the label's key after its header; a copy of another size put there
        // under that key shows which one the next start draws.
        std::string bytes = Slurp(kept[0]), why;
        CachedLabelHeader h;
        std::size_t keyAt = 0;
        ASSERT_TRUE(ParseLabelHeader(bytes, h, keyAt, why)) << why;
        EXPECT_EQ(h.width, width);
        EXPECT_EQ(h.height, height);
        // Taken from the file instead of being put together here, so the test doesn't depend on
        // how the text renderer builds its keys.
        std::string titleKey = bytes.substr(keyAt, h.keyBytes);
        // 7 * 3 * 4 = 84 bytes of opaque white, in a size the laid-out title doesn't have. The
        // size alone then tells whether the label was read or laid out.
        DrawnLabel marked{std::vector<std::uint8_t>(7 * 3 * 4, 255), 7, 3, 1, 0};
        StoreCachedLabel(cache, stamp, titleKey, marked);

        // A new text renderer plays the next start: it has drawn nothing yet, so the title can
        // only come from the folder or from a new layout.
        texts = std::make_unique<TextRenderer>(textures);
        texts->KeepDrawnLabelsIn(cache, stamp);
        const TextImage* read = texts->Render(title, engine::Color::White(), 40);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->width, 7) << "drawn from the kept copy";
        EXPECT_EQ(read->height, 3);

        // Other fonts: laid out again and kept again.
        texts = std::make_unique<TextRenderer>(textures);
        texts->KeepDrawnLabelsIn(cache, "fedcba9876543210");
        read = texts->Render(title, engine::Color::White(), 40);
        ASSERT_NE(read, nullptr);
        // The 7 by 3 copy is still in the folder under the old stamp, so getting the first width
        // back shows that it was passed over.
        EXPECT_EQ(read->width, width);
        DrawnLabel again;
        EXPECT_TRUE(LoadCachedLabel(cache, "fedcba9876543210", titleKey, again));

        // After the first frame nothing more is kept or read.
        texts->KeepDrawnLabelsIn("", "");
        engine::TextLabel later = title;
        // A new text, so that the renderer can't answer with the title it has already drawn.
        later.text = "Later";
        ASSERT_NE(texts->Render(later, engine::Color::White(), 40), nullptr);
        // Still the title's file alone. Its path depends on the key and not on the stamp, so the
        // copy for the other fonts took the place of the marked one.
        EXPECT_EQ(Files(".rgba").size(), 1u);
        texts.reset();
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    TTF_Quit();
}
