#pragma once

// A minimal writer of compound files (structured storage, version 3, 512-byte sectors): one root
// storage with a class id and a few small streams, which is all an embedded object needs. Streams
// under the mini stream cutoff live in the mini stream, as every other writer puts them.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace equation {

using ClassId = std::array<uint8_t, 16>;

struct StreamEntry {
    std::u16string name;
    std::string data;
};

// The streams must be smaller than the mini stream cutoff (4096 bytes) and have distinct names.
std::string WriteCompoundFile(const ClassId& root_class, const std::vector<StreamEntry>& streams);

}  // namespace equation
