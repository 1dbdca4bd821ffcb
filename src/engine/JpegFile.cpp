/*
 * Reads and writes JPEG pictures through libjpeg as tightly packed 24-bit RGB, top row first, and
 * reworks such buffers in memory. A load from file or memory goes through one decoder, which
 * checks the size, expands grey pictures to three equal channels and hands back a new[] buffer
 * that the caller owns. libjpeg reports errors by callback, so the decoder, the size reader and
 * the saver each set a jump target first, and an error lands there to release what is held and
 * return failure. The row helpers at the end work on plain bytes without libjpeg.
 */
#include "engine/JpegFile.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>

// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>
#include <jerror.h>

#include "engine/QavPictureLimits.h"

namespace {

// The error manager followed by the jump target of the operation that is running.
struct ErrorRecord {
    // Must stay the first member: libjpeg hands back only a pointer to the manager, and the error
    // exit casts it to the whole record to find the jump target.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// libjpeg requires that its error exit never returns. The jump goes to the setjmp of the running
// operation, whose frame must still be active.
[[noreturn]] void JpegErrorExit(j_common_ptr info) {
    char dropped[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, dropped);  // formatted, never shown
    std::longjmp(reinterpret_cast<ErrorRecord*>(info->err)->jump, 1);
}

void SilentOutput(j_common_ptr) {}

// The warnings after which part of the picture is missing or made up: libjpeg goes on with grey or
// garbled blocks, the reader refuses the file instead.
constexpr int kDataLostWarnings[] = {JWRN_JPEG_EOF,       JWRN_HIT_MARKER,    JWRN_HUFF_BAD_CODE,
                                     JWRN_MUST_RESYNC,    JWRN_NOT_SEQUENTIAL, JWRN_BOGUS_PROGRESSION};

void RefuseLostData(j_common_ptr info, int level) {
    // libjpeg passes -1 for a warning about corrupt data and 0 or more for trace messages.
    if (level != -1) return;  // traces, never shown
    for (int code : kDataLostWarnings)
        if (info->err->msg_code == code) JpegErrorExit(info);
}

// Call before the create call, which can itself report an error. The jump target is not filled
// here, so setjmp must run before libjpeg does.
void SetUpErrors(ErrorRecord& record) {
    jpeg_std_error(&record.manager);
    record.manager.error_exit = JpegErrorExit;
    record.manager.output_message = SilentOutput;
    record.manager.emit_message = RefuseLostData;
}

// Called by libjpeg while it reads the stream: a stream of more scans than a picture of the game needs
// (each scan is another pass over the whole picture) is refused.
void CountScans(j_common_ptr info) {
    if (info->is_decompressor && reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kJpegMaxScans)
        JpegErrorExit(info);
}

bool SizeAccepted(uint32_t width, uint32_t height) { return QavPictureSizeAccepted(width, height); }

// Weighted brightness, with the fraction cut off: 100, 50, 200 gives 29.9 + 29.35 + 22.8 = 82.05,
// stored as 82.
uint8_t Grey(const uint8_t* pixel) {
    return static_cast<uint8_t>(0.299 * pixel[0] + 0.587 * pixel[1] + 0.114 * pixel[2]);
}

uint8_t* NewBytes(size_t count) { return new (std::nothrow) uint8_t[count]; }

// Where a decompression reads from: an open file or bytes in memory.
struct JpegSource {
    // When set, the file is used and the memory fields are ignored.
    std::FILE* file = nullptr;
    const uint8_t* data = nullptr;
    size_t size = 0;
};

// No object with a destructor lives in this frame: the error exit may jump back into it.
uint8_t* Decode(const JpegSource& source, uint32_t* width, uint32_t* height) {
    *width = 0;
    *height = 0;
    jpeg_decompress_struct info;
    ErrorRecord errors;
    SetUpErrors(errors);
    info.err = &errors.manager;
    jpeg_progress_mgr progress{};
    progress.progress_monitor = CountScans;
    // Assigned after setjmp and read after the jump back; without volatile its value there would
    // be indeterminate. It stays null until the pixels are allocated, and delete[] accepts null.
    uint8_t* volatile buffer = nullptr;
    if (setjmp(errors.jump) != 0) {
        jpeg_destroy_decompress(&info);
        delete[] buffer;
        *width = 0;
        *height = 0;
        return nullptr;
    }
    jpeg_create_decompress(&info);
    // The create call clears the structure except for the error manager, so the memory limit and
    // the progress hook can only be set after it.
    info.mem->max_memory_to_use = kJpegMaxMemory;
    info.progress = &progress;
    if (source.file != nullptr)
        jpeg_stdio_src(&info, source.file);
    else
        jpeg_mem_src(&info, source.data, static_cast<unsigned long>(source.size));
    jpeg_read_header(&info, TRUE);
    // Refused before libjpeg sets up anything for the picture.
    if ((info.num_components != 1 && info.num_components != 3) || !SizeAccepted(info.image_width, info.image_height)) {
        jpeg_destroy_decompress(&info);
        return nullptr;
    }
    jpeg_start_decompress(&info);

    const int components = info.output_components;
    // Checked again because the buffer is sized from the output dimensions and component count,
    // which libjpeg settles when decompression starts.
    if ((components != 1 && components != 3) || !SizeAccepted(info.output_width, info.output_height)) {
        jpeg_destroy_decompress(&info);
        return nullptr;
    }
    // Three bytes per pixel even for a grey picture. Widening to size_t first keeps the product
    // out of 32-bit arithmetic.
    buffer = NewBytes(size_t{info.output_width} * 3 * info.output_height);
    if (buffer == nullptr) {
        jpeg_destroy_decompress(&info);
        return nullptr;
    }

    // The one-row buffer belongs to libjpeg's image pool and goes with the decompressor, so no
    // exit path frees it.
    JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                                info.output_width * components, 1);
    while (info.output_scanline < info.output_height) {
        // Taken before the read, because jpeg_read_scanlines advances output_scanline.
        const uint32_t index = info.output_scanline;
        if (jpeg_read_scanlines(&info, row, 1) != 1) JpegErrorExit(reinterpret_cast<j_common_ptr>(&info));
        if (components == 3)
            JpegStoreRgbRow(row[0], info.output_width, buffer, index);
        else
            JpegStoreGreyRow(row[0], info.output_width, buffer, index);
    }
    jpeg_finish_decompress(&info);
    *width = info.output_width;
    *height = info.output_height;
    jpeg_destroy_decompress(&info);
    return buffer;
}

}  // namespace

