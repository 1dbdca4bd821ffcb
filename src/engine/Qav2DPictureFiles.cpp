// QAV_2D::LoadImageFile and QAV_2D::SaveImageFile: Targa and JPEG files to and from images.
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "engine/JpegFile.h"
#include "engine/Qav2D.h"
#include "engine/QavTgaFile.h"
#include "platform/File.h"

namespace {

enum class PictureKind { None, Targa, Jpeg };

// length must be the length of name. It is tested first, so a name shorter than the ending cannot
// make the comparison start before the string. No dot is asked for: a file called just "tga"
// matches.
bool EndsWith(const char* name, size_t length, const char* ending) {
    const size_t endingLength = std::strlen(ending);
    return length >= endingLength && std::memcmp(name + length - endingLength, ending, endingLength) == 0;
}

PictureKind LoadKind(const char* name, size_t length) {
    if (EndsWith(name, length, "tga") || EndsWith(name, length, "TGA")) return PictureKind::Targa;
    if (EndsWith(name, length, "jpg") || EndsWith(name, length, "JPG") || EndsWith(name, length, "jpeg") ||
        EndsWith(name, length, "JPEG"))
        return PictureKind::Jpeg;
    return PictureKind::None;
}

// One colour channel of a 16-bit pixel layout.
struct Channel {
    uint32_t mask;
    uint32_t shift;
    uint32_t bits;
};

Channel ChannelOf(uint32_t mask) { return Channel{mask, QavMaskShift(mask), QavMaskBits(mask)}; }

// A channel value moved to a channel of another width: doubled when the target is wider, halved when it is
// narrower (the low bit lost), kept when both are alike.
uint32_t RescaleChannel(uint32_t value, uint32_t fromBits, uint32_t toBits) {
    // Fits widths one bit apart, such as 5 and 6. Doubling takes the largest 5-bit value 31 to 62,
    // not 63.
    if (toBits > fromBits) return value * 2;
    if (toBits < fromBits) return value / 2;
    return value;
}

// Converts x1r5g5b5 words in place to the surface's 16-bit layout; the attribute bit is dropped.
void ConvertFilePixels(uint16_t* pixels, uint64_t count, const QavPixelFormat& from,
                       const QavPixelFormat& to) {
    const Channel source[3] = {ChannelOf(from.redMask), ChannelOf(from.greenMask), ChannelOf(from.blueMask)};
    const Channel target[3] = {ChannelOf(to.redMask), ChannelOf(to.greenMask), ChannelOf(to.blueMask)};
    // Works in place since both layouts have 16-bit pixels, and a word is read in full before it
    // is overwritten. 0x7FFF splits into 31, 31, 31; green becomes 62, and in 5-6-5 the result is
    // 0xFFDF.
    for (uint64_t i = 0; i < count; ++i) {
        uint32_t out = 0;
        for (int c = 0; c < 3; ++c) {
            const uint32_t value = (pixels[i] & source[c].mask) >> source[c].shift;
            out |= RescaleChannel(value, source[c].bits, target[c].bits) << target[c].shift;
        }
        pixels[i] = uint16_t(out);
    }
}

// Pixels of a 16-bit surface as x1r5g5b5, bit 15 clear; a 6-bit green loses its lowest bit.
uint16_t ToFilePixel(uint16_t pixel, const QavPixelFormat& format) {
    const Channel red = ChannelOf(format.redMask);
    const Channel green = ChannelOf(format.greenMask);
    const Channel blue = ChannelOf(format.blueMask);
    // For 5-6-5 white, 0xFFFF, green 63 becomes 31, and with red and blue at 31 the word is
    // 0x7FFF. Without the shift a 6-bit green would spill into the red bits.
    uint32_t g = (pixel & green.mask) >> green.shift;
    if (green.bits == 6) g >>= 1;
    const uint32_t r = (pixel & red.mask) >> red.shift;
    const uint32_t b = (pixel & blue.mask) >> blue.shift;
    return uint16_t((r << 10 | g << 5 | b) & 0x7FFF);
}

void SetWholeRects(cQavImage& image, int32_t width, int32_t height) {
    image.SetSourceRect(0, 0, width, height);
    image.SetDestRect(0, 0, width, height);
}

}  // namespace

