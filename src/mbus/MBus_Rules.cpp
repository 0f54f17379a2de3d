/*
 * Converts between the stored nodes and variables and the texts and choices of an editing form,
 * and refuses input that breaks a rule. Fields_Of fills a form; Make_Node and Make_Variable run an
 * ordered table of rules over it and return either the finished value or the text id of the first
 * rule that failed. The conversions after the tables rely on them: a text is dereferenced as a
 * number only once a rule has proved that it parses. New and pasted nodes have their own address
 * check and conversion. In the checks that return a text id, 0 means no objection.
 */
#include "mbus/MBus_Rules.h"

#include "shell/Parse_Int.h"
#include "shell/Text_Ids.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace {

constexpr int Max_Primary = 255;
// Eight decimal digits, which still fit the int32_t field of the node.
constexpr int Max_Secondary = 99999999;
// The largest unsigned 32-bit value. It does not fit an int, so the range checks work in int64_t.
constexpr int64_t Max_Wireless_Address = 4294967295;

constexpr int Dim_Variable_Length = 7;
constexpr int Data_Analog_Input = 0;
constexpr int Data_String = 3;
// The type of data whose meaning lies in the VIFE, so only here does the VIFE decide whether a
// post operation is allowed.
constexpr int Type_In_VIFE = 19;
// Types from this code on take no post operation: 19 can pass, 20 is refused.
constexpr int Type_Time_Point = 20;

// The message of each key byte out of range, byte 1 first.
constexpr std::array<int, 16> Key_Byte_Errors = {
    Txt::WMBus_Key_Byte_1_Error,  Txt::WMBus_Key_Byte_2_Error,  Txt::WMBus_Key_Byte_3_Error,
    Txt::WMBus_Key_Byte_4_Error,  Txt::WMBus_Key_Byte_5_Error,  Txt::WMBus_Key_Byte_6_Error,
    Txt::WMBus_Key_Byte_7_Error,  Txt::WMBus_Key_Byte_8_Error,  Txt::WMBus_Key_Byte_9_Error,
    Txt::WMBus_Key_Byte_10_Error, Txt::WMBus_Key_Byte_11_Error, Txt::WMBus_Key_Byte_12_Error,
    Txt::WMBus_Key_Byte_13_Error, Txt::WMBus_Key_Byte_14_Error, Txt::WMBus_Key_Byte_15_Error,
    Txt::WMBus_Key_Byte_16_Error,
};

// Both ends are included. Text that is no whole number fails like a value out of range, so once
// this has passed, Parse_Int64 on the same text has a value to dereference.
bool In_Range(const QString& text, int64_t low, int64_t high)
{
    const std::optional<int64_t> v = Parse_Int64(text);
    return v && *v >= low && *v <= high;
}

// One check: when it applies and fails, its text is the message.
template <typename Input>
struct Rule {
    // Must not be 0, which First_Failure returns when nothing failed.
    int Text;
    // Left empty for a rule that holds for every input.
    std::function<bool(const Input&)> Applies;
    // Called only when the rule applies and the rules before it did not fail, so it may build on
    // what they have established.
    std::function<bool(const Input&)> Passes;
};

// Reports one message at a time, so the order of the table decides which one the user sees when
// several fields are wrong.
template <typename Input>
int First_Failure(const std::vector<Rule<Input>>& rules, const Input& in)
{
    for (const Rule<Input>& r : rules)
        if ((!r.Applies || r.Applies(in)) && !r.Passes(in))
            return r.Text;
    return 0;
}

// Holds references to the form and the node list, so it must not outlive the call that builds it.
struct Node_Input {
    const Node_Fields& F;
    int Product_Type;
    const MBus_Nodes& Nodes;
    MBus_Selection Selection;

    // Asks the type chosen in the form, which may differ from that of the stored node.
    bool Wireless() const { return Has_Wireless_MBus(Product_Type) && F.MBus_Type == MBus_Type_Wireless; }
};

