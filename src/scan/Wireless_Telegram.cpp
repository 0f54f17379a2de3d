#include "scan/Wireless_Telegram.h"

#include "scan/MBus_Records.h"

#include <QBuffer>
#include <QByteArray>
#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <exception>
#include <string.h>

namespace {

constexpr int Idle = 0x2F;

// The datagram with every read checked: a byte past either end is -1, which
// no test of a byte value passes.
struct Telegram {
    const uint8_t* Data;
    int Size;
    int End;  // one past the telegram's last byte, before the module's trailing bytes

    int At(int i) const { return i >= 0 && i < Size ? Data[i] : -1; }
    bool Is(int i, int value) const { return At(i) == value; }
    bool Both_Idle(int i) const { return Is(i, Idle) && Is(i + 1, Idle); }
    bool Mode(int i, int mask, int value) const { return At(i) >= 0 && (At(i) & mask) == value; }
    bool Holds(int first, int count) const { return first >= 0 && count >= 0 && first + count <= End; }
};

// The module's bytes after the telegram: Telit two, RadioCrafts one (the
// signal strength). The records end before them.
int Trailing_Bytes(TRadioModule Module) { return Module == rmTelit ? 2 : 1; }

Telegram View(std::span<const uint8_t> Datagram, TRadioModule Module)
{
    const int size = int(std::min<size_t>(Datagram.size(), INT_MAX));
    return {Datagram.data(), size, std::max(0, size - Trailing_Bytes(Module))};
}

bool Identity_From_Link_Layer(int ci) { return ci == 0x78 || ci == 0x79 || ci == 0x7A || ci == 0x8C || ci == 0x8D; }

uint32_t Little_Endian(const Telegram& t, int first, int count)
{
    uint32_t v = 0;
    for (int k = count - 1; k >= 0; --k)
        v = (v << 8) | uint32_t(t.At(first + k));
    return v;
}

TWireless_Address Long_Header_Address(const Telegram& t, int ci_at)
{
    TWireless_Address a;
    a.Address = Little_Endian(t, ci_at + 1, 4);
    a.Manufacturer = uint16_t(Little_Endian(t, ci_at + 5, 2));
    a.Version = uint8_t(t.At(ci_at + 7));
    a.DeviceType = uint8_t(t.At(ci_at + 8));
    return a;
}

struct Wiped_Key {
    TAES_Key Key{};
    ~Wiped_Key() { explicit_bzero(Key.data(), Key.size()); }
};

// AES-128-CBC over Length bytes of Buffer from First, in place.
void Decrypt_In_Place(uint8_t* Buffer, int First, int Length, const TAES_Key& Key, const TAES_Block& Vector)
{
    QByteArray cipher = QByteArray::fromRawData(reinterpret_cast<const char*>(Buffer + First), Length);
    QBuffer source(&cipher);
    source.open(QIODevice::ReadOnly);
    QBuffer dest;
    dest.open(QIODevice::WriteOnly);
    DecryptStreamCbc(source, Length, Key, dest, Vector);
    std::memcpy(Buffer + First, dest.data().constData(), size_t(Length));
}

// Security mode 5: the transport layer's short header after an ELL of CI
// 0x8C, the vector from the link-layer address and the access number.
bool Try_Mode_5(const Telegram& t, uint8_t* buffer, const TAES_Key& key)
{
    if (!t.Is(10, 0x8C) || !t.Is(13, 0x7A) || !t.Mode(17, 0x05, 0x05) || t.Both_Idle(18))
        return false;
    const int length = (t.At(16) >> 4) * 16;
    if (length == 0 || !t.Holds(18, length))
        return false;
    TAES_Block vector;
    for (int k = 0; k < 8; ++k)
        vector[size_t(k)] = uint8_t(t.At(2 + k));
    std::fill(vector.begin() + 8, vector.end(), uint8_t(t.At(14)));
    Decrypt_In_Place(buffer, 18, length, key, vector);
    return true;
}

// Bytes of the AFL's message authentication code by its authentication type.
int Mac_Length(int authentication_type)
{
    switch (authentication_type) {
    case 3:
        return 2;
    case 4:
        return 4;
    case 5:
        return 8;
    case 6:
    case 8:
        return 12;
    case 7:
        return 16;
    default:
        return 0;
    }
}

bool Mode_7_Announced(const Telegram& t)
{
    if (!t.Is(10, 0x8C) || !t.Is(13, 0x90) || t.At(14) < 0)
        return false;
    const int a = t.At(14);
    const int ci = t.At(a + 15);
    if (ci == 0x7A)
        return t.Mode(a + 19, 0x07, 0x07) && !t.Is(a + 21, Idle) && !t.Is(a + 22, Idle);
    if (ci == 0x72)
        return t.Mode(a + 27, 0x07, 0x07) && !t.Is(a + 29, Idle) && !t.Is(a + 30, Idle);
    return false;
}

enum class Mode_7 { Not_Applied, Decrypted, Wrong_Key };

// Security mode 7: the AFL from byte 15, the transport layer after it, the
// key derived by AES-CMAC from the meter's key, the message counter and the
// identification number.
Mode_7 Try_Mode_7(const Telegram& t, uint8_t* buffer, const TAES_Key& key)
{
    if (!Mode_7_Announced(t))
        return Mode_7::Not_Applied;
    int p = 15;
    if (!t.Holds(p, 2))
        return Mode_7::Not_Applied;
    const uint32_t fcl = Little_Endian(t, p, 2);
    p += 2;
    int authentication_type = -1;
    if (fcl & 0x2000) {
        if (t.At(p) < 0)
            return Mode_7::Not_Applied;
        authentication_type = t.At(p) & 0x0F;
        ++p;
    }
    if (fcl & 0x0200)
        p += 2;  // key information
    std::array<uint8_t, 4> counter{};  // no counter in the AFL: zeros
    if (fcl & 0x0800) {
        if (!t.Holds(p, 4))
            return Mode_7::Not_Applied;
        for (int k = 0; k < 4; ++k)
            counter[size_t(k)] = uint8_t(t.At(p + k));
        p += 4;
    }
    if (fcl & 0x0400)
        p += Mac_Length(authentication_type);  // skipped: a scan does not verify it
    if (fcl & 0x1000)
        p += 2;  // message length

    const int ci = t.At(p);
    int identification;
    int access;
    if (ci == 0x7A) {
        identification = 4;
        access = p + 1;
    } else if (ci == 0x72) {
        identification = p + 1;
        access = p + 9;
    } else {
        return Mode_7::Not_Applied;
    }
    if (!t.Holds(identification, 4) || !t.Holds(access, 5))
        return Mode_7::Not_Applied;
    const int configuration_low = t.At(access + 2);
    const int configuration_high = t.At(access + 3);
    if ((configuration_high & 0x1F) != 7)
        return Mode_7::Not_Applied;
    const int data = access + 5 + ((configuration_high & 0x20) ? 4 : 0);
    if (t.Is(data, Idle) || t.Is(data + 1, Idle))
        return Mode_7::Not_Applied;
    const int length = (configuration_low >> 4) * 16;
    if (length == 0 || !t.Holds(data, length))
        return Mode_7::Not_Applied;

    uint8_t derivation[16];
    derivation[0] = 0x00;
    std::memcpy(derivation + 1, counter.data(), 4);
    for (int k = 0; k < 4; ++k)
        derivation[5 + k] = uint8_t(t.At(identification + k));
    std::fill(derivation + 9, derivation + 16, uint8_t(0x07));
    QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(derivation), 16);
    QBuffer source(&input);
    source.open(QIODevice::ReadOnly);
    Wiped_Key derived;
    CmacStream(source, 16, key, derived.Key);

