/*
 * Converts images to PNG and JPEG and PNG back to an image, all in memory. The pixels lie in
 * packed rows of four bytes, so both libraries work on the vector directly and a row stride of 0
 * suffices for libpng.
 */
#include "tools/pack/art/Image.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <jpeglib.h>
#include <png.h>

namespace pack {

namespace {
constexpr int kJpegQuality = 92;
}

std::string encodePng(const Image& image)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = png_uint_32(image.width);
    png.height = png_uint_32(image.height);
    png.format = PNG_FORMAT_RGBA;
    // Favours speed of encoding over a small result.
    png.flags = PNG_IMAGE_FLAG_FAST;
    // This is an upper bound for the encoded size. The write replaces it by the true size, to
    // which the buffer is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.pixels.data(), 0, nullptr))
        throw std::runtime_error(png.message);
    return bytes.substr(0, size);
}

std::string encodeJpeg(const Image& image)
{
    jpeg_error_mgr errors;
    jpeg_compress_struct jpeg;
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    // libjpeg allocates this buffer and may replace it as the data grows, so pointer and size are
    // final only after jpeg_finish_compress. Freeing it is left to the caller.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &buffer, &size);
    jpeg.image_width = JDIMENSION(image.width);
    jpeg.image_height = JDIMENSION(image.height);
    jpeg.input_components = sizeof(Image::Pixel);
    // The X tells libjpeg-turbo to skip the fourth byte, so the rows need no repacking. It must be
    // set before jpeg_set_defaults, which derives the file's colour space from it.
    jpeg.in_color_space = JCS_EXT_RGBX;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, kJpegQuality, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    for (int y = 0; y < image.height; ++y) {
        // libjpeg wants a mutable row pointer but only reads from it.
        auto* row = const_cast<JSAMPROW>(image.at(0, y).data());
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    std::string bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

Image decodePng(std::string_view bytes)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        throw std::runtime_error(png.message);
    // Reading the header sets the format to the file's own, so RGBA is requested after it and
    // before the pixels are read.
    png.format = PNG_FORMAT_RGBA;
    Image image(int(png.width), int(png.height));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr))
        throw std::runtime_error(png.message);
    return image;
}

} // namespace pack
