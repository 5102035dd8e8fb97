// Decoded pictures kept for the next start: the header read back and refused,
// the pixels given back exactly, a copy that no longer matches its picture
// file decoded again, a damaged copy set aside, and copies written by several
// decoding threads at once.
#include "backend/sdl/PictureCache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "backend/sdl/PngFile.h"
#include "engine/platform/Log.h"

using namespace backend;

namespace {

class PictureFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir);
        std::string error;
        std::vector<std::uint8_t> px(8 * 6 * 4, 0);
        // The cache needs a real picture file to compare its copies with. The pixels the tests
        // store are made up below and don't come from this 8 by 6 picture.
        ASSERT_TRUE(WritePng(source, px.data(), 8, 6, 8 * 4, error)) << error;
        kept = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(kept, nullptr);
        // Each byte gets its own value: 0 to 11 in the first row and 40 to 51 in the second. Rows
        // are found by pitch, which may be larger than the 12 bytes of pixels.
        for (int y = 0; y < kept->h; ++y)
            for (int x = 0; x < kept->w * 4; ++x)
                static_cast<Uint8*>(kept->pixels)[y * kept->pitch + x] = static_cast<Uint8>(y * 40 + x);
    }
    void TearDown() override {
        // Runs even when an assertion in SetUp stopped it early. SDL_FreeSurface accepts the null
        // that kept then still holds.
        SDL_FreeSurface(kept);
        std::filesystem::remove_all(dir);
    }
    // Call it only once something has been stored: directory_iterator throws if the cache folder
    // doesn't exist.
    int FilesSetAside() const {
        int n = 0;
        for (const auto& e : std::filesystem::directory_iterator(cache))
            n += e.path().filename().string().find(".corrupt-") != std::string::npos;
        return n;
    }
    std::string dir =
        (std::filesystem::temp_directory_path() /
         ("faceoff-picture-cache-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
          ::testing::UnitTest::GetInstance()->current_test_info()->name()))
            .string();
    std::string source = dir + "/dice.png";
    std::string cache = dir + "/picture-cache";
    SDL_Surface* kept = nullptr;
    // The place of the kept pixels as fractions of the whole 8 by 6 picture: 3 by 2 pixels
    // starting at column 2, row 1. The width and height have to agree with the surface made in
    // SetUp.
    SDL_FRect part{2.0f / 8, 1.0f / 6, 3.0f / 8, 2.0f / 6};
};

}  // namespace

TEST(PictureHeader, ReadsWhatItWritesAndRefusesAnythingElse) {
    // The fields are the source path, file size, file time, picture width and height, then the
    // kept part's left, top, width and height. The time may be negative, while a negative size is
    // refused below. The part just reaches the bottom edge, 3 + 97 = 100, which is still allowed.
    CachedPictureHeader h{"/games/pictures/a b.png", 2241, -17, 192, 100, 25, 3, 142, 97};
    std::string text = FormatPictureHeader(h) + "pixels";
    CachedPictureHeader read;
    std::size_t at = 0;
    std::string why;
    ASSERT_TRUE(ParsePictureHeader(text, read, at, why)) << why;
    EXPECT_EQ(read, h);
    EXPECT_EQ(text.substr(at), "pixels");

    const std::string head = "faceoff-picture 1\t/p.png\t10\t20\t";
    // The kept part has to lie inside the picture: with a width of 8, left 1 and width 8 end at 9,
    // and with a height of 6, top 5 and height 2 end at 7. A part of no size at all is accepted
    // only at 0, 0.
    struct Case {
        const char* what;
        std::string text;
    } refused[] = {
        {"empty", ""},
        {"no line end", head + "8\t6\t0\t0\t8\t6"},
        {"another version", "faceoff-picture 2\t/p.png\t10\t20\t8\t6\t0\t0\t8\t6\n"},
        {"no source", "faceoff-picture 1\t\t10\t20\t8\t6\t0\t0\t8\t6\n"},
        {"a field short", head + "8\t6\t0\t0\t8\n"},
        {"a zero width", head + "0\t6\t0\t0\t0\t0\n"},
        {"wider than any picture", head + "8193\t6\t0\t0\t8\t6\n"},
        {"a kept part past the right", head + "8\t6\t1\t0\t8\t6\n"},
        {"a kept part past the bottom", head + "8\t6\t0\t5\t8\t2\n"},
        {"a kept part with no height", head + "8\t6\t0\t0\t8\t0\n"},
        {"nothing kept, placed somewhere", head + "8\t6\t2\t0\t0\t0\n"},
        {"more pixels than kept", head + "8192\t8192\t0\t0\t8192\t8192\n"},
        {"a negative size", "faceoff-picture 1\t/p.png\t-1\t20\t8\t6\t0\t0\t8\t6\n"},
        {"a header longer than its bound", head + std::string(PictureCacheLimits::kMaxHeader, '1') + "\n"},
    };
    for (const Case& c : refused) {
        // Cleared so that a reason left over from the last case can't pass for this one.
        why.clear();
        EXPECT_FALSE(ParsePictureHeader(c.text, read, at, why)) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
    }
}

