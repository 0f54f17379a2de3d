/*
 * Hands the command line and ARVENTO_PRODUCT_TYPE to Run_Arvento, whose result becomes the exit
 * code.
 */
#include "program/Arvento_Program.h"

int main(int argc, char** argv) { return Run_Arvento(argc, argv, ARVENTO_PRODUCT_TYPE); }
