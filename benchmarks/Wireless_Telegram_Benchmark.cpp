// Wireless telegrams handled per second: a mode 5 telegram (one encrypted
// block after an extended link layer) read without its key, as a meter
// heard before the user gives one, and with it, decrypted and decoded.

#include "scan/Wireless_Telegram.h"

#include <QByteArray>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Key 000102030405060708090A0B0C0D0E0F; the block holds an idle filler, a
// 32-bit volume and idle fillers.
const QByteArray Mode_5 = QByteArray::fromHex("2144 2D2C785634121B07 8C20337A2A001005"
                                              "CB4904162D221CA2F16B9E9A65298E7E 0050");
const TAES_Key Key = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F};

void Handle(benchmark::State& state, const TAES_Key* key)
{
    const std::vector<uint8_t> datagram(Mode_5.begin(), Mode_5.end());
    TVariable_MBus_List records;
    for (auto _ : state) {
        const auto header = Read_Wireless_Header(datagram, rmTelit);
        benchmark::DoNotOptimize(header);
        benchmark::DoNotOptimize(Decode_Wireless_Payload(datagram, rmTelit, key, records, u'.'));
    }
    state.counters["telegrams/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void Mode_5_Without_Key(benchmark::State& state) { Handle(state, nullptr); }
void Mode_5_With_Key(benchmark::State& state) { Handle(state, &Key); }

BENCHMARK(Mode_5_Without_Key);
BENCHMARK(Mode_5_With_Key);

}  // namespace
