#pragma once

#include "tables/Table_Editor.h"

// The PGN tables of the J1939 and the NMEA 2000 models: the parameter groups
// each receives (its bytes taken into the input array) and sends (filled from
// the output array). The rows' data stand one after the other in the arrays,
// so each row's byte count and the table's byte budget are binding.
class PGN_Table final : public One_Table_Editor {
public:
    enum Variant { J1939_Receive, J1939_Transmit, NMEA_Receive, NMEA_Transmit };
    explicit PGN_Table(Variant variant);

    int Byte_Budget = 0;  // NUM_BYTE_IN / NUM_BYTE_OUT

    Table_Texts Texts() const override;
    Table_Features Features() const override;
    void Prepare() override;
    QString Version() const override;

    // The column of the attribute (from 1), 0 when the table has none.
    int Col_Of(const char* attribute) const;
    // The bytes the row takes in its array.
    int Row_Bytes(int row) const;

private:
    Variant Kind;
    bool Is_J1939() const { return Kind == J1939_Receive || Kind == J1939_Transmit; }
    bool Is_Receive() const { return Kind == J1939_Receive || Kind == NMEA_Receive; }
    bool Ticked(int row, const char* attribute) const;
    const QString& File() const override;
    Tables::Row_Hook Row_Conversion() const override;
    std::optional<QString> Cross_Column_Rules(int table, int row, int col) const override;
    std::optional<QString> Receive_Size_Rules(int row) const;
    std::optional<QString> Transmit_Size_Rules(int row) const;
    // A J1939 transmit row's N Bytes: an empty cell is a whole frame, as the
    // file is read.
    int J1939_Send_Bytes(int row) const;
    std::optional<QString> Budget_Rules() const override;
};