    std::array<uint8_t, Max_Wireless_Datagram> plain;
    std::memcpy(plain.data(), t.Data + data, size_t(length));
    Decrypt_In_Place(plain.data(), 0, length, derived.Key, TAES_Block{});
    const bool opened = plain[0] == Idle && plain[1] == Idle;
    if (opened)
        std::memcpy(buffer + data, plain.data(), size_t(length));
    explicit_bzero(plain.data(), size_t(length));
    return opened ? Mode_7::Decrypted : Mode_7::Wrong_Key;
}

bool Idle_Or_Mode_0(const Telegram& t, int configuration_high, int data)
{
    return t.Mode(configuration_high, 0x0F, 0) || (t.Mode(configuration_high, 0x0F, 5) && t.Both_Idle(data));
}

// The transport layer after an ELL whose next CI is at Next: readable
// without a key, or decrypted.
bool Readable_After(const Telegram& t, int next)
{
    switch (t.At(next)) {
    case 0x72:
        return Idle_Or_Mode_0(t, next + 12, next + 13);
    case 0x78:
    case 0x79:
        return true;
    case 0x7A:
        return Idle_Or_Mode_0(t, next + 4, next + 5);
    default:
        return false;
    }
}

bool Readable(const Telegram& t)
{
    switch (t.At(10)) {
    case 0x7A:
        return Idle_Or_Mode_0(t, 14, 15);
    case 0x72:
        return t.Mode(22, 0x0F, 0) || t.Both_Idle(23);
    case 0x78:
    case 0x79:
        return true;
    case 0x8C: {
        if (!t.Is(13, 0x90))
            return Readable_After(t, 13);
        const int a = t.At(14);
        if (a < 0)
            return false;
        return (t.Is(a + 15, 0x7A) && t.Both_Idle(a + 21)) || (t.Is(a + 15, 0x72) && t.Both_Idle(a + 29));
    }
    case 0x8D: {
        if (!t.Is(19, 0x90))
            return Readable_After(t, 19);
        const int a = t.At(20);
        return a >= 0 && t.Both_Idle(a + 27);
    }
    default:
        return false;
    }
}

