#pragma once

#include "scan/Variable_MBus.h"

#include <gtest/gtest.h>

// Whether two decoded records are the same in every field a user sees or the
// project keeps.
inline ::testing::AssertionResult Same_Record(const TVariable_MBus& a, const TVariable_MBus& b)
{
    const auto same = [](const auto& x, const auto& y) { return x == y; };
    if (same(a.DIF(), b.DIF()) && same(a.DIFE(), b.DIFE()) && a.VIF == b.VIF && same(a.VIFE(), b.VIFE()) &&
        same(a.VIF_ASCII(), b.VIF_ASCII()) && a.nbyte == b.nbyte && same(a.totdati(), b.totdati()) &&
        a.type_data == b.type_data && a.Type_Data_Vife == b.Type_Data_Vife &&
        same(a.Desc_Type_Data(), b.Desc_Type_Data()) && same(a.ValueStr(), b.ValueStr()) &&
        a.storage_number == b.storage_number && a.tarif == b.tarif && a.device == b.device && a.errata == b.errata &&
        a.Real_Wireless_Var == b.Real_Wireless_Var)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "DIF " << a.DIF().toStdString() << " VIF " << int(a.VIF) << " data "
                                         << a.totdati().toStdString() << " value " << a.ValueStr().toStdString()
                                         << " against DIF " << b.DIF().toStdString() << " VIF " << int(b.VIF) << " data "
                                         << b.totdati().toStdString() << " value " << b.ValueStr().toStdString();
}

// Part of a record area is decoded as the same records the whole area starts
// with: a cut never adds a record, nor changes one that lies before it.
inline ::testing::AssertionResult Starts_With(const TVariable_MBus_List& whole, const TVariable_MBus_List& part)
{
    if (part.size() > whole.size())
        return ::testing::AssertionFailure() << part.size() << " records, the whole area has " << whole.size();
    for (size_t k = 0; k < part.size(); ++k)
        if (::testing::AssertionResult same = Same_Record(*part[k], *whole[k]); !same)
            return ::testing::AssertionFailure() << "record " << k << ": " << same.message();
    return ::testing::AssertionSuccess();
}
