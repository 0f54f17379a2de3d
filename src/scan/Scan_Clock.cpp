/*
 * Supplies the 32-bit millisecond count and decides from two such counts whether a time-out has
 * passed.
 */
#include "scan/Scan_Clock.h"

#include <chrono>

uint32_t Steady_Scan_Clock::Now_Ms() const
{
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
    // Keeps the low 32 bits, so the count wraps after about 49.7 days.
    return static_cast<uint32_t>(ms.count());
}

bool TimeOut_Expired(uint32_t start_send, int timeout_ms, uint32_t now)
{
    // A negative time-out counts as zero.
    const uint64_t timeout = timeout_ms > 0 ? static_cast<uint64_t>(timeout_ms) : 0;
    const uint64_t deadline = static_cast<uint64_t>(start_send) + timeout;
    if (deadline < 0xFFFFFFFFull)
        return now > deadline || now < start_send;
    return now < start_send && now > timeout;
}