QavErrorCode QAV_2D::LoadImageFile(cQavImage& image, const char* name, const QavImageFileOptions* options) {
    if (name == nullptr) return QAV_ERR_FILE;
    // The name is kept aside: it may be the image's own reload source, which the load overwrites.
    const size_t length = std::strlen(name);
    // The comparison is >= because the copy below needs room for the closing zero. Names refused
    // here or as null leave the image as it was; past the Release its old surface is gone, even
    // when the ending is unknown or the file unreadable.
    if (length >= sizeof image.sourceFileName) return QAV_ERR_FILE;
    char kept[sizeof image.sourceFileName];
    std::memcpy(kept, name, length + 1);

    if (image.surface != nullptr) image.Release();
    QavErrorCode result = QAV_ERR_FILE;
    switch (LoadKind(kept, length)) {
        case PictureKind::Targa: result = LoadTargaFile(image, kept, options); break;
        case PictureKind::Jpeg: result = LoadJpegFile(image, kept); break;
        case PictureKind::None: break;
    }
    if (result != QAV_OK) return result;
    image.SetSource(kept, QAV_IMG_FILE, 0xFFFFFFFFu);
    return QAV_OK;
}

// The file supplies size and pixel layout, the surface is created to that size, and the pixels
// pass through a buffer of their own, where they are converted if the layouts differ, before being
// copied row by row.
QavErrorCode QAV_2D::LoadTargaFile(cQavImage& image, const char* name, const QavImageFileOptions* options) {
    QAV_TGAFILE file;
    uint32_t width = 0;
    uint32_t height = 0;
    QavPixelFormat fileFormat;
    if (!file.Open(name, 1) || !file.GetSize(width, height) || !file.GetPixelFormat(fileFormat))
        return QAV_ERR_FILE;
    const uint32_t createFlags = options != nullptr ? options->createFlags : QAV_IMG_SYSMEM;
    if (width > 65535 || height > 65535 ||
        image.Create(*this, int32_t(width), int32_t(height), createFlags) != QAV_OK)
        return QAV_ERR_FILE;
    // The conversion and the row copy handle 2-byte pixels only.
    if (image.surface->BytesPerPixel() != 2) return QAV_ERR_FILE;

    // 64-bit arithmetic, since the largest accepted picture, 65535 x 65535 at 2 bytes a pixel,
    // needs more than 32 bits. A 640 x 480 picture gives 307200 pixels and 614400 bytes.
    const uint64_t pixelCount = uint64_t(width) * height;
    const uint64_t bytes = pixelCount * (fileFormat.bitsPerPixel / 8);
    // The size comes from the file, so an allocation that cannot be met is answered with
    // QAV_ERR_MEMORY instead of an exception.
    std::unique_ptr<uint16_t[]> pixels(new (std::nothrow) uint16_t[bytes / 2]);
    if (pixels == nullptr) return QAV_ERR_MEMORY;
    if (!file.ReadPixels(reinterpret_cast<uint8_t*>(pixels.get()), bytes, nullptr)) return QAV_ERR_FILE;
    file.Close();

    QavPixelFormat surfaceFormat;
    image.GetPixelFormat(surfaceFormat);
    if (!surfaceFormat.SameLayout(fileFormat))
        ConvertFilePixels(pixels.get(), pixelCount, fileFormat, surfaceFormat);
    // The file's first row is the picture's bottom row.
    for (uint32_t y = 0; y < height; ++y)
        std::memcpy(image.surface->Row(int32_t(y)), pixels.get() + uint64_t(height - 1 - y) * width,
                    uint64_t(width) * 2);
    SetWholeRects(image, int32_t(width), int32_t(height));
    return QAV_OK;
}

