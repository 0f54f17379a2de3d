/*
 * Builds the datagrams that configure the wireless converter and its radio module, and judges
 * their answers; nothing is sent or received here. Each command becomes a step: the bytes, the
 * rule for its answer and the kind of wait. The set-up and key functions string steps into lists
 * that must be sent in order, and each list ends with the step that puts the module back into
 * reception. Whoever walks a list passes an answer to Wireless_Answer_Accepted and a silence to
 * Wireless_Timeout_Accepted. The only state changed is the position counter handed to
 * Place_RadioCrafts_Key. Key lists carry key bytes in their Send buffers, so their holder has to
 * wipe them.
 */
#include "scan/Wireless_Sequences.h"

#include <charconv>
#include <string.h>
#include <utility>

namespace {

constexpr char CR = 0x0D;

// LF comes before CR on both sides, and the order matters to a byte-for-byte comparison: "TELIT"
// becomes 9 bytes.
QByteArray Between_Line_Ends(const char* text) { return QByteArray("\n\r") + text + "\n\r"; }

TWireless_Step Telit(const QByteArray& command)
{
    return {command + CR, TWireless_Answer::Telit_OK, TWireless_Wait::Command};
}

void Append_Decimal(QByteArray& text, int value)
{
    // The longest int, -2147483648, takes 11 characters, so to_chars cannot run out of room. It
    // writes no terminator, hence the length taken from its end pointer.
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text.append(digits, qsizetype(end - digits));
    // The value may be a key byte; unlike a plain memset, this clearing is not optimised away.
    explicit_bzero(digits, sizeof digits);
}

// "ATSn=v" CR written into one buffer: a register that takes a key byte
// leaves no copy of it behind in a temporary.
TWireless_Step Telit_Register(int number, int value)
{
    QByteArray command;
    // The longest possible command is 27 bytes: "ATS", two numbers of up to 11 characters, "=" and
    // CR. Register 470 with value 255 gives "ATS470=255" CR, 11 bytes.
    command.reserve(32);  // never grown, so never copied
    command.append("ATS");
    Append_Decimal(command, number);
    command.append('=');
    Append_Decimal(command, value);
    command.append(CR);
    return {std::move(command), TWireless_Answer::Telit_OK, TWireless_Wait::Command};
}

TWireless_Step Byte(uint8_t b, TWireless_Answer answer, TWireless_Wait wait = TWireless_Wait::Command)
{
    // The count-and-character constructor keeps 0x00 as a datagram of one byte; a C string would
    // end up empty.
    return {QByteArray(1, char(b)), answer, wait};
}

}  // namespace

QByteArray Converter_Enable_Configuration_Mode() { return QByteArrayLiteral("Varnel_Enable_Configuration_Mode"); }
QByteArray Converter_Type_Radio_Module() { return QByteArrayLiteral("Varnel_Type_Radio_Module"); }
QByteArray Converter_Disable_Configuration_Mode() { return QByteArrayLiteral("Varnel_Disable_Configuration_Mode"); }
QByteArray Converter_Enabled_Answer() { return Between_Line_Ends("Configuration_Mode Enabled!"); }
QByteArray Converter_Disabled_Answer() { return Between_Line_Ends("Configuration_Mode Disabled!"); }
QByteArray Converter_Module_Answer(TRadioModule Module)
{
    return Between_Line_Ends(Module == rmTelit ? "TELIT" : "RADIOCRAFTS");
}

int wMBus_Mode_Of_Item(int Item)
{
    static constexpr int codes[] = {1, 5, 15, 17, 11};
    return Item >= 0 && Item < 5 ? codes[Item] : 1;
}

bool Is_N_Mode(int wMBusMode) { return wMBusMode == 15 || wMBusMode == 17; }

uint8_t RadioCrafts_Mode_Byte(int wMBusMode)
{
    // Mode 1 has no case of its own and shares the default with unknown codes.
    switch (wMBusMode) {
    case 5:
        return 0x01;
    case 11:
        return 0x0A;
    case 15:
        return 0x11;
    case 17:
        return 0x10;
    default:
        return 0x03;
    }
}

