#pragma once

#include "tables/Table_Editor.h"

// The frame lists of the CAN model: the frames it receives (CAN_Rec_Frames.xml)
// and those it sends (CAN_Send_Frames.xml). Each frame's byte map stands in
// the map file at the frame's place, so saving the list moves the stored maps
// with the frames that were inserted or deleted. The maps of frames a list
// read in part did not give stay in the map file as they stand.
class CAN_Frames final : public One_Table_Editor {
public:
    enum Variant { Receive, Send };
    explicit CAN_Frames(Variant variant);

    enum Column { Cob_Id = 1, Type, Dimension };
    int Time_Column() const { return Kind == Receive ? 4 : 5; }

    Table_Texts Texts() const override;
    Table_Features Features() const override;
    void Prepare() override;
    // Reads the list. When it is not read whole, its error tells that the
    // byte maps of the frames it did not give stay in the map file.
    Table_Load Load() override;
    QString Version() const override;
    // Saves the frames and, in the same save, the map file with its rows
    // moved as the frames moved since the list was read; after a list read
    // in part, the map rows past the last frame read follow as they stand. A
    // map file that would hold more rows than it may is refused, and nothing
    // is saved.
    Outcome Save() const override;

private:
    Variant Kind;
    int Last_Frame_Read = -1;  // the last row a list read in part gave, 0 for none; -1 for a list read whole
    const QString& Map_File() const;
    const QString& File() const override;
    std::optional<QString> Cross_Column_Rules(int table, int row, int col) const override;
};

// The version comment of the CAN model's frame and map files: only the CAN
// model writes one.
QString CAN_Version(int product_type);
