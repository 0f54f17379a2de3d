// libFuzzer target of the wireless telegram handler; see CMakeLists.txt here.

#include "Wireless_Fuzz_Body.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz_Wireless_One(data, size);
    return 0;
}
