// libFuzzer target of the M-Bus record decoder; see CMakeLists.txt here.

#include "Decode_Fuzz_Body.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz_Decode_One(data, size);
    return 0;
}
