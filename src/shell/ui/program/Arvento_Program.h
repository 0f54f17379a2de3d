#pragma once

// Runs the whole program for one product type until the main window closes.
int Run_Arvento(int argc, char** argv, int product_type);