bool Wireless_Answer_Accepted(TWireless_Answer Rule, const QByteArray& Answer)
{
    switch (Rule) {
    case TWireless_Answer::Telit_OK:
        return Answer == QByteArray("OK\r");
    case TWireless_Answer::Prompt:
        return Answer == QByteArray(">");
    case TWireless_Answer::Prompt_After_Memory:
        // The size is tested first, so back() is never called on an empty answer.
        return Answer.size() == 257 && Answer.back() == '>';
    case TWireless_Answer::Prompt_First:
        return !Answer.isEmpty() && Answer.front() == '>';
    case TWireless_Answer::Anything:
        return true;
    }
    return false;
}

// Silence passes only where the answer's content does not matter either; under the other rules a
// time-out means the step failed.
bool Wireless_Timeout_Accepted(TWireless_Answer Rule) { return Rule == TWireless_Answer::Anything; }

TWireless_Steps Telit_Setup_Steps(int wMBusMode, int Channel)
{
    const bool n_mode = Is_N_Mode(wMBusMode);
    // "+++" goes out without the CR that Telit() appends to the other commands. With registers
    // 421, 442 and 454 the list has 17 steps, in N1 and N2 14.
    TWireless_Steps steps{{"+++", TWireless_Answer::Telit_OK, TWireless_Wait::Command},
                          Telit("ATR"),
                          Telit_Register(400, wMBusMode),
                          Telit_Register(401, 0),
                          Telit_Register(402, 191),
                          Telit_Register(420, Channel)};
    if (!n_mode)
        steps.push_back(Telit_Register(421, 0));
    steps.insert(steps.end(), {Telit_Register(422, 3), Telit_Register(430, 5), Telit_Register(431, 5),
                               Telit_Register(440, 0), Telit_Register(441, 0)});
    if (!n_mode)
        steps.push_back(Telit_Register(442, 0));
    steps.insert(steps.end(), {Telit_Register(452, 0), Telit_Register(453, 0)});
    if (!n_mode)
        steps.push_back(Telit_Register(454, 0));
    steps.push_back(Wireless_Reception_Step(rmTelit));
    return steps;
}

TWireless_Steps Telit_Key_Steps(const TWireless_Address& Meter, const TAES_Key& Key)
{
    // Unsigned, so that the shift by 24 brings in no sign bits. Address 0x12345678 puts 0x78,
    // 0x56, 0x34 and 0x12 into registers 463 to 466, in decimal 120, 86, 52 and 18.
    const uint32_t address = uint32_t(Meter.Address);
    TWireless_Steps steps{{"+++", TWireless_Answer::Telit_OK, TWireless_Wait::Command},
                          Telit_Register(461, Meter.Manufacturer & 0xFF),
                          Telit_Register(462, Meter.Manufacturer >> 8),
                          Telit_Register(463, int(address & 0xFF)),
                          Telit_Register(464, int((address >> 8) & 0xFF)),
                          Telit_Register(465, int((address >> 16) & 0xFF)),
                          Telit_Register(466, int(address >> 24)),
                          Telit_Register(467, Meter.Version),
                          Telit_Register(468, Meter.DeviceType)};
    // Key bytes 0 to 15 go to registers 470 to 485, one command each.
    for (int i = 0; i < 16; ++i)
        steps.push_back(Telit_Register(470 + i, Key[size_t(i)]));
    steps.push_back(Telit_Register(460, 5));
    steps.push_back(Wireless_Reception_Step(rmTelit));
    return steps;
}

bool Place_RadioCrafts_Key(int32_t& Meter_Position, int& Next_Position)
{
    // A meter that has a position keeps it and the counter stays put, so a newer key overwrites
    // the old one in the same place.
    if (Meter_Position > 0)
        return true;
    if (Next_Position > RadioCrafts_Positions)
        return false;
    // Position 64 is the last handed out: the counter then stands at 65 and the next new meter is
    // refused with both values unchanged.
    Meter_Position = Next_Position++;
    return true;
}

