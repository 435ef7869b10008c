#pragma once

// Little-endian byte building: every binary format here (compound file, OLE streams, the binary
// equation, the metafile) stores its numbers low byte first.

#include <cstdint>
#include <string>
#include <string_view>

namespace equation {

class ByteWriter {
public:
    void U8(uint32_t value) { bytes_.push_back(static_cast<char>(value & 0xFF)); }
    void U16(uint32_t value) {
        U8(value);
        U8(value >> 8);
    }
    void U32(uint32_t value) {
        U16(value & 0xFFFF);
        U16(value >> 16);
    }
    void I16(int value) { U16(static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(value)))); }
    void Append(std::string_view data) { bytes_.append(data); }
    void Zeros(size_t count) { bytes_.append(count, '\0'); }
    // Overwrites a 32-bit value written earlier, for sizes known only at the end.
    void PatchU32(size_t offset, uint32_t value) {
        for (int i = 0; i < 4; ++i)
            bytes_[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }

    size_t Size() const { return bytes_.size(); }
    const std::string& Bytes() const { return bytes_; }
    std::string Take() { return std::move(bytes_); }

private:
    std::string bytes_;
};

}  // namespace equation