TEST_F(PictureFolder, GivesBackTheKeptPixelsAndTheirPart) {
    StoreCachedPicture(cache, source, 8, 6, kept, part);
    SDL_Surface* back = nullptr;
    SDL_FRect backPart{};
    ASSERT_TRUE(LoadCachedPicture(cache, source, back, backPart));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->w, 3);
    EXPECT_EQ(back->h, 2);
    // Rows are compared one at a time over their 12 pixel bytes, since the two surfaces may have
    // different pitches and the bytes between rows mean nothing.
    for (int y = 0; y < 2; ++y)
        EXPECT_EQ(std::memcmp(static_cast<Uint8*>(back->pixels) + y * back->pitch,
                              static_cast<Uint8*>(kept->pixels) + y * kept->pitch, 3 * 4),
                  0)
            << "row " << y;
    // Exact comparison of floats works here because the header keeps whole pixels: column 2 of a
    // width of 8 divides back to the same 2.0f / 8.
    EXPECT_EQ(backPart.x, part.x);
    EXPECT_EQ(backPart.y, part.y);
    EXPECT_EQ(backPart.w, part.w);
    EXPECT_EQ(backPart.h, part.h);
    SDL_FreeSurface(back);

    // A picture with nothing visible is remembered as such.
    StoreCachedPicture(cache, source, 8, 6, nullptr, SDL_FRect{0, 0, 0, 0});
    // Set to something other than null first, so that the null checked below must have been
    // written by the load. back doesn't own this surface; TearDown frees it.
    back = kept;
    ASSERT_TRUE(LoadCachedPicture(cache, source, back, backPart));
    EXPECT_EQ(back, nullptr);
    EXPECT_EQ(backPart.w, 0.0f);
    EXPECT_FALSE(LoadCachedPicture("", source, back, backPart)) << "no folder, no cache";
}

TEST_F(PictureFolder, ACopyOfAChangedPictureIsNotUsed) {
    StoreCachedPicture(cache, source, 8, 6, kept, part);
    // Only the file's time changes, not its size or content. Three whole seconds still show on a
    // file system that keeps coarse times.
    std::filesystem::last_write_time(source,
                                     std::filesystem::last_write_time(source) + std::chrono::seconds(3));
    SDL_Surface* back = nullptr;
    SDL_FRect backPart{};
    EXPECT_FALSE(LoadCachedPicture(cache, source, back, backPart)) << "the picture file was touched";
    EXPECT_EQ(back, nullptr);
    EXPECT_EQ(FilesSetAside(), 0) << "an outdated copy is only replaced";
    StoreCachedPicture(cache, source, 8, 6, kept, part);
    EXPECT_TRUE(LoadCachedPicture(cache, source, back, backPart)) << "written again, it serves";
    // A surface handed out by a successful load belongs to the caller, who has to free it.
    SDL_FreeSurface(back);
    EXPECT_FALSE(LoadCachedPicture(cache, dir + "/other.png", back, backPart)) << "another picture";
}

