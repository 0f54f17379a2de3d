#pragma once

#include "tables/CAN_Frames.h"
#include "tables/Table_Editor.h"

#include <array>

// The texts of a byte-map dialog, one set per direction.
struct CAN_Map_Texts {
    int Caption, Desc, OK, Cancel;
    int Frames;  // over the list of frames
    int Bytes;  // over the bytes of the selected frame
    std::array<int, 8> Byte;  // before the edit of byte n: "Byte n of frame CAN ..."
    int Of_BACnet;  // after each edit
    int Not_In_Use;
    // A byte's error: its own text, the highest position, then Or_None.
    std::array<int, 8> Byte_Error;
    int Or_None;
};

const CAN_Map_Texts& CAN_Map_Texts_Of(CAN_Frames::Variant variant);

// The byte maps of the CAN model's frames (CAN_Rec_Info.xml, CAN_Send_Info.xml):
// for each frame of the saved frame list, the BACnet byte each of its bytes
// goes to (receive) or is taken from (send), or none. Row n of the map table
// belongs to frame n; a byte past the frame's Dimension is always none.
class CAN_Byte_Maps final : public One_Table_Editor {
public:
    explicit CAN_Byte_Maps(CAN_Frames::Variant variant);

    struct Frame {
        QString Cob_Id;  // as the frame list holds it
        int Dim = 0;  // its Dimension, 0 to 8
    };
    // The frames of the saved frame list, read by Prepare.
    const QList<Frame>& Frames() const { return Frame_List; }

    Table_Texts Texts() const override;
    Table_Features Features() const override;
    // Reads the frame list and gives each frame a map of none.
    void Prepare() override;
    // Reads the maps of the frames. When the frame list was not read whole,
    // the reading is not whole either: its error names the frame list, and
    // the maps of the frames it did not give are kept to be written back as
    // they stand.
    Table_Load Load() override;
    // Writes the maps of the frames, then those kept.
    Outcome Save() const override;
    QString Version() const override;

    // What the edit of frame byte n (1 to 8) of the frame shows: "none" or the
    // position.
    QString Shown(int frame, int byte) const;
    // Whether frame byte n is in use (n up to the frame's Dimension).
    bool In_Use(int frame, int byte) const { return byte >= 1 && byte <= Frame_List.value(frame).Dim; }
    // Takes an edit's text for byte n of the frame (0-based frame): empty or
    // none (any case) for none, else a position 0 to 5999. A text outside is
    // refused with the byte's message and the byte keeps its position.
    std::optional<QString> Take(int frame, int byte, const QString& text);

private:
    CAN_Frames::Variant Kind;
    QList<Frame> Frame_List;
    Table_Load Frames_Read;  // how the frame list was read
    QList<QDomElement> Kept;  // map rows of frames the frame list did not give
    QDomDocument Kept_From;  // their document
    QString Map_Root() const;
    QString Byte_Message(int byte) const;
    const QString& File() const override;
    Tables::Row_Hook Row_Conversion() const override;
    // Receive maps: no BACnet byte is fed by two frame bytes.
    std::optional<QString> Budget_Rules() const override;
};
