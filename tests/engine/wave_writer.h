#pragma once
#include <cstdint>
#include <string>

// Builds RIFF WAVE files byte by byte for the sound tests.
namespace wave_writer {

std::string U16(uint16_t v);
std::string U32(uint32_t v);
// id, size and body, padded to an even length.
std::string Chunk(const char* id, const std::string& body);
// The 16 bytes of a format block.
std::string Format(uint16_t tag, uint16_t channels, uint32_t rate, uint32_t bytesPerSecond,
                   uint16_t blockAlign, uint16_t bits);
// A PCM format block with its derived fields.
std::string PcmFormat(uint16_t channels, uint32_t rate, uint16_t bits);
// "RIFF", the form size and "WAVE" ahead of the chunks.
std::string Riff(const std::string& chunks);
// A whole file: format chunk and data chunk in the given order.
std::string PcmWave(uint16_t channels, uint32_t rate, uint16_t bits, const std::string& data,
                    bool dataFirst = false);
// frames of 16-bit samples counting up from 0 in every channel.
std::string Ramp16(uint32_t frames, uint16_t channels);

void WriteFile(const std::string& path, const std::string& bytes);

}  // namespace wave_writer
