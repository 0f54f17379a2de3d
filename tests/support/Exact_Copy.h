#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>

// A heap copy of exactly the bytes' size, for code that reads outside input:
// a read past its end shows up under the sanitizers.
inline std::unique_ptr<uint8_t[]> Exact_Copy(std::span<const uint8_t> bytes)
{
    std::unique_ptr<uint8_t[]> copy(new uint8_t[bytes.size()]);
    std::copy(bytes.begin(), bytes.end(), copy.get());
    return copy;
}
