#include "engine/media/JpegDecoder.h"

#include "engine/media/MediaError.h"

#include <csetjmp>
#include <cstddef>
#include <cstdio> // jpeglib.h needs FILE declared first
#include <jpeglib.h>
#include <string>

namespace engine {

namespace {

// A decoded picture larger than this is taken as a damaged header rather than
// allocated: the limit lies far above any picture the game carries.
constexpr std::size_t maxPixelBytes = std::size_t{256} * 1024 * 1024;

// libjpeg reports errors through callbacks that must not return. They jump
// back to the setjmp in readJpeg, whose frame and the libjpeg frames in
// between hold only trivially destructible objects, so no destructor is
// skipped; the C++ exception is thrown only after readJpeg has returned.
// Everything libjpeg changes lives here, outside readJpeg's frame, so that it
// is still valid after the jump.
struct Session {
    jpeg_error_mgr manager; // first, so that libjpeg's pointer converts back
    jpeg_decompress_struct decoder;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void jumpOut(j_common_ptr info) {
    auto* const trap = reinterpret_cast<Session*>(info->err);
    (*info->err->format_message)(info, trap->message);
    std::longjmp(trap->jump, 1);
}

// Warnings (level -1) mean libjpeg went on with made-up data: for us that is a
// damaged picture. Trace messages (levels 0 and up) are ignored.
void onMessage(j_common_ptr info, int level) {
    if (level < 0) {
        jumpOut(info);
    }
}

// Where readJpeg puts the pixels: a buffer already sized by the caller from a
// previous header read, or none when only the headers are wanted.
struct PixelTarget {
    std::uint8_t* pixels = nullptr;
    std::size_t bytes = 0;
};

// The one function that runs libjpeg. Returns false, with trap.message set,
// when libjpeg reported an error or warning.
bool readJpeg(const std::uint8_t* data, std::size_t size, JpegInfo& info, const PixelTarget& target,
              Session& trap) {
    jpeg_decompress_struct& decoder = trap.decoder;
    decoder.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = jumpOut;
    trap.manager.emit_message = onMessage;
    trap.message[0] = '\0';
    if (setjmp(trap.jump) != 0) {
        jpeg_destroy_decompress(&decoder);
        return false;
    }
    jpeg_create_decompress(&decoder);
    jpeg_mem_src(&decoder, data, static_cast<unsigned long>(size));
    jpeg_read_header(&decoder, TRUE);

    info.width = static_cast<int>(decoder.image_width);
    info.height = static_cast<int>(decoder.image_height);
    info.components = decoder.num_components;
    info.progressive = decoder.progressive_mode != 0;
    info.jfif = decoder.saw_JFIF_marker != 0;
    info.ycbcr = decoder.jpeg_color_space == JCS_YCbCr;
    info.lumaH = decoder.comp_info[0].h_samp_factor;
    info.lumaV = decoder.comp_info[0].v_samp_factor;
    if (decoder.num_components > 1) {
        info.chromaH = decoder.comp_info[1].h_samp_factor;
        info.chromaV = decoder.comp_info[1].v_samp_factor;
    }

    if (target.pixels != nullptr) {
        decoder.out_color_space = JCS_RGB;
        jpeg_start_decompress(&decoder);
        const std::size_t rowBytes = std::size_t{decoder.output_width} * 3;
        if (decoder.output_components != 3 || rowBytes * decoder.output_height != target.bytes) {
            std::snprintf(trap.message, sizeof trap.message, "its size changed between two reads");
            jpeg_destroy_decompress(&decoder);
            return false;
        }
        while (decoder.output_scanline < decoder.output_height) {
            JSAMPROW row = target.pixels + rowBytes * decoder.output_scanline;
            jpeg_read_scanlines(&decoder, &row, 1);
        }
        jpeg_finish_decompress(&decoder);
    }
    jpeg_destroy_decompress(&decoder);
    return true;
}

[[noreturn]] void throwDamaged(std::string_view name, std::string_view why) {
    engine::throwDamaged("picture", name, why);
}

JpegInfo readInfo(std::span<const std::uint8_t> data, std::string_view name,
                  const PixelTarget& target) {
    if (data.empty()) {
        throwDamaged(name, "it is empty");
    }
    JpegInfo info;
    Session trap;
    if (!readJpeg(data.data(), data.size(), info, target, trap)) {
        throwDamaged(name, trap.message);
    }
    return info;
}

} // namespace

JpegInfo probeJpeg(std::span<const std::uint8_t> data, std::string_view name) {
    return readInfo(data, name, PixelTarget{});
}

Image decodeJpeg(std::span<const std::uint8_t> data, std::string_view name) {
    const JpegInfo info = probeJpeg(data, name);
    const std::size_t bytes = std::size_t(info.width) * std::size_t(info.height) * 3;
    if (info.width <= 0 || info.height <= 0 || bytes > maxPixelBytes) {
        throwDamaged(name, "its size " + std::to_string(info.width) + " x " +
                               std::to_string(info.height) + " is implausible");
    }
    Image image;
    image.name = std::string(name);
    image.width = info.width;
    image.height = info.height;
    image.rgb.resize(bytes);
    readInfo(data, name, PixelTarget{image.rgb.data(), bytes});
    return image;
}

} // namespace engine
