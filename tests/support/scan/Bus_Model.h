#pragma once

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <vector>

// The meters on a simulated M-Bus line and how they answer the frames the
// scan sends: primary and secondary addressing with the wildcard select,
// SND_NKE and application reset, several telegrams per meter stepped by the
// frame count bit, and collisions when more than one meter answers.
struct Sim_Meter {
    uint8_t Primary = 0;
    uint32_t Identification = 0;  // its 8 BCD digits, 0x12345678 for 12345678
    uint16_t Manufacturer = 0x4024;
    uint8_t Version = 1;
    uint8_t Medium = 7;
    // The records of each telegram; one that ends with the DIF 1F announces more.
    std::vector<QByteArray> Telegrams;

    // Faults of its answers.
    int Drop_Answers = 0;  // the next n answers are lost
    bool Bad_Checksum = false;
    bool Cut_Short = false;  // the last byte of each telegram missing
    int Delay_Ms = 0;  // every answer late by this much

    // Line state.
    bool Selected = false;
    int Current = 0;
    std::optional<bool> Last_FCB;

    // A meter of those addresses whose telegrams' records are given in
    // hexadecimal ("04 13 2A 00 00 00").
    static Sim_Meter Of(uint8_t primary, uint32_t identification, const std::vector<const char*>& telegrams);
};

struct Bus_Answer {
    QByteArray Bytes;  // empty: nothing on the line
    int Delay_Ms = 0;
    bool Select_Found_None = false;  // a select no meter took
};

class Bus_Model {
public:
    std::vector<Sim_Meter> Meters;
    // As on most real lines: the acknowledgements of several meters arrive
    // as one clean E5, and the collision shows only in the answer to
    // REQ_UD2. Off: every answer of several meters at once is garbage.
    bool Acknowledgements_Merge = false;

    Bus_Answer Request(const QByteArray& frame);

    // The RSP_UD long frame of telegram n of a meter.
    static QByteArray Telegram(const Sim_Meter& meter, int n);
    // What the line carries when several meters answer at once: no frame.
    static QByteArray Collision() { return QByteArray("\xC5\xE5\xF7\x00\xE5", 5); }

private:
    Bus_Answer Answer_From(std::vector<Sim_Meter*> answering, QByteArray (*make)(Sim_Meter&, uint8_t c), uint8_t c);
};
