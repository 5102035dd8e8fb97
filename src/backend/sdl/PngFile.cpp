// PNG files through libpng's simplified interface.
#include "backend/sdl/PngFile.h"

#include <png.h>

#include <cstring>

namespace backend {

// `open` is true only between a successful Open and the next Read.
struct PngReader::State {
    png_image image;
    bool open = false;
};

// libpng expects a zeroed structure with its version set before the first call.
PngReader::PngReader() : state(new State) {
    std::memset(&state->image, 0, sizeof state->image);
    state->image.version = PNG_IMAGE_VERSION;
}

PngReader::~PngReader() {
    png_image_free(&state->image);
    delete state;
}

bool PngReader::Open(const std::string& file, std::string& error) {
    png_image& image = state->image;
    if (!png_image_begin_read_from_file(&image, file.c_str())) {
        error = std::string("not a readable PNG file") +
                (image.message[0] ? std::string(" (") + image.message + ")" : "");
        png_image_free(&image);
        return false;
    }
    // Only the header has been read here. The largest picture let through, 8192 x 8192, takes 256
    // MiB as RGBA.
    if (image.width == 0 || image.height == 0 || image.width > kMaxPngSide || image.height > kMaxPngSide) {
        error = "picture of " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                " pixels (at most " + std::to_string(kMaxPngSide) + " a side)";
        png_image_free(&image);
        return false;
    }
    // Set after the header is read, because that step fills in the file's own format. libpng then
    // converts grey, palette and opaque pictures to RGBA while decoding.
    image.format = PNG_FORMAT_RGBA;
    state->open = true;
    return true;
}

// Zero before Open succeeds and again once Read was called, so take the size before reading.
int PngReader::Width() const {
    return state->open ? static_cast<int>(state->image.width) : 0;
}

int PngReader::Height() const {
    return state->open ? static_cast<int>(state->image.height) : 0;
}

bool PngReader::Read(std::uint8_t* pixels, int stride, std::string& error) {
    if (!state->open) {
        error = "no PNG file open";
        return false;
    }
    // Cleared before decoding, so one Open allows one Read, whether it succeeds or fails.
    state->open = false;
    png_image& image = state->image;
    // No background colour is needed as alpha is kept, and no colour map as RGBA is not indexed.
    // With one byte a channel, libpng's stride in components equals bytes.
    if (!png_image_finish_read(&image, nullptr, pixels, stride, nullptr)) {
        error = std::string("damaged PNG data") +
                (image.message[0] ? std::string(" (") + image.message + ")" : "");
        png_image_free(&image);
        return false;
    }
    return true;
}

bool WritePng(const std::string& file, const std::uint8_t* pixels, int width, int height, int stride,
              std::string& error) {
    // A row must hold its pixels: width 100 needs a stride of at least 400. Negative strides are
    // refused as well.
    if (width <= 0 || height <= 0 || stride < width * 4) {
        error = "no pixels to write";
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    // The 0 asks for no reduction to 8 bits; the pixels already have 8 bits a channel.
    bool ok = png_image_write_to_file(&image, file.c_str(), 0, pixels, stride, nullptr) != 0;
    if (!ok)
        error = image.message[0] ? image.message : "cannot write " + file;
    png_image_free(&image);
    return ok;
}

}  // namespace backend
