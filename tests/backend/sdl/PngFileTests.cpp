// PNG pictures: what is written reads back the same, and a damaged, foreign or
// oversized file is refused with a reason before any pixels are decoded.
#include "backend/sdl/PngFile.h"

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using backend::PngReader;

// Tests writing RGBA pixels to a PNG file and reading them back through a reader that works in two
// steps. Open reads the header and sets the width and height, and Read then fills a buffer
// supplied by the caller, using the caller's row stride. Failures are reported by a false result
// and a message in error. The tests build their good, cut, foreign and oversized files in a
// temporary folder, which the fixture removes after each test.
class PngFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folder.
        dir = fs::temp_directory_path() / ("faceoff-png-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Path(const std::string& name) const { return (dir / name).string(); }
    void WriteBytes(const std::string& name, const std::string& bytes) const {
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }
    fs::path dir;
};

TEST_F(PngFileTest, PixelsWrittenWithPaddedRowsReadBackTheSame) {
    // The stride is 5 * 4 + 8 = 28 bytes, of which 20 are pixels. The last 8 keep the fill value
    // 0xEE, so a writer that ignored the stride would put 0xEE into the second row.
    const int w = 5, h = 3, stride = w * 4 + 8;  // rows with unused bytes at their ends
    std::vector<std::uint8_t> src(stride * h, 0xEE);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c)
                src[y * stride + x * 4 + c] = static_cast<std::uint8_t>(x * 40 + y * 7 + c * 60);
    std::string error;
    ASSERT_TRUE(backend::WritePng(Path("a.png"), src.data(), w, h, stride, error)) << error;

    PngReader png;
    ASSERT_TRUE(png.Open(Path("a.png"), error)) << error;
    EXPECT_EQ(png.Width(), w);
    EXPECT_EQ(png.Height(), h);
    // The buffer for reading is packed, 20 bytes a row, so the comparison below steps through the
    // two buffers with different strides.
    std::vector<std::uint8_t> back(w * 4 * h);
    ASSERT_TRUE(png.Read(back.data(), w * 4, error)) << error;
    for (int y = 0; y < h; ++y)
        for (int i = 0; i < w * 4; ++i)
            ASSERT_EQ(back[y * w * 4 + i], src[y * stride + i]) << "row " << y << " byte " << i;
}

TEST_F(PngFileTest, UnusableFilesAreRefusedWithAReason) {
    // A real picture cut short after its header: the header reads, the pixels do not.
    std::vector<std::uint8_t> px(64 * 64 * 4, 200);
    std::string error;
    ASSERT_TRUE(backend::WritePng(Path("whole.png"), px.data(), 64, 64, 64 * 4, error));
    std::ifstream in(Path("whole.png"), std::ios::binary);
    std::string whole((std::istreambuf_iterator<char>(in)), {});
    WriteBytes("cut.png", whole.substr(0, whole.size() / 2));
    WriteBytes("text.png", "this is not a picture");
    WriteBytes("empty.png", "");

    for (const char* name : {"missing.png", "text.png", "empty.png"}) {
        PngReader png;
        error.clear();
        EXPECT_FALSE(png.Open(Path(name), error)) << name;
        EXPECT_FALSE(error.empty()) << name;
        // A failed Open leaves the width at 0, and a Read after it must report failure instead of
        // touching the pixel.
        EXPECT_EQ(png.Width(), 0) << name;
        std::uint8_t pixel[4];
        EXPECT_FALSE(png.Read(pixel, 4, error)) << name;
    }
    PngReader cut;
    ASSERT_TRUE(cut.Open(Path("cut.png"), error)) << error;
    std::vector<std::uint8_t> back(64 * 64 * 4);
    // The message is cleared so that the check below sees one set by Read itself.
    error.clear();
    EXPECT_FALSE(cut.Read(back.data(), 64 * 4, error));
    EXPECT_FALSE(error.empty());
}

TEST_F(PngFileTest, HugePictureIsRefusedBeforeItsPixelsAreAllocated) {
    // A valid header that claims 20000 x 20000 pixels (1.6 GB of RGBA), with no pixel data.
    std::FILE* f = std::fopen(Path("huge.png").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    // The file is made with libpng directly, because WritePng would need a buffer with the full
    // picture's pixels.
    png_structp write = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(write);
    png_init_io(write, f);
    png_set_IHDR(write, info, 20000, 20000, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(write, info);
    // The start of the pixel data, so that the header reads as a whole picture's.
    static const png_byte idat[] = {'I', 'D', 'A', 'T', 0};
    const png_byte start[16] = {0x78, 0x9c};
    png_write_chunk(write, idat, start, sizeof start);
    png_destroy_write_struct(&write, &info);
    // libpng does not close a file that was opened by the caller. Closing it here also flushes the
    // buffered bytes before the reader opens the same path.
    std::fclose(f);

    PngReader png;
    std::string error;
    EXPECT_FALSE(png.Open(Path("huge.png"), error));
    EXPECT_NE(error.find("20000"), std::string::npos) << error;
}

TEST_F(PngFileTest, WritingToAFolderThatCannotHoldTheFileFails) {
    std::uint8_t px[4] = {1, 2, 3, 4};
    std::string error;
    // WritePng does not create missing folders; it reports the failure.
    EXPECT_FALSE(backend::WritePng(Path("no/such/folder/a.png"), px, 1, 1, 4, error));
    EXPECT_FALSE(error.empty());
    // The folder exists this time, so it is the width of 0 that is refused.
    EXPECT_FALSE(backend::WritePng(Path("b.png"), px, 0, 1, 4, error));
}

}  // namespace
