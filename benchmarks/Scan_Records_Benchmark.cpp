// The record decoder on a long answer telegram of a heat meter: 20 records of
// every common kind (BCD, integers, dates, storage and tariff records,
// extension VIFs, a text). Reports records per second and the heap
// allocations per record, which must not grow with the data bytes.

#include "scan/MBus_Records.h"

#include <QByteArray>
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>

namespace {

std::atomic<long> Allocations{0};

// The record area of the answer, after the fixed data header.
const QByteArray Heat_Meter_Records =
    QByteArray::fromHex("0C78785634120406A086010004133930000002 2B1027023B6400025A2C03025E1A02"
                        "0261120104221 00E0000046D2E0A1E344406102700004413204E0000426C1F34"
                        "841006000000008420060000000094012B0000000002FD1700000DFD0E05332E312E31"
                        "04FD48FC08000001FD1B00");

// A text value and a plain-text unit, of 191 characters each or of one.
const QByteArray Long_Texts =
    QByteArray::fromHex(QByteArray("0D13BF") + QByteArray("41").repeated(191) + QByteArray("017CBF") +
                        QByteArray("42").repeated(191) + QByteArray("05"));
const QByteArray Short_Texts = QByteArray::fromHex("0D130141017C014205");

int Decode(const QByteArray& area, TVariable_MBus_List& list)
{
    const auto* data = reinterpret_cast<const uint8_t*>(area.constData());
    return Decode_Data_Records(list, int(area.size()) - 1, true, std::span<const uint8_t>(data, size_t(area.size())),
                               mtWired, u'.');
}

void Records_Per_Second(benchmark::State& state)
{
    TVariable_MBus_List list;
    Decode(Heat_Meter_Records, list);
    const size_t records = list.size();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Decode(Heat_Meter_Records, list));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(records));
    state.counters["records"] = double(records);
    state.counters["records/s"] =
        benchmark::Counter(double(state.iterations()) * double(records), benchmark::Counter::kIsRate);
}
BENCHMARK(Records_Per_Second);

// Allocations per decoding of two records with texts of 1 and of 191
// characters: the same count, whatever the length.
void Allocations_Per_Telegram(benchmark::State& state)
{
    const QByteArray& area = state.range(0) ? Long_Texts : Short_Texts;
    TVariable_MBus_List list;
    Decode(area, list);  // the time texts and tables are made once
    long total = 0;
    for (auto _ : state) {
        const long before = Allocations.load();
        benchmark::DoNotOptimize(Decode(area, list));
        total += Allocations.load() - before;
    }
#ifdef ARVENTO_COUNT_ALLOCATIONS
    state.counters["allocations"] = double(total) / double(state.iterations());
#else
    state.SetLabel("allocations not counted in a sanitizer build");
#endif
    state.counters["bytes"] = double(area.size());
}
BENCHMARK(Allocations_Per_Telegram)->Arg(0)->Arg(1);

}  // namespace

#ifdef ARVENTO_COUNT_ALLOCATIONS
// Every heap allocation of the process (Qt's strings allocate with malloc,
// not with operator new) passes here on its way to the C library.
extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void __libc_free(void*);

void* malloc(size_t size) noexcept
{
    Allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) noexcept
{
    Allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}

void* realloc(void* p, size_t size) noexcept
{
    Allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, size);
}

void free(void* p) noexcept { __libc_free(p); }
}
#endif