// First record byte of a readable telegram, or -1 when it has none to decode.
int First_Record_Byte(const Telegram& t)
{
    auto after_ell = [&](int next) {
        switch (t.At(next)) {
        case 0x78:
            return next + 1;
        case 0x7A:
            return next + 5;
        case 0x72:
            return next + 13;
        default:
            return -1;
        }
    };
    switch (t.At(10)) {
    case 0x7A:
        return 15;
    case 0x72:
        return 23;
    case 0x78:
        return 11;
    case 0x8C: {
        if (!t.Is(13, 0x90))
            return after_ell(13);
        const int a = t.At(14);
        if (t.Is(a + 15, 0x7A))
            return a + 21;
        if (t.Is(a + 15, 0x72))
            return a + 29;
        return -1;
    }
    case 0x8D:
        return after_ell(19);
    default:
        return -1;
    }
}

}  // namespace

bool Wireless_Length_Matches(std::span<const uint8_t> Datagram, TRadioModule Module)
{
    if (Datagram.empty())
        return false;
    return Datagram.size() == size_t(Datagram[0]) + (Module == rmTelit ? 3 : 1);
}

bool Is_Wireless_Telegram(std::span<const uint8_t> Datagram, TRadioModule Module)
{
    // C, M (2), identification (4), version, device type, CI; a RadioCrafts
    // L field counts the signal strength too.
    const uint8_t least = Module == rmTelit ? 10 : 11;
    return Wireless_Length_Matches(Datagram, Module) && Datagram[0] >= least;
}

int8_t Wireless_RSSI(uint8_t Last_Byte, TRadioModule Module)
{
    if (Module == rmTelit)
        return int8_t(uint8_t(-int(Last_Byte) - 2));
    return int8_t(int8_t(Last_Byte) / 2 + 1);
}

std::optional<TWireless_Header> Read_Wireless_Header(std::span<const uint8_t> Datagram, TRadioModule Module)
{
    const Telegram t = View(Datagram, Module);
    // L, C, the address, CI and the signal strength at least.
    if (t.Size < 12 || t.Size > Max_Wireless_Datagram || !t.Is(1, 0x44))
        return std::nullopt;
    TWireless_Header h;
    h.C_Field = Datagram[1];
    h.CI = Datagram[10];
    h.LLA.Manufacturer = uint16_t(Little_Endian(t, 2, 2));
    h.LLA.Address = Little_Endian(t, 4, 4);
    h.LLA.Version = Datagram[8];
    h.LLA.DeviceType = Datagram[9];
    if (Identity_From_Link_Layer(h.CI)) {
        h.ALA = h.LLA;
    } else {
        if (!t.Holds(11, 8))  // the long header, before the module's trailing bytes
            return std::nullopt;
        h.ALA = Long_Header_Address(t, 10);
    }
    h.RSSI = Wireless_RSSI(Datagram[size_t(t.Size) - 1], Module);
    return h;
}

TWireless_Outcome Decode_Wireless_Payload(std::span<const uint8_t> Datagram, TRadioModule Module, const TAES_Key* Key,
                                          TVariable_MBus_List& Records, QChar Decimal_Separator)
{
    try {
        Telegram t = View(Datagram, Module);
        if (t.Size < 11)
            return TWireless_Outcome::Encrypted;
        // Decryption writes into a copy; the caller's datagram stays.
        std::array<uint8_t, Max_Wireless_Datagram> copy;
        if (Key && t.Size <= Max_Wireless_Datagram) {
            std::memcpy(copy.data(), t.Data, size_t(t.Size));
            const Telegram original = t;
            t.Data = copy.data();
            if (!Try_Mode_5(original, copy.data(), *Key)) {
                if (Try_Mode_7(original, copy.data(), *Key) == Mode_7::Wrong_Key)
                    return TWireless_Outcome::Unchanged;
            }
        }
        if (!Readable(t))
            return TWireless_Outcome::Encrypted;
        Records.clear();
        const int first = First_Record_Byte(t);
        if (first >= 0 && first < t.Size) {
            const int r = Module == rmTelit ? 1 : 0;
            const int last = t.Size - r - (first + 2);
            Decode_Data_Records(Records, last, true, std::span<const uint8_t>(t.Data + first, size_t(t.Size - first)),
                                mtWireless, Decimal_Separator);
        }
        return TWireless_Outcome::Readable;
    } catch (const std::exception&) {
        // The telegram is lost; the meter stays as it was.
        return TWireless_Outcome::Unchanged;
    }
}