// The order is wireless fields, key bytes, range of the chosen address, address already in use,
// and last the width of both addresses. The check for use must follow the range rules because it
// dereferences the parsed address.
const std::vector<Rule<Node_Input>>& Node_Rules()
{
    // Built once, on the first call. The rules outlive this lambda, so they capture by value and
    // take all input as an argument.
    static const std::vector<Rule<Node_Input>> rules = [] {
        using I = const Node_Input&;
        // Both conditions require an enabled node. A disabled one skips everything but the two
        // width rules at the end, so it may be stored with a primary address of 300 or with one
        // already in use.
        const auto wireless = [](I in) { return in.F.Enable && in.Wireless(); };
        const auto wired = [](I in) { return in.F.Enable && !in.Wireless(); };
        std::vector<Rule<Node_Input>> r{
            {Txt::WMBus_Manufacturer_ID_Error, wireless, [](I in) { return In_Range(in.F.wMBus_ManID, 0, 65535); }},
            {Txt::WMBus_Address_Error, wireless,
             [](I in) { return In_Range(in.F.wMBus_Add, 0, Max_Wireless_Address); }},
            {Txt::WMBus_Version_Error, wireless, [](I in) { return In_Range(in.F.wMBus_Ver, 0, 255); }},
            {Txt::WMBus_Device_Type_Error, wireless, [](I in) { return In_Range(in.F.wMBus_DevType, 0, 255); }},
        };
        // One rule for each byte, so the message can name the byte. The index is captured by value
        // because the loop variable is gone when the rule runs.
        for (std::size_t k = 0; k < Key_Byte_Errors.size(); ++k)
            r.push_back({Key_Byte_Errors[k], [wireless](I in) { return wireless(in) && in.F.Key_Enable; },
                         [k](I in) { return In_Range(in.F.Keys[k], 0, 255); }});
        r.push_back({Txt::MBus_Primary_ID_Range_Error, [wired](I in) { return wired(in) && !in.F.Secondary_Chosen; },
                     [](I in) { return In_Range(in.F.ID_Primary, 0, Max_Primary); }});
        r.push_back({Txt::MBus_Secondary_ID_Range_Error, [wired](I in) { return wired(in) && in.F.Secondary_Chosen; },
                     [](I in) { return In_Range(in.F.ID_Secondary, 0, Max_Secondary); }});
        // The address in use; its text depends on which node holds it.
        for (int text : {Txt::MBus_ID_Used_By_Selected_Node, Txt::ID_Node_Used})
            r.push_back({text, wired, [text](I in) {
                             const QString& id = in.F.Secondary_Chosen ? in.F.ID_Secondary : in.F.ID_Primary;
                             // Check_Node_ID returns one of two texts or 0, and a rule carries a
                             // single text. Hence two rules make the same call, and each fails
                             // only on its own text. The dereference holds because the range rule
                             // for the chosen address applies under the same condition and has
                             // passed.
                             return Check_Node_ID(*Parse_Int64(id), in.Product_Type, in.Nodes, in.Selection) != text;
                         }});
        // The address fields are stored whichever is chosen, so both must be
        // whole numbers of the field's width.
        r.push_back({Txt::MBus_Primary_ID_Range_Error, nullptr,
                     [](I in) { return In_Range(in.F.ID_Primary, INT32_MIN, INT32_MAX); }});
        // Catches the address that is not in use: with primary 5 chosen and "abc" left in the
        // secondary field, this rule refuses the form.
        r.push_back({Txt::MBus_Secondary_ID_Range_Error, nullptr,
                     [](I in) { return In_Range(in.F.ID_Secondary, INT32_MIN, INT32_MAX); }});
        return r;
    }();
    return rules;
}

// Holds the form alone: no rule compares a variable with the others, so duplicates are accepted.
struct Var_Input {
    const Variable_Fields& F;
};

// By_Position selects the rules for a post operation. With it, the BACnet data type must be analog
// input; without it, the type of data must be below 20 and, for type 19, the VIFE must allow it.
// The length is checked only for the variable-length dimension, so for other dimensions its text
// can be anything.
const std::vector<Rule<Var_Input>>& Variable_Rules()
{
    static const std::vector<Rule<Var_Input>> rules = [] {
        using I = const Var_Input&;
        // Index 0 stands for no post operation and switches off the last three rules.
        const auto post_operation = [](I in) { return in.F.Post_Operation != 0; };
        return std::vector<Rule<Var_Input>>{
            {Txt::MBus_Storage_Number_Range_Error, nullptr,
             [](I in) { return In_Range(in.F.Storage_Number, 0, 4294967295); }},
            {Txt::MBus_Tariff_Range_Error, nullptr, [](I in) { return In_Range(in.F.Tariff, 0, 0xFFFFF); }},
            {Txt::MBus_Length_Range_Error, [](I in) { return in.F.Dimension == Dim_Variable_Length; },
             [](I in) { return In_Range(in.F.Length, 0, 191); }},
            {Txt::MBus_Position_Range_Error, nullptr, [](I in) { return In_Range(in.F.Position, 1, 100); }},
            {Txt::MBus_Eng_Unit_Range_Error, nullptr, [](I in) { return In_Range(in.F.BACnet_EngUnit, 0, 65535); }},
            {Txt::MBus_String_Needs_Variable_Length,
             [](I in) { return in.F.By_Position && in.F.BACnet_DataType == Data_String; },
             [](I in) { return in.F.Dimension == Dim_Variable_Length; }},
            {Txt::MBus_Post_Operation_Data_Type_Error,
             [post_operation](I in) { return post_operation(in) && in.F.By_Position; },
             [](I in) { return in.F.BACnet_DataType == Data_Analog_Input; }},
            {Txt::MBus_Post_Operation_Type_Of_Data_Error,
             [post_operation](I in) { return post_operation(in) && !in.F.By_Position; },
             [](I in) { return in.F.Type_Of_Data < Type_Time_Point; }},
            {Txt::MBus_Post_Operation_VIFE_Error,
             [post_operation](I in) {
                 // Type 19 with VIFE 39 passes and with VIFE 40 is refused; type 18 is not asked
                 // for its VIFE at all.
                 return post_operation(in) && !in.F.By_Position && in.F.Type_Of_Data == Type_In_VIFE;
             },
             [](I in) { return !Check_VIFE_PostOpe(in.F.VIFE); }},
        };
    }();
    return rules;
}

