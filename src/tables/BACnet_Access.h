#pragma once

#include "formats/BACnet_Access.h"
#include "tables/Table_Editor.h"

// The BACnet object table (<side>_BACnet_SetAccess.xml): objects the BACnet
// side reads and objects it writes, each with its place in the process image.
// Two dialogs edit the one format: that of the Modbus RTU and TCP masters
// (product types 0 and 3) and that of every other model, which adds the Swap
// column and sizes the image per model.
class BACnet_Access final : public Read_Write_Editor {
public:
    enum Variant { Modbus_Master, Other_Models };
    explicit BACnet_Access(Variant variant);

    // The dialog a product type uses.
    static Variant Variant_For(int product_type);

    enum Column { Data_Type = 1, Eng_Unit, Position, Bit, Length, Swap, Mnemonic_Other, Mnemonic_Master = Swap };

    bool Desc_Lenght = false;  // BACnet names limited to 32 characters

    Table_Texts Texts() const override;
    Table_Features Features() const override;
    void Prepare() override;
    QString Version() const override;
    bool Table_Shown(int table) const override;
    int First_Table() const override;
    void List_Picked(int table, int row, int col) override;
    int Unit_Column(int) const override { return Eng_Unit; }

    // Required Length of a write object (this dialog pair's CheckLengthData):
    // 4, 8 or 1 by type, -1 for Octet String, 0 for any other text.
    static int CheckLengthData(const QString& type);
    // Most rows of both tables together (2000, 1000 with 32-character names).
    int Max_Rows() const { return Formats::BACnet_Access::Max_Rows(Desc_Lenght); }
    bool Swap_Shown() const;
    bool Write_Length_Editable() const;
    int Mnemonic_Column() const { return Kind == Modbus_Master ? Mnemonic_Master : Mnemonic_Other; }
    // The rows whose object names would be one on the device, which keeps
    // their first 16 (or 32) characters.
    QString Notice() const override;

private:
    Variant Kind;
    int DMX_DMX = 1;
    const QString& File() const override;
    // The Length range of a Data Type in the read or the write table, where it has one.
    struct Length_Range {
        int Min, Max;
        int Text;  // the message when the Length lies outside
    };
    std::optional<Length_Range> Length_Rule(const QString& type, bool write) const;
    std::optional<QString> Cross_Column_Rules(int table, int row, int col) const override;
    qint64 Image_Bytes(int table, int row) const override;
    std::optional<QString> Budget_Rules() const override;
};