// Decodes to 24-bit pixels first and then cuts each channel down to the surface's width. Rows
// arrive top first, so unlike the Targa path nothing is turned over.
QavErrorCode QAV_2D::LoadJpegFile(cQavImage& image, const char* name) {
    uint32_t width = 0;
    uint32_t height = 0;
    const std::unique_ptr<uint8_t[]> rgb(JpegLoad(name, &width, &height));
    if (rgb == nullptr || width == 0 || height == 0 || width > 65535 || height > 65535) return QAV_ERR_FILE;
    if (image.Create(*this, int32_t(width), int32_t(height), QAV_IMG_SYSMEM) != QAV_OK) return QAV_ERR_FILE;
    if (image.surface->BytesPerPixel() != 2) return QAV_ERR_SURFACE;

    QavPixelFormat format;
    image.GetPixelFormat(format);
    const uint32_t greenLevels = format.greenBits == 5 ? 32 : 64;
    const uint32_t redShift = QavMaskShift(format.redMask);
    const uint32_t greenShift = QavMaskShift(format.greenMask);
    const uint32_t blueShift = QavMaskShift(format.blueMask);
    for (uint32_t y = 0; y < height; ++y) {
        const uint8_t* in = rgb.get() + uint64_t(y) * width * 3;
        auto* out = reinterpret_cast<uint16_t*>(image.surface->Row(int32_t(y)));
        for (uint32_t x = 0; x < width; ++x, in += 3) {
            // Scaling truncates: 255 * 32 / 256 = 31 and 200 gives 25, while green 200 gives 50 at
            // 64 levels. A grey of 200 ends as 0xCE59 in 5-6-5.
            const uint32_t red = in[0] * 32u / 256u;
            const uint32_t green = in[1] * greenLevels / 256u;
            const uint32_t blue = in[2] * 32u / 256u;
            out[x] = uint16_t(red << redShift | green << greenShift | blue << blueShift);
        }
    }
    SetWholeRects(image, int32_t(width), int32_t(height));
    return QAV_OK;
}

// Converts the whole picture in memory before a file is touched, so an unsuitable image or a lack
// of memory leaves the disk alone.
QavErrorCode QAV_2D::SaveImageFile(cQavImage& image, const char* name, uint32_t) {
    if (name == nullptr) return QAV_ERR_FILE;
    const size_t length = std::strlen(name);
    if (!EndsWith(name, length, "tga") && !EndsWith(name, length, "TGA")) return QAV_ERR_FILE;
    if (image.surface == nullptr) return QAV_ERR_NO_SOURCE;
    QavSurface& surface = *image.surface;
    if (surface.BytesPerPixel() != 2) return QAV_ERR_SURFACE;

    const uint32_t width = uint32_t(surface.Width());
    const uint32_t height = uint32_t(surface.Height());
    const uint64_t rowBytes = uint64_t(width) * 2;
    std::unique_ptr<uint8_t[]> rows(new (std::nothrow) uint8_t[rowBytes * height]);
    if (rows == nullptr) return QAV_ERR_MEMORY;
    QavPixelFormat format;
    image.GetPixelFormat(format);
    for (uint32_t y = 0; y < height; ++y) {
        const auto* in = reinterpret_cast<const uint16_t*>(surface.Row(int32_t(y)));
        uint8_t* out = rows.get() + y * rowBytes;
        for (uint32_t x = 0; x < width; ++x) {
            const uint16_t pixel = ToFilePixel(in[x], format);
            // Targa words are stored low byte first; writing the bytes one at a time keeps this
            // independent of the machine's byte order. 0x7C00 goes out as 00, 7C.
            out[2 * x] = uint8_t(pixel);
            out[2 * x + 1] = uint8_t(pixel >> 8);
        }
    }

    uint8_t header[QAV_TGAFILE::kHeaderSize] = {};
    header[2] = 2;  // uncompressed true colour
    // Sizes are also low byte first: 640 is 0x0280, stored as 80, 02. The fields left at zero
    // include the descriptor, whose zero origin bits mean bottom-left, which is why the rows go
    // out bottom first.
    header[12] = uint8_t(width), header[13] = uint8_t(width >> 8);
    header[14] = uint8_t(height), header[15] = uint8_t(height >> 8);
    header[16] = 16;

    const std::string temporary = std::string(name) + ".tmp";
    // Stays true only while the writes succeed; the first failure ends the row loop. The inner
    // block ends the file object's life before the rename or removal below.
    bool written = false;
    {
        platform::File file;
        if (file.Open(temporary.c_str(), platform::File::Mode::WriteNew)) {
            written = file.WriteAt(0, sizeof header, header);
            // Bottom row first.
            for (uint32_t i = 0; written && i < height; ++i)
                written = file.WriteAt(int64_t(sizeof header + i * rowBytes), uint32_t(rowBytes),
                                       rows.get() + uint64_t(height - 1 - i) * rowBytes);
        }
    }
    // The target name is touched only after the header and all rows were written; a failed write
    // or a failed rename removes the temporary file.
    if (written && platform::RenameFile(temporary.c_str(), name)) return QAV_OK;
    platform::RemoveFile(temporary.c_str());
    return QAV_ERR_FILE;
}
