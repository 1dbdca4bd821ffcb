/*
 * Compresses RGB rows into a JPEG held in memory, using libjpeg. The compressor is set up with
 * defaults, given a scan script if one is asked for, and fed row by row; the finished bytes are
 * then copied into a vector.
 */
#include "jpeg_writer.h"

#include <cstdio>
#include <cstdlib>

// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

namespace jpeg_writer {

std::vector<uint8_t> Compress(const uint8_t* rgb, int width, int height, Scans scans) {
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Given a null buffer, the library allocates one itself. Its address and size are final only
    // after jpeg_finish_compress, and it is freed here with std::free.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    // Declared outside the branches because info keeps a pointer into it until compression ends.
    // The longest script has 1 + 3 x 63 = 190 scans.
    std::vector<jpeg_scan_info> script;
    if (scans == Scans::Progressive) jpeg_simple_progression(&info);
    if (scans == Scans::OnePerCoefficient) {
        script.push_back({3, {0, 1, 2, 0}, 0, 0, 0, 0});
        for (int component = 0; component < 3; ++component)
            for (int k = 1; k < 64; ++k) script.push_back({1, {component}, k, k, 0, 0});
        info.scan_info = script.data();
        info.num_scans = int(script.size());
    }
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb + size_t(info.next_scanline) * size_t(width) * 3);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<uint8_t> bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

}  // namespace jpeg_writer