// For text that may be unchecked: whatever is no number or does not fit 32 bits gives the
// fallback.
int32_t Int_Or(const QString& text, int32_t fallback)
{
    const std::optional<int64_t> v = Parse_Int64(text);
    return v && *v >= INT32_MIN && *v <= INT32_MAX ? int32_t(*v) : fallback;
}

uint8_t Bit(bool on) { return on ? 1 : 0; }

}  // namespace

// Compares the number only, not the kind of address, so a primary 5 clashes with a secondary 5.
// Disabled nodes in the list count too. Returns 0 when the address is free.
int Check_Node_ID(int64_t id, int product_type, const MBus_Nodes& nodes, MBus_Selection selection)
{
    // With no variable selected, the selected node is the one being changed and may keep its own
    // address. With a variable selected no node is skipped: if node 1 is selected with its
    // variable 2, finding the address at node 1 returns MBus_ID_Used_By_Selected_Node, and at
    // another node ID_Node_Used.
    const int changing = selection.Variable < 0 ? selection.Node : -1;
    for (int i = 0; i < nodes.size(); ++i) {
        // Wireless meters are known by wMBus_Add, so their primary and secondary numbers block
        // nobody.
        if (i == changing || nodes[i].Is_Wireless(product_type))
            continue;
        if (nodes[i].Identifying_Address() == id)
            return selection.Variable >= 0 && i == selection.Node ? Txt::MBus_ID_Used_By_Selected_Node
                                                                  : Txt::ID_Node_Used;
    }
    return 0;
}

// Unlike Check_Node_ID, this also compares the kind of address: a new primary 5 is accepted beside
// a secondary 5. No node is exempt, since the new one is not in the list yet.
int Check_Node_ID2(int64_t id, int type_id, int product_type, const MBus_Nodes& nodes)
{
    for (const TNodo& n : nodes)
        if (!n.Is_Wireless(product_type) && n.Identifying_Address() == id && n.Node_ID_Type == type_id)
            return Txt::New_Node_ID_Used;
    return 0;
}

Node_Fields Fields_Of(const TNodo& n)
{
    Node_Fields f;
    f.Enable = n.Enable;
    f.Description = n.Description;
    f.Secondary_Chosen = n.Node_ID_Type == Node_ID_Is_Secondary;
    f.ID_Primary = QString::number(n.Node_ID_Primary);
    f.ID_Secondary = QString::number(n.Node_ID_Secondary);
    f.Send_SNK = n.Send_SNK;
    f.Reset_App = n.Reset_App;
    // The form keeps a second set of these choices, prefixed W_, for wireless meters. Both sets
    // start from the stored value; Make_Node later reads only the set that matches the chosen
    // type.
    f.Node_State = f.W_Node_State = n.Node_State;
    f.Ident_Num = f.W_Ident_Num = n.Ident_Num;
    f.BCDtoINT_IN = f.W_BCDtoINT = n.BCDtoINT_IN;
    f.Swap_Ident = f.W_Swap_Ident = n.Swap_Ident;
    f.Var_List_Type = f.W_Var_List_Type = n.Var_List_Type;
    f.Cut_After = n.Cut_After;
    f.NS_VarType = f.W_NS_VarType = n.NS_VarType;
    f.MBus_Type = n.MBus_Type;
    f.wMBus_ManID = n.wMBus_ManID;
    f.wMBus_Add = n.wMBus_Add;
    f.wMBus_Ver = n.wMBus_Ver;
    f.wMBus_DevType = n.wMBus_DevType;
    f.Key_Enable = n.wMBus_En_Key != 0;
    f.Keys = n.wMBus_Key;
    return f;
}