QByteArray RadioCrafts_Configuration(int wMBusMode)
{
    const char list[] = {0x03, char(RadioCrafts_Mode_Byte(wMBusMode)),
                         0x04, 0x00,
                         0x05, 0x01,
                         0x12, 0x01,
                         0x16, 0x17,
                         0x3A, 0x01,
                         0x3D, 0x02,
                         0x37, 0x01};
    return QByteArray(list, sizeof list);
}

TWireless_Steps RadioCrafts_Setup_Steps(int wMBusMode)
{
    // Byte(0x00) and Byte('0') differ: the second sends the character, 0x30. The configuration
    // list's own answer is not judged, so the prompt after 0xFF is the first check that follows
    // it. With three steps per erased position the whole list has 195 steps.
    TWireless_Steps steps{
        Byte(0x00, TWireless_Answer::Prompt),
        Byte('0', TWireless_Answer::Prompt_After_Memory),
        Byte('M', TWireless_Answer::Prompt),
        {RadioCrafts_Configuration(wMBusMode), TWireless_Answer::Anything, TWireless_Wait::Configuration_List},
        Byte(0xFF, TWireless_Answer::Prompt)};
    // An all-zero meter address at every position that can hold a key.
    for (int position = 1; position <= RadioCrafts_Erased_Positions; ++position) {
        steps.push_back(Byte('B', TWireless_Answer::Prompt));
        // Any answer or none will do here; a failure shows at the next step, whose answer must
        // begin with ">".
        steps.push_back(Byte(uint8_t(position), TWireless_Answer::Anything, TWireless_Wait::Position));
        steps.push_back({QByteArray(8, 0x00), TWireless_Answer::Prompt_First});
    }
    steps.push_back(Wireless_Reception_Step(rmRadioCrafts));
    return steps;
}

QByteArray RadioCrafts_Meter_Address(const TWireless_Address& Meter)
{
    const uint32_t address = uint32_t(Meter.Address);
    // Address 0x12345678 with manufacturer 0xABCD starts 78 56 34 12 CD AB.
    const char bytes[] = {char(address & 0xFF), char((address >> 8) & 0xFF),     char((address >> 16) & 0xFF),
                          char(address >> 24),  char(Meter.Manufacturer & 0xFF), char(Meter.Manufacturer >> 8),
                          char(Meter.Version),  char(Meter.DeviceType)};
    return QByteArray(bytes, sizeof bytes);
}

TWireless_Steps RadioCrafts_Key_Steps(int Position, const TWireless_Address& Meter, const TAES_Key& Key)
{
    const uint8_t p = uint8_t(Position);
    // The same position byte follows "B", "K" and "A", which ties address and key to one table
    // entry. The key step holds its own copy of the 16 raw bytes, so clearing the caller's key
    // leaves that one in place.
    return {
        Byte(0x00, TWireless_Answer::Prompt),
        Byte('B', TWireless_Answer::Prompt),
        Byte(p, TWireless_Answer::Anything, TWireless_Wait::Position),
        {RadioCrafts_Meter_Address(Meter), TWireless_Answer::Prompt_First},
        Byte('K', TWireless_Answer::Prompt),
        Byte(p, TWireless_Answer::Anything, TWireless_Wait::Position),
        {QByteArray(reinterpret_cast<const char*>(Key.data()), qsizetype(Key.size())), TWireless_Answer::Prompt_First},
        Byte('A', TWireless_Answer::Prompt),
        Byte(p, TWireless_Answer::Anything, TWireless_Wait::Position),
        {QByteArray("\x00\x40", 2), TWireless_Answer::Prompt},
        Wireless_Reception_Step(rmRadioCrafts)};
}

TWireless_Step Wireless_Reception_Step(TRadioModule Module)
{
    // "X" leaves the RadioCrafts command mode at once, with no answer awaited.
    if (Module == rmRadioCrafts)
        return {QByteArray("X"), TWireless_Answer::Anything, TWireless_Wait::None};
    // Here "OK" CR must arrive before the list counts as finished.
    return Telit("ATO");
}
