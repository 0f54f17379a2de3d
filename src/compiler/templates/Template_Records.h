#pragma once

#include "compiler/Image_Block.h"
#include "compiler/bacnet/Bank_BDT.h"
#include "shell/Obj_Count.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

// The records of the template-based compile: the meters of the device list
// as nodes with the values they read and write, the request sequence of each
// template and the BACnet objects of the converter. A field named NoBank_...
// is the compile's own and is not written to the images.

// One value read from an M-Bus reply.
struct TVars_MBus {
    uint8_t FrameNum = 0;
    uint8_t Pos_Frame = 0;
    uint8_t Dimension = 0;
    uint8_t MoreVars = 0;
    uint32_t Pos_Array = 0;  // in the converter's process image
    uint8_t ObjType = 0;
    uint8_t PostOpe = 0;
};

// One value that can be written back to the meter.
struct TVars_W_MBus {
    static constexpr int Frame_Room = 12;
    static constexpr int Frame_In_Image = 10;
    uint8_t FrameNum = 0;
    uint8_t Pos_Frame = 0;
    uint8_t LenFrame = 0;
    uint8_t ObjType = 0;
    std::array<uint8_t, Frame_Room> Frame{};
    uint32_t ObjInstance = 0;  // of the BACnet object the write belongs to
    uint32_t Pos_Array = 0;
    uint8_t PostOpe = 0;
    uint8_t Dimension = 0;
};

// One configured meter.
struct TNodo_Bank {
    uint16_t Dev_Type = 0;
    uint8_t ID_Type = 0;  // 0 primary, 1 secondary address
    uint32_t ID_MBus = 0;
    uint16_t Num_Vars = 0;
    uint32_t Add_Vars = 0;
    uint16_t Num_W_Vars = 0;
    uint32_t Add_W_Vars = 0;
    uint8_t Num_Reqs = 0;
    uint32_t Add_Reqs = 0;
    uint8_t Node_State = 0;
    uint32_t Add_NS = 0;  // process-image position of the node-state object, 0 without one
    uint8_t Ide_Number = 0;
    uint32_t Add_IN = 0;  // the same for the identification-number object
    int NoBank_ID_Req = 0;  // index of the node's request set
    QString NoBank_ID_Text;  // the address as the device list holds it
    int NoBank_Row = 0;  // the device's row in the device list, from 1
    std::vector<TVars_MBus> List_Vars_MBus;
    std::vector<TVars_W_MBus> List_Vars_W_MBus;
};

// One request of a template's sequence.
struct TReqs_MBus {
    static constexpr int Frame_Room = 26;
    uint8_t Step = 1;
    uint8_t FrameNum = 0;
    uint8_t LenFrame = 0;
    std::array<uint8_t, Frame_Room> Frame{};
    uint8_t ByteToChange = 0;
    uint8_t Reply = 0;
    uint8_t NextStep = 0;
    uint8_t VarForFrame = 0;
};

// The request sequence of one template, shared by every meter using it.
struct TDevice_Reqs {
    QString Nome_File_Xml;  // the template's name as the device list gives it
    std::vector<TReqs_MBus> List_Reqs_MBus;
};

enum class Template_Object_Kind { Reset_Converter, Node_State, Ident_Number, Variable };

// One BACnet object of the converter.
struct TVar_BACnet {
    static constexpr int Text_Width = 64;  // of the name and description in bank4
    uint8_t FrameNum = 0;
    uint8_t Pos_Frame = 0;
    uint32_t Pos_Array = 0;
    uint16_t Units = 95;
    uint8_t Dimension = 4;  // 1 for the binary types 3, 4 and 5
    uint8_t Option = 0;  // 3: the object has a write frame
    uint32_t PointerObjName = 0;  // in bank4, set by the layout
    uint32_t PointerDesc = 0;
    uint8_t NoBank_ObjType = 0;
    QString ObjectName;  // whole; the image keeps the first 64 characters
    QString Description;
    Template_Object_Kind NoBank_Kind = Template_Object_Kind::Variable;
    int NoBank_Node = -1;  // index in Template_Nodes; -1 for the converter's own object
    int NoBank_Instance = 0;  // instance number within its type
};

// The size of a value of a BACnet object type in the process image.
constexpr uint8_t Template_Dimension_Of(int object_type)
{
    return object_type == 3 || object_type == 4 || object_type == 5 ? 1 : 4;
}

// Everything one compile of a template-based project builds before the
// images are written. Each compile starts from a fresh one.
struct Template_Compile {
    int Product_Type = 0;
    Image_Block Template_Params;
    std::vector<TNodo_Bank> Template_Nodes;
    std::vector<TVar_BACnet> Template_Objects;
    std::vector<TDevice_Reqs> Template_Req_Sets;
    BDT_Table Template_BDT{};
    Obj_Counter Obj_Count;  // numbers the objects within their types
};
