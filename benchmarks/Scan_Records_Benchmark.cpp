// The record decoder on the real meter answers of the reference frames (every
// record of every frame with data records) and on the long answer of a heat
// meter (20 records of every common kind). Beside it, in the same run, a
// walk over the same frames that only finds the record boundaries: the least
// any decoder must do. The decoder fills every field of a record; its texts
// are written when read, so the same frames are also decoded with every text
// of every record read (into a reused buffer, as the scan dialog and the
// writers would read them), which is what a decoder that writes the texts at
// once would cost. Reports records per second and the heap allocations per
// telegram, which grow neither with the data bytes nor with the records.

#include "scan/MBus_Records.h"
#include "scan/Scan_View.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <vector>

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

// n records of a volume with a storage number, a tariff and a VIFE.
QByteArray Many_Records(int n) { return QByteArray::fromHex(QByteArray("8410933B39300000").repeated(n)); }

// The record areas of the reference frames: long frames whose CI is 0x72,
// after the 12-byte fixed data header, up to the checksum.
const std::vector<QByteArray>& Reference_Areas()
{
    static const std::vector<QByteArray> areas = [] {
        std::vector<QByteArray> out;
        const QDir dir(QStringLiteral(ARVENTO_REFERENCE_DIR "/mbus-frames/test-frames"));
        for (const QString& name : dir.entryList({QStringLiteral("*.hex")}, QDir::Files, QDir::Name)) {
            QFile f(dir.filePath(name));
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QByteArray frame = QByteArray::fromHex(f.readAll());
            if (frame.size() < 21 || uint8_t(frame[0]) != 0x68 || uint8_t(frame[6]) != 0x72 ||
                uint8_t(frame[1]) + 6 != frame.size())
                continue;
            out.push_back(frame.mid(19, frame.size() - 21));
        }
        return out;
    }();
    return areas;
}

std::span<const uint8_t> Span(const QByteArray& area)
{
    return {reinterpret_cast<const uint8_t*>(area.constData()), size_t(area.size())};
}

int Decode(const QByteArray& area, TVariable_MBus_List& list, bool clear = true)
{
    return Decode_Data_Records(list, int(area.size()) - 1, clear, Span(area), mtWired, u'.');
}

void Report_Rate(benchmark::State& state, size_t records)
{
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(records));
    state.counters["records"] = double(records);
    state.counters["records/s"] =
        benchmark::Counter(double(state.iterations()) * double(records), benchmark::Counter::kIsRate);
}

size_t Reference_Records()
{
    size_t records = 0;
    TVariable_MBus_List list;
    for (const QByteArray& area : Reference_Areas()) {
        Decode(area, list);
        records += list.size();
    }
    return records;
}

// Every reference frame decoded, each into the list the last one left.
void Reference_Frames_Decoded(benchmark::State& state)
{
    const size_t records = Reference_Records();
    TVariable_MBus_List list;
    for (auto _ : state) {
        for (const QByteArray& area : Reference_Areas())
            benchmark::DoNotOptimize(Decode(area, list));
        benchmark::ClobberMemory();
    }
    Report_Rate(state, records);
    state.counters["frames"] = double(Reference_Areas().size());
}
BENCHMARK(Reference_Frames_Decoded);

// The same frames decoded, and then each of the 13 texts of every record read.
void Reference_Frames_Decoded_Texts_Read(benchmark::State& state)
{
    const size_t records = Reference_Records();
    TVariable_MBus_List list;
    Record_Text_Buffer buffer;
    for (auto _ : state) {
        qsizetype chars = 0;
        for (const QByteArray& area : Reference_Areas()) {
            Decode(area, list);
            for (const TVariable_MBus* r : list)
                for (int k = 0; k < Record_Text_Names; ++k)
                    chars += r->Text(Record_Text_Name(k), buffer).size();
        }
        benchmark::DoNotOptimize(chars);
        benchmark::ClobberMemory();
    }
    Report_Rate(state, records);
}
BENCHMARK(Reference_Frames_Decoded_Texts_Read);

// The same frames decoded and shown as the scan dialog shows a meter: each
// record's line and its detail lines.
void Reference_Frames_Shown(benchmark::State& state)
{
    const size_t records = Reference_Records();
    TVariable_MBus_List list;
    for (auto _ : state) {
        qsizetype chars = 0;
        for (const QByteArray& area : Reference_Areas()) {
            Decode(area, list);
            for (const TVariable_MBus* r : list) {
                chars += Record_Text(*r).size();
                for (const QString& line : Record_Details(*r))
                    chars += line.size();
            }
        }
        benchmark::DoNotOptimize(chars);
        benchmark::ClobberMemory();
    }
    Report_Rate(state, records);
}
BENCHMARK(Reference_Frames_Shown);

// The same frames, only their record boundaries found.
void Reference_Frames_Boundaries(benchmark::State& state)
{
    const size_t records = Reference_Records();
    for (auto _ : state) {
        for (const QByteArray& area : Reference_Areas())
            benchmark::DoNotOptimize(Count_Data_Records(int(area.size()) - 1, Span(area)));
        benchmark::ClobberMemory();
    }
    Report_Rate(state, records);
}
BENCHMARK(Reference_Frames_Boundaries);

void Heat_Meter_Decoded(benchmark::State& state)
{
    TVariable_MBus_List list;
    Decode(Heat_Meter_Records, list);
    const size_t records = list.size();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Decode(Heat_Meter_Records, list));
        benchmark::ClobberMemory();
    }
    Report_Rate(state, records);
}
BENCHMARK(Heat_Meter_Decoded);

// Allocations per decoding of one telegram: of two records with texts of 1
// and of 191 characters (arguments 0 and 1), and of 1, 10 and 40 records
// (argument 1000 + n); into a list reused with Clear_List (range 1 = 0), or
// appended to a new list each time (range 1 = 1).
void Allocations_Per_Telegram(benchmark::State& state)
{
    const int arg = int(state.range(0));
    const QByteArray area = arg == 0 ? Short_Texts : arg == 1 ? Long_Texts : Many_Records(arg - 1000);
    const bool fresh = state.range(1) != 0;
    TVariable_MBus_List list;
    Decode(area, list);  // the time texts and tables are made once
    long total = 0;
    for (auto _ : state) {
        if (fresh) {
            const long before = Allocations.load();
            TVariable_MBus_List appended;
            benchmark::DoNotOptimize(Decode(area, appended, false));
            total += Allocations.load() - before;
        } else {
            const long before = Allocations.load();
            benchmark::DoNotOptimize(Decode(area, list));
            total += Allocations.load() - before;
        }
    }
#ifdef ARVENTO_COUNT_ALLOCATIONS
    state.counters["allocations"] = double(total) / double(state.iterations());
#else
    state.SetLabel("allocations not counted in a sanitizer build");
#endif
    state.counters["bytes"] = double(area.size());
    state.counters["records"] = double(list.size());
}
BENCHMARK(Allocations_Per_Telegram)->ArgsProduct({{0, 1, 1001, 1010, 1040}, {0, 1}});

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
