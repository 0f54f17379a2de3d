#pragma once

#include <atomic>
#include <cstdint>

// The millisecond tick count the scan measures its time-outs and pauses
// with: monotonic, 32 bits wide, wrapping like the converter's own counter.
// Tests step the state machines with Fake_Scan_Clock.
class Scan_Clock {
public:
    virtual ~Scan_Clock() = default;
    virtual uint32_t Now_Ms() const = 0;
};

// The system's monotonic clock.
class Steady_Scan_Clock final : public Scan_Clock {
public:
    uint32_t Now_Ms() const override;
};

// A clock that moves only when told; safe to read from another thread.
class Fake_Scan_Clock final : public Scan_Clock {
public:
    explicit Fake_Scan_Clock(uint32_t start = 0) : Ms(start) { }
    uint32_t Now_Ms() const override { return Ms.load(); }
    void Set(uint32_t ms) { Ms.store(ms); }
    void Advance(uint32_t ms) { Ms.fetch_add(ms); }

private:
    std::atomic<uint32_t> Ms;
};

// Whether an exchange sent at start_send with a time-out of timeout_ms has
// expired at now, without 32-bit overflow: a deadline below 2^32 - 1 expires
// when now passes it or the counter has wrapped below start_send; a deadline
// at or past 2^32 - 1 only once the counter has wrapped past timeout_ms.
bool TimeOut_Expired(uint32_t start_send, int timeout_ms, uint32_t now);
