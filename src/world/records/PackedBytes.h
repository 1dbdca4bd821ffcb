#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

// Little-endian field-by-field writer and reader for the packed save-game records. Each keeps its
// position and turns a read or write past the end of its buffer into a no-op that clears ok(), so a
// short buffer can never be overrun.
class ByteWriter {
public:
    explicit ByteWriter(std::span<uint8_t> out) : out_(out) {}

    void U8(uint8_t v) { Put(&v, 1); }
    void U32(uint32_t v) {
        const uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
        Put(b, 4);
    }
    void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
    void F32(float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        U32(bits);
    }
    void F64(double v) {
        uint64_t bits;
        std::memcpy(&bits, &v, 8);
        U32(static_cast<uint32_t>(bits));
        U32(static_cast<uint32_t>(bits >> 32));
    }
    void Bytes(const uint8_t* data, size_t n) { Put(data, n); }

    template <size_t N>
    void I32s(const int32_t (&a)[N]) {
        for (int32_t v : a) I32(v);
    }
    template <size_t N>
    void U32s(const uint32_t (&a)[N]) {
        for (uint32_t v : a) U32(v);
    }
    template <size_t R, size_t C>
    void I32s(const int32_t (&t)[R][C]) {
        for (const auto& row : t) I32s(row);
    }
    template <size_t R, size_t C>
    void F32s(const float (&t)[R][C]) {
        for (const auto& row : t)
            for (float v : row) F32(v);
    }
    template <size_t R, size_t C>
    void F64s(const double (&t)[R][C]) {
        for (const auto& row : t)
            for (double v : row) F64(v);
    }
    template <size_t R, size_t C>
    void U8s(const uint8_t (&t)[R][C]) {
        for (const auto& row : t) Bytes(row, C);
    }

    size_t Position() const { return pos_; }
    bool ok() const { return ok_; }

    // The next n bytes, taken whole for a record of that fixed size to write into with a writer of its own
    // (whose checks against a size known when the program is built cost nothing); null, with ok() cleared,
    // when they do not fit.
    uint8_t* Take(size_t n) {
        if (!ok_ || n > out_.size() - pos_) {
            ok_ = false;
            return nullptr;
        }
        pos_ += n;
        return out_.data() + pos_ - n;
    }

private:
    void Put(const uint8_t* data, size_t n) {
        if (!ok_ || n > out_.size() - pos_) {
            ok_ = false;
            return;
        }
        std::memcpy(out_.data() + pos_, data, n);
        pos_ += n;
    }

    std::span<uint8_t> out_;
    size_t pos_ = 0;
    bool ok_ = true;
};

class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> in) : in_(in) {}

    uint8_t U8() {
        uint8_t b = 0;
        Get(&b, 1);
        return b;
    }
    uint32_t U32() {
        uint8_t b[4] = {};
        Get(b, 4);
        return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
    }
    int32_t I32() { return static_cast<int32_t>(U32()); }
    float F32() {
        const uint32_t bits = U32();
        float v;
        std::memcpy(&v, &bits, 4);
        return v;
    }
    double F64() {
        const uint64_t lo = U32();
        const uint64_t hi = U32();
        const uint64_t bits = lo | hi << 32;
        double v;
        std::memcpy(&v, &bits, 8);
        return v;
    }
    void Bytes(uint8_t* data, size_t n) { Get(data, n); }

    template <size_t N>
    void I32s(int32_t (&a)[N]) {
        for (int32_t& v : a) v = I32();
    }
    template <size_t N>
    void U32s(uint32_t (&a)[N]) {
        for (uint32_t& v : a) v = U32();
    }
    template <size_t R, size_t C>
    void I32s(int32_t (&t)[R][C]) {
        for (auto& row : t) I32s(row);
    }
    template <size_t R, size_t C>
    void F32s(float (&t)[R][C]) {
        for (auto& row : t)
            for (float& v : row) v = F32();
    }
    template <size_t R, size_t C>
    void F64s(double (&t)[R][C]) {
        for (auto& row : t)
            for (double& v : row) v = F64();
    }
    template <size_t R, size_t C>
    void U8s(uint8_t (&t)[R][C]) {
        for (auto& row : t) Bytes(row, C);
    }

    size_t Position() const { return pos_; }
    bool ok() const { return ok_; }

private:
    void Get(uint8_t* data, size_t n) {
        if (!ok_ || n > in_.size() - pos_) {
            ok_ = false;
            std::memset(data, 0, n);
            return;
        }
        std::memcpy(data, in_.data() + pos_, n);
        pos_ += n;
    }

    std::span<const uint8_t> in_;
    size_t pos_ = 0;
    bool ok_ = true;
};