// The result has an empty Var_List, so a caller replacing an existing node must carry its
// variables over.
std::variant<TNodo, int> Make_Node(const Node_Fields& f, int product_type, const MBus_Nodes& nodes,
                                   MBus_Selection selection)
{
    const Node_Input in{f, product_type, nodes, selection};
    if (const int text = First_Failure(Node_Rules(), in))
        return text;
    TNodo n;
    n.Enable = f.Enable;
    n.Description = f.Description;
    // The fallback is not reached, because the last two node rules have already proved that both
    // addresses fit 32 bits.
    n.Node_ID_Primary = Int_Or(f.ID_Primary, 1);
    n.Node_ID_Secondary = Int_Or(f.ID_Secondary, 1);
    n.Node_ID_Type = f.Secondary_Chosen ? Node_ID_Is_Secondary : Node_ID_Is_Primary;
    n.Send_SNK = Bit(f.Send_SNK);
    n.Reset_App = Bit(f.Reset_App);
    // Clamped before narrowing: 300 becomes 249, where a bare cast would give 44.
    n.Cut_After = uint8_t(std::clamp(f.Cut_After, 0, Cut_After_Last));
    const bool wireless = in.Wireless();
    n.Node_State = Bit(wireless ? f.W_Node_State : f.Node_State);
    n.Ident_Num = Bit(wireless ? f.W_Ident_Num : f.Ident_Num);
    n.BCDtoINT_IN = Bit(wireless ? f.W_BCDtoINT : f.BCDtoINT_IN);
    n.Swap_Ident = wireless ? f.W_Swap_Ident : f.Swap_Ident;
    n.Var_List_Type = uint8_t(wireless ? f.W_Var_List_Type : f.Var_List_Type);
    n.NS_VarType = wireless ? f.W_NS_VarType : f.NS_VarType;
    n.IN_VarType = 0;
    // The texts are kept for a wired node of the wireless model too, although the rules have not
    // checked them there. Other models leave the initial values.
    if (Has_Wireless_MBus(product_type)) {
        n.MBus_Type = uint8_t(f.MBus_Type);
        n.wMBus_ManID = f.wMBus_ManID;
        n.wMBus_Add = f.wMBus_Add;
        n.wMBus_Ver = f.wMBus_Ver;
        n.wMBus_DevType = f.wMBus_DevType;
        n.wMBus_En_Key = Bit(f.Key_Enable);
        n.wMBus_Key = f.Keys;
    }
    return n;
}

// True means that the VIFE does not allow a post operation; 38, 39 and 51 to 69 do allow one. The
// rule above therefore negates the result.
bool Check_VIFE_PostOpe(int vife) { return !(vife == 38 || vife == 39 || (vife >= 51 && vife <= 69)); }

Variable_Fields Fields_Of(const TVariabile& v, bool by_position)
{
    Variable_Fields f;
    f.Enable = v.Enable;
    f.Description = v.Description;
    f.Type_Of_Data = v.Type_Of_Data;
    f.VIF_ASCII = v.VIF_ASCII;
    f.Function_Field = v.Function_Field;
    f.Dimension = v.Dimension;
    f.Length = QString::number(v.Length);
    f.Unita = v.Unita;
    f.Storage_Number = QString::number(v.Storage_Number);
    f.Tariff = QString::number(v.Tariff);
    f.VIFE = v.VIFE;
    f.BCDtoINT = v.BCDtoINT;
    f.Position = QString::number(v.Position);
    f.BACnet_EngUnit = QString::number(v.BACnet_EngUnit);
    f.BACnet_DataType = v.BACnet_DataType;
    f.Post_Operation = v.Post_Operation;
    // Not part of the stored variable. The caller supplies it, and it decides which rules
    // Make_Variable applies.
    f.By_Position = by_position;
    return f;
}

std::variant<TVariabile, int> Make_Variable(const Variable_Fields& f)
{
    if (const int text = First_Failure(Variable_Rules(), Var_Input{f}))
        return text;
    TVariabile v;
    v.Enable = f.Enable;
    v.Description = f.Description;
    v.Type_Of_Data = f.Type_Of_Data;
    v.VIF_ASCII = f.VIF_ASCII;
    v.Function_Field = f.Function_Field;
    v.Dimension = f.Dimension;
    // The only number here that may be unchecked: unless the dimension is variable length,
    // unreadable text is stored as 0.
    v.Length = Int_Or(f.Length, 0);
    v.Unita = f.Unita;
    // The rules for storage number, tariff, position and unit apply to every form, so these
    // dereferences have a value and the casts lose nothing. Relaxing one of those rules would
    // break this.
    v.Storage_Number = uint32_t(*Parse_Int64(f.Storage_Number));
    v.Tariff = int32_t(*Parse_Int64(f.Tariff));
    v.VIFE = uint8_t(f.VIFE);
    v.BCDtoINT = f.BCDtoINT;
    v.Position = uint8_t(*Parse_Int64(f.Position));
    v.BACnet_EngUnit = uint16_t(*Parse_Int64(f.BACnet_EngUnit));
    v.BACnet_DataType = uint8_t(f.BACnet_DataType);
    v.Post_Operation = uint8_t(f.Post_Operation);
    return v;
}

