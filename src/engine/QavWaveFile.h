#pragma once
#include <cstdint>

#include <cstddef>

#include "engine/QavFile.h"

// Reads a RIFF WAVE file: the format block and the data chunk ("fmt " and "data" in either order among other
// chunks). The file is outside input: a file is refused when its format chunk is shorter than 16 bytes, its
// bytes per second or block align is 0, its extra format bytes run past the format chunk, or its data chunk
// runs past the end of the file.
class QAV_WAVEFILE {
public:
    QAV_WAVEFILE() = default;
    ~QAV_WAVEFILE();
    QAV_WAVEFILE(const QAV_WAVEFILE&) = delete;
    QAV_WAVEFILE& operator=(const QAV_WAVEFILE&) = delete;

    // True when the file is a readable WAVE file positioned at the start of its data; a failure closes the
    // file and frees the format block.
    bool Open(const char* fileName);
    // The same from bytes in memory, which must outlive the open object.
    bool OpenMemory(const uint8_t* data, size_t size);
    // Back to the first data byte with the whole data to read again.
    bool Rewind();
    // Copies up to bytes data bytes; returns the count copied, 0 at the end or on a read error.
    uint32_t Read(void* buffer, uint32_t bytes);
    // The byte value of silence: 0x80 for 8-bit data, else 0.
    uint8_t GetSilenceByte() const;
    void Close();

    uint32_t Duration() const { return durationMs_; }
    uint32_t DataSize() const { return dataSize_; }
    uint32_t BytesRead() const { return bytesRead_; }
    uint32_t BlockAlign() const { return blockAlign_; }
    uint32_t BytesPerSecond() const { return bytesPerSecond_; }

    // The format block, null until Open succeeds.
    bool HasFormat() const { return hasFormat_; }
    uint16_t FormatTag() const { return formatTag_; }
    uint16_t Channels() const { return channels_; }
    uint32_t SamplesPerSecond() const { return samplesPerSecond_; }
    uint16_t BitsPerSample() const { return bitsPerSample_; }
    uint16_t ExtraCount() const { return extraCount_; }
    const uint8_t* ExtraBytes() const { return extra_; }

private:
    struct Chunk {
        int64_t dataOffset = 0;  // first byte after the chunk's id and size
        uint32_t size = 0;
    };

    // Searches the RIFF form's chunks for id; false when none lies wholly inside the form's header range.
    bool FindChunk(const char id[4], Chunk& out) const;
    bool ReadFormat(const Chunk& fmt);
    // Checks the RIFF header and the chunks of the file just opened.
    bool ReadHeaders();
    void FreeFormat();

    QAV_FILE file_;
    int64_t riffEnd_ = 0;  // end of the RIFF chunk, cut to the file's size
    Chunk data_;
    uint32_t durationMs_ = 0;
    uint32_t dataSize_ = 0;
    uint32_t bytesRead_ = 0;
    uint32_t remaining_ = 0;
    uint32_t blockAlign_ = 0;
    uint32_t bytesPerSecond_ = 0;

    bool hasFormat_ = false;
    uint16_t formatTag_ = 0;
    uint16_t channels_ = 0;
    uint32_t samplesPerSecond_ = 0;
    uint16_t bitsPerSample_ = 0;
    uint16_t extraCount_ = 0;
    uint8_t* extra_ = nullptr;
};
