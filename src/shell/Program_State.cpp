/*
 * Holds the single state object, built on first use and reset in place.
 */
#include "shell/Program_State.h"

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
