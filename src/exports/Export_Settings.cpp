/*
 * Hands out one shared, read-only settings object, created on first use.
 */
#include "exports/Export_Settings.h"

const Export_Settings& Build_Export_Settings()
{
    static const Export_Settings settings;
    return settings;
}
