/*
 * Plays the meters of an M-Bus line for a master's frames. Request checks a frame's form and
 * checksum, gathers the meters it addresses and passes them to Answer_From, which lets each one
 * build its answer before deciding what the line carries. Selection, current telegram and last
 * frame count bit stay in the meters between requests, so address 253 works only after a select
 * has matched.
 */
#include "Bus_Model.h"

namespace {

// Without the cast a byte such as 0xE5 would compare as negative where char is signed.
uint8_t At(const QByteArray& f, qsizetype i) { return static_cast<uint8_t>(f[i]); }

// The checksum keeps the low byte only: 5B + FD = 158 gives 58.
uint8_t Sum(const QByteArray& f, qsizetype from, qsizetype to_excl)
{
    uint8_t s = 0;
    for (qsizetype i = from; i < to_excl; ++i)
        s = static_cast<uint8_t>(s + At(f, i));
    return s;
}

// Whether the select's identification (I0..I3, least significant first, F a
// wildcard digit) takes the meter.
bool Select_Matches(const QByteArray& f, uint32_t identification)
{
    for (int nibble = 0; nibble < 8; ++nibble) {
        // Two digits a byte, low one first: 12345678 arrives as 78 56 34 12 from byte 7 on.
        const uint8_t b = At(f, 7 + nibble / 2);
        const int want = nibble % 2 == 0 ? b & 0xF : b >> 4;
        const int have = static_cast<int>(identification >> (4 * nibble) & 0xF);
        if (want != 0xF && want != have)
            return false;
    }
    return true;
}

QByteArray Ack(Sim_Meter&, uint8_t) { return QByteArray(1, '\xE5'); }

QByteArray Next_Telegram(Sim_Meter& m, uint8_t c)
{
    // A changed bit asks for the next telegram, an unchanged one for a repeat: after a reset 7B,
    // 5B, 5B give telegrams 0, 1, 1. Past the last it wraps to 0.
    const bool fcb = (c & 0x20) != 0;
    if (m.Last_FCB && *m.Last_FCB != fcb && !m.Telegrams.empty())
        m.Current = (m.Current + 1) % static_cast<int>(m.Telegrams.size());
    m.Last_FCB = fcb;
    return Bus_Model::Telegram(m, m.Current);
}

void Reset(Sim_Meter& m)
{
    // With no remembered bit, the next request gets telegram 0 whichever bit it carries.
    m.Current = 0;
    m.Last_FCB.reset();
}

}  // namespace

QByteArray Bus_Model::Telegram(const Sim_Meter& m, int n)
{
    QByteArray ud;
    ud.append('\x08').append(static_cast<char>(m.Primary)).append('\x72');
    for (int i = 0; i < 4; ++i)
        ud.append(static_cast<char>(m.Identification >> (8 * i)));
    ud.append(static_cast<char>(m.Manufacturer & 0xFF)).append(static_cast<char>(m.Manufacturer >> 8));
    ud.append(static_cast<char>(m.Version)).append(static_cast<char>(m.Medium));
    ud.append(static_cast<char>(n)).append('\x00').append(2, '\x00');  // access number, status, signature
    // An n out of range leaves the header alone, 15 bytes of user data.
    if (n >= 0 && n < static_cast<int>(m.Telegrams.size()))
        ud += m.Telegrams[static_cast<size_t>(n)];
    QByteArray f;
    f.append('\x68').append(static_cast<char>(ud.size())).append(static_cast<char>(ud.size())).append('\x68');
    f += ud;
    f.append(static_cast<char>(Sum(ud, 0, ud.size()) + (m.Bad_Checksum ? 1 : 0)));
    f.append('\x16');
    if (m.Cut_Short)
        f.chop(1);
    return f;
}

Bus_Answer Bus_Model::Answer_From(std::vector<Sim_Meter*> answering, QByteArray (*make)(Sim_Meter&, uint8_t), uint8_t c)
{
    Bus_Answer a;
    if (answering.empty())
        return a;
    for (Sim_Meter* m : answering)
        a.Bytes = make(*m, c);  // every meter steps, as on a real line
    if (answering.size() > 1) {
        // Simultaneous acknowledgements are the same byte and can read as one; telegrams from
        // several meters always collide.
        if (!(Acknowledgements_Merge && make == Ack))
            a.Bytes = Collision();
        return a;
    }
    Sim_Meter& m = *answering.front();
    a.Delay_Ms = m.Delay_Ms;
    // The meter has already stepped, so a retry with the same bit gets the telegram that was
    // dropped.
    if (m.Drop_Answers > 0) {
        --m.Drop_Answers;
        a.Bytes.clear();
    }
    return a;
}

Sim_Meter Sim_Meter::Of(uint8_t primary, uint32_t identification, const std::vector<const char*>& telegrams)
{
    Sim_Meter m;
    m.Primary = primary;
    m.Identification = identification;
    for (const char* t : telegrams)
        m.Telegrams.push_back(QByteArray::fromHex(QByteArray(t).replace(' ', "")));
    return m;
}

Bus_Answer Bus_Model::Request(const QByteArray& f)
{
    std::vector<Sim_Meter*> addressed;
    auto by_address = [&](uint8_t a) {
        // 253 stands for the selected meters; 255 gathers none, since a broadcast gets no answer.
        for (Sim_Meter& m : Meters)
            if ((a == 253 && m.Selected) || (a != 253 && a != 255 && m.Primary == a))
                addressed.push_back(&m);
    };
    // Short frame 10 C A CS 16.
    if (f.size() == 5 && At(f, 0) == 0x10 && At(f, 4) == 0x16 && At(f, 3) == Sum(f, 1, 3)) {
        const uint8_t c = At(f, 1);
        const uint8_t a = At(f, 2);
        if (c == 0x40) {  // SND_NKE
            // Resetting is separate from answering because 255 resets every meter silently.
            for (Sim_Meter& m : Meters)
                if (a == 255 || (a == 253 && m.Selected) || m.Primary == a)
                    Reset(m);
            by_address(a);
            Bus_Answer answer = Answer_From(addressed, Ack, c);
            // Deselecting comes last, as by_address needs the flag to find these meters.
            if (a == 253)
                for (Sim_Meter* m : addressed)
                    m->Selected = false;
            return answer;
        }
        // The mask ignores the frame count bits, so 5B and 7B both pass.
        if ((c & 0xCF) == 0x4B) {  // REQ_UD2
            by_address(a);
            return Answer_From(addressed, Next_Telegram, c);
        }
        return {};
    }
    // Long frame 68 L L 68 C A CI ... CS 16.
    if (f.size() >= 9 && At(f, 0) == 0x68 && At(f, 3) == 0x68 && At(f, f.size() - 1) == 0x16 &&
        At(f, f.size() - 2) == Sum(f, 4, f.size() - 2)) {
        const uint8_t a = At(f, 5);
        const uint8_t ci = At(f, 6);
        if (ci == 0x52 && a == 253 && f.size() == 17) {
            for (Sim_Meter& m : Meters) {
                // Assigned for every meter, so a new select also drops earlier selections.
                m.Selected = Select_Matches(f, m.Identification);
                if (m.Selected)
                    addressed.push_back(&m);
            }
            Bus_Answer answer = Answer_From(addressed, Ack, 0);
            answer.Select_Found_None = addressed.empty();
            return answer;
        }
        if (ci == 0x50) {  // application reset
            by_address(a);
            return Answer_From(addressed, Ack, 0);
        }
    }
    return {};
}