int Check_New_Node_ID(const New_Node_ID& id, int product_type, const MBus_Nodes& nodes)
{
    // Only the range is checked; a wireless address that another node already has is accepted.
    if (id.Mode == New_ID_Wireless)
        return In_Range(id.Wireless_Address, 0, Max_Wireless_Address) ? 0 : Txt::New_Node_ID_Wireless_Address_Error;
    if (id.Mode != New_ID_Wired)
        return 0;
    if (!id.Secondary_Chosen && !In_Range(id.Primary, 0, Max_Primary))
        return Txt::New_Node_ID_Primary_Range_Error;
    if (id.Secondary_Chosen && !In_Range(id.Secondary, 0, Max_Secondary))
        return Txt::New_Node_ID_Secondary_Range_Error;
    const QString& text = id.Secondary_Chosen ? id.Secondary : id.Primary;
    // The 1 and 0 are the codes of Node_ID_Type. The dereference relies on the two range tests
    // above.
    return Check_Node_ID2(*Parse_Int64(text), id.Secondary_Chosen ? 1 : 0, product_type, nodes);
}

// Proposes the copied node's own addresses. For a wired node Mode keeps its initial value.
New_Node_ID New_Node_ID_For(const TNodo& copy, int product_type)
{
    New_Node_ID id;
    id.Primary = QString::number(copy.Node_ID_Primary);
    id.Secondary = QString::number(copy.Node_ID_Secondary);
    id.Secondary_Chosen = copy.Node_ID_Type == Node_ID_Is_Secondary;
    if (copy.Is_Wireless(product_type)) {
        id.Mode = New_ID_Wireless;
        id.Wireless_Address = copy.wMBus_Add;
    }
    return id;
}

// Keeps everything else of the copied node, its variables included. It checks nothing itself, so
// run Check_New_Node_ID on the address first.
TNodo Pasted_Node(const TNodo& copy, const New_Node_ID& id, int product_type)
{
    TNodo n = copy;
    n.IN_VarType = 0;
    // A wireless meter takes only the new wireless address; its primary and secondary numbers stay
    // those of the copy.
    if (copy.Is_Wireless(product_type)) {
        n.wMBus_Add = id.Wireless_Address;
        return n;
    }
    n.Node_ID_Type = id.Secondary_Chosen ? Node_ID_Is_Secondary : Node_ID_Is_Primary;
    // Only the chosen address is replaced. The other one, and the chosen one if its text is
    // unreadable, comes from the copy.
    if (id.Secondary_Chosen)
        n.Node_ID_Secondary = Int_Or(id.Secondary, copy.Node_ID_Secondary);
    else
        n.Node_ID_Primary = Int_Or(id.Primary, copy.Node_ID_Primary);
    // The copy may carry wireless data that this product has no use for. Such a node was treated
    // as wired above, so its type is set to match and its texts and key are cleared.
    if (!Has_Wireless_MBus(product_type)) {
        n.MBus_Type = MBus_Type_Wired;
        n.wMBus_ManID = n.wMBus_Add = n.wMBus_Ver = n.wMBus_DevType = QString();
        n.wMBus_En_Key = 0;
        n.wMBus_Key = {};
    }
    return n;
}

QString Node_Item_Text(const TNodo& n, int product_type, const QString& typed_address)
{
    if (n.Is_Wireless(product_type))
        return QStringLiteral("wM-Bus Node - Address ") + n.wMBus_Add + QStringLiteral(" - ") + n.Description;
    // A typed address takes the place of the stored one in the text, for example "ID 7 - Boiler"
    // for a node stored with 5. It has no effect on a wireless meter.
    const QString address = typed_address.isEmpty() ? QString::number(n.Identifying_Address()) : typed_address;
    return QStringLiteral("ID ") + address + QStringLiteral(" - ") + n.Description;
}

QString Variable_Item_Text(const TVariabile& v) { return QStringLiteral("VAR - ") + v.Description; }
