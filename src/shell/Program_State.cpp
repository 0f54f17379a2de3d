#include "shell/Program_State.h"

#include "shell/Editions.h"

Program_State& State()
{
    static Program_State state;
    return state;
}

void Reset_State(int product_type)
{
    State() = Program_State{};
    State().Product_Type = product_type;
}

QString Firmware_Version()
{
    const Edition* e = Find_Edition(State().Product_Type);
    return e ? QString::fromLatin1(e->Firmware_Version) : QString();
}