TEST_F(PictureFolder, ADamagedCopyIsSetAside) {
    StoreCachedPicture(cache, source, 8, 6, kept, part);
    std::string path = CachedPicturePath(cache, source);
    // Cuts off the last pixel byte and leaves the header sound, so the damage shows only when the
    // length is compared with the size the header gives.
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - 1);
    // Started after the store, so it counts only what the loads below write.
    engine::LogCapture log;
    SDL_Surface* back = nullptr;
    SDL_FRect backPart{};
    EXPECT_FALSE(LoadCachedPicture(cache, source, back, backPart)) << "a torn copy";
    EXPECT_EQ(back, nullptr);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(FilesSetAside(), 1);
    EXPECT_EQ(log.Count("decoded picture"), 1) << "one line says what was wrong";
    EXPECT_TRUE(log.Contains("pixels missing or left over"));
    // The torn copy was moved away, so this makes a new file under the same name, this time with a
    // header that can't be read.
    std::ofstream(path) << "not a picture\n";
    EXPECT_FALSE(LoadCachedPicture(cache, source, back, backPart));
    // The second damaged copy gets a name of its own and doesn't overwrite the first.
    EXPECT_EQ(FilesSetAside(), 2);

    // Decoded again, the new copy serves and the damaged ones stay aside untouched.
    StoreCachedPicture(cache, source, 8, 6, kept, part);
    ASSERT_TRUE(LoadCachedPicture(cache, source, back, backPart));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(std::memcmp(back->pixels, kept->pixels, 3 * 4), 0);
    SDL_FreeSurface(back);
    EXPECT_EQ(FilesSetAside(), 2);
}

TEST_F(PictureFolder, RowsWithRoomBetweenThemAreKeptWithoutIt) {
    // A surface made over someone else's pixels may have rows longer than its width.
    constexpr int kPitch = 3 * 4 + 8;
    // Each row takes 3 * 4 + 8 = 20 bytes, 12 of pixels and 8 of 0xEE filler. If the filler were
    // stored along with the pixels, the second row would come back shifted.
    std::vector<Uint8> padded(2 * kPitch, 0xEE);
    for (int y = 0; y < 2; ++y)
        std::memcpy(padded.data() + y * kPitch, static_cast<Uint8*>(kept->pixels) + y * kept->pitch, 3 * 4);
    // SDL doesn't copy the pixels here: the surface points into padded, which has to stay alive
    // and must not be resized until the surface is freed. Freeing the surface leaves the buffer
    // alone.
    SDL_Surface* spaced =
        SDL_CreateRGBSurfaceWithFormatFrom(padded.data(), 3, 2, 32, kPitch, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(spaced, nullptr);
    StoreCachedPicture(cache, source, 8, 6, spaced, part);
    SDL_FreeSurface(spaced);
    SDL_Surface* back = nullptr;
    SDL_FRect backPart{};
    ASSERT_TRUE(LoadCachedPicture(cache, source, back, backPart));
    ASSERT_NE(back, nullptr);
    for (int y = 0; y < 2; ++y)
        EXPECT_EQ(std::memcmp(static_cast<Uint8*>(back->pixels) + y * back->pitch,
                              static_cast<Uint8*>(kept->pixels) + y * kept->pitch, 3 * 4),
                  0)
            << "row " << y;
    SDL_FreeSurface(back);
}

TEST_F(PictureFolder, DecodersStoringOnePictureAtOnceLeaveOneGoodCopy) {
    // One picture file reached by several names is decoded on several threads at once.
    std::vector<std::thread> decoders;
    // Four threads with 25 rounds each make 100 stores to the same path, all from the same
    // surface.
    for (int i = 0; i < 4; ++i)
        decoders.emplace_back([&] {
            for (int round = 0; round < 25; ++round)
                StoreCachedPicture(cache, source, 8, 6, kept, part);
        });
    // All writers must be done before the load and the listing, or a temporary file still in use
    // would be counted. The lambdas also hold references to the fixture's members.
    for (std::thread& t : decoders)
        t.join();
    SDL_Surface* back = nullptr;
    SDL_FRect backPart{};
    ASSERT_TRUE(LoadCachedPicture(cache, source, back, backPart));
    SDL_FreeSurface(back);
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(cache))
        names.push_back(e.path().filename().string());
    // Comparing the whole list covers more than temporary files: a copy set aside as damaged by
    // the load would fail it too.
    EXPECT_EQ(names,
              std::vector<std::string>{std::filesystem::path(CachedPicturePath(cache, source)).filename()})
        << "no temporary file left beside it";
}