uint8_t* JpegLoad(const char* name, uint32_t* width, uint32_t* height) {
    *width = 0;
    *height = 0;
    std::FILE* file = std::fopen(name, "rb");
    if (file == nullptr) return nullptr;
    JpegSource source;
    source.file = file;
    uint8_t* buffer = Decode(source, width, height);
    // Reached on failure too, since a libjpeg error jumps back inside Decode, which then returns
    // null.
    std::fclose(file);
    return buffer;
}

uint8_t* JpegLoadMemory(const uint8_t* data, size_t size, uint32_t* width, uint32_t* height) {
    *width = 0;
    *height = 0;
    if (data == nullptr || size == 0) return nullptr;
    JpegSource source;
    source.data = data;
    source.size = size;
    return Decode(source, width, height);
}

// Reads no further than the header, so no pixels are decoded. Returns 1 on success; on failure it
// returns 0 and leaves width and height as they were.
int JpegReadSize(const char* name, uint32_t* width, uint32_t* height) {
    std::FILE* file = std::fopen(name, "rb");
    if (file == nullptr) return 0;
    jpeg_decompress_struct info;
    ErrorRecord errors;
    SetUpErrors(errors);
    info.err = &errors.manager;
    if (setjmp(errors.jump) != 0) {
        jpeg_destroy_decompress(&info);
        std::fclose(file);
        return 0;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    *width = info.image_width;
    *height = info.image_height;
    jpeg_destroy_decompress(&info);
    std::fclose(file);
    return 1;
}

// Takes packed RGB and leaves it unchanged; colour 0 writes a one-channel file from a temporary
// grey copy. Returns 1 only when the whole file was written and closed.
int JpegSave(const char* name, const uint8_t* buffer, uint32_t width, uint32_t height, int colour, int quality) {
    if (buffer == nullptr || !SizeAccepted(width, height)) return 0;
    uint8_t* volatile grey = nullptr;
    if (colour == 0) {
        grey = NewBytes(size_t{width} * height);
        if (grey == nullptr) return 0;
        for (size_t i = 0; i < size_t{width} * height; ++i) grey[i] = Grey(buffer + i * 3);
    }
    jpeg_compress_struct info;
    ErrorRecord errors;
    SetUpErrors(errors);
    info.err = &errors.manager;
    // Volatile for the same reason as in Decode: the error path must see whether the file was
    // opened.
    std::FILE* volatile file = nullptr;
    if (setjmp(errors.jump) != 0) {
        jpeg_destroy_compress(&info);
        if (file != nullptr) std::fclose(file);
        delete[] grey;
        return 0;
    }
    jpeg_create_compress(&info);
    file = std::fopen(name, "wb");
    if (file == nullptr) {
        jpeg_destroy_compress(&info);
        delete[] grey;
        return 0;
    }
    jpeg_stdio_dest(&info, file);
    info.image_width = width;
    info.image_height = height;
    info.input_components = colour == 0 ? 1 : 3;
    info.in_color_space = colour == 0 ? JCS_GRAYSCALE : JCS_RGB;
    // The defaults depend on in_color_space, so the input format comes before this call and the
    // quality after it, or the defaults would replace it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    const size_t rowBytes = size_t{width} * static_cast<size_t>(info.input_components);
    const uint8_t* source = colour == 0 ? grey : buffer;
    while (info.next_scanline < height) {
        // The cast only satisfies libjpeg's non-const row type.
        JSAMPROW row = const_cast<JSAMPROW>(source + info.next_scanline * rowBytes);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    // Closing flushes buffered bytes, so a full disk may show up only here.
    const bool closed = std::fclose(file) == 0;
    jpeg_destroy_compress(&info);
    delete[] grey;
    return closed ? 1 : 0;
}

void JpegStoreRgbRow(const uint8_t* row, uint32_t width, uint8_t* buffer, uint32_t rowIndex) {
    std::memcpy(buffer + size_t{rowIndex} * width * 3, row, size_t{width} * 3);
}

void JpegStoreGreyRow(const uint8_t* row, uint32_t width, uint8_t* buffer, uint32_t rowIndex) {
    uint8_t* out = buffer + size_t{rowIndex} * width * 3;
    for (uint32_t x = 0; x < width; ++x, out += 3) out[0] = out[1] = out[2] = row[x];
}

// Drops the padding between rows: at width 5 and pitch 16, 15 bytes are copied from each row. The
// pitch must be at least width * 3, and the caller frees the result with delete[].
uint8_t* RgbPackRows(const uint8_t* source, uint32_t width, uint32_t sourcePitch, uint32_t height) {
    if (source == nullptr) return nullptr;
    const size_t rowBytes = size_t{width} * 3;
    uint8_t* packed = NewBytes(rowBytes * height);
    if (packed == nullptr) return nullptr;
    for (uint32_t y = 0; y < height; ++y) std::memcpy(packed + y * rowBytes, source + size_t{y} * sourcePitch, rowBytes);
    return packed;
}

uint8_t* RgbPadRows(const uint8_t* source, uint32_t width, uint32_t height, uint32_t* pitch) {
    if (source == nullptr) return nullptr;
    // Rounds the row up to a multiple of four bytes: width 5 gives (120 + 31) / 8 = 18, then 16
    // for its 15 bytes, while width 4 stays at 12.
    const uint32_t padded = ((width * 24 + 31) / 8) & ~3u;
    const size_t rowBytes = size_t{width} * 3;
    uint8_t* out = NewBytes(size_t{padded} * height);
    if (out == nullptr) return nullptr;
    for (uint32_t y = 0; y < height; ++y) std::memcpy(out + size_t{y} * padded, source + y * rowBytes, rowBytes);
    *pitch = padded;
    // The padding bytes at the row ends are left unset.
    return out;
}

// Turns the picture upside down in place. The row length is in bytes, so padded rows work as well.
int RgbFlipRows(uint8_t* buffer, uint32_t rowBytes, uint32_t height) {
    if (buffer == nullptr) return 0;
    uint8_t* temp = NewBytes(rowBytes);
    if (temp == nullptr) return 0;
    // Swaps pairs from the outside in; with height 5, rows 0 and 4 then 1 and 3 change places and
    // row 2 stays.
    for (uint32_t i = 0; i < height / 2; ++i) {
        uint8_t* top = buffer + size_t{i} * rowBytes;
        uint8_t* bottom = buffer + size_t{height - 1 - i} * rowBytes;
        std::memcpy(temp, top, rowBytes);
        std::memcpy(top, bottom, rowBytes);
        std::memcpy(bottom, temp, rowBytes);
    }
    delete[] temp;
    return 1;
}

// Converts between RGB and BGR order in place; a second call restores the first order. Rows must
// be packed, as no pitch is taken.
int RgbSwapRedBlue(uint8_t* buffer, uint32_t width, uint32_t height) {
    if (buffer == nullptr) return 0;
    for (size_t i = 0; i < size_t{width} * height; ++i) {
        uint8_t* pixel = buffer + i * 3;
        const uint8_t red = pixel[0];
        pixel[0] = pixel[2];
        pixel[2] = red;
    }
    return 1;
}

int RgbToGrey(uint8_t* buffer, uint32_t width, uint32_t height) {
    if (buffer == nullptr) return 0;
    for (size_t i = 0; i < size_t{width} * height; ++i) {
        uint8_t* pixel = buffer + i * 3;
        // Grey reads all three channels before any is overwritten. The buffer keeps its three
        // bytes per pixel.
        pixel[0] = pixel[1] = pixel[2] = Grey(pixel);
    }
    return 1;
}
