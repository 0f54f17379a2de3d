// Every table kept per product type has a row for every edition of the
// edition table, and none for a type that does not exist.

#include "communication/ParGen_Keys.h"
#include "compiler/Compile_Banks.h"
#include "shell/About_Info.h"
#include "shell/Editions.h"
#include "shell/Main_Layout.h"
#include "shell/Product_Types.h"
#include "shell/Project_Files.h"
#include "shell/Version_Check.h"
#include "update/Update_Device.h"
#include "update/Updater_Products.h"

#include <gtest/gtest.h>

namespace {

constexpr int Unknown_Types[] = {5, 22, 1000, 2000, 2017, 3001, -1};

// The ParGen.xml keys a type writes for a new project.
QStringList Written_Keys(int product_type)
{
    const Comm_Params values = Default_Params();
    QStringList keys;
    for (const ParGen_Key& k : ParGen_Key_Table())
        if (k.Written(product_type, values))
            keys << k.Element;
    return keys;
}

// A type's own ParGen.xml keys: those of its field network, which a type
// that does not exist never writes.
QStringList Own_Keys(int product_type)
{
    QStringList keys = Written_Keys(product_type);
    for (const QString& k : Written_Keys(Unknown_Types[0]))
        keys.removeAll(k);
    return keys;
}

}  // namespace

TEST(Edition_Tables, EveryEditionHasARowInEveryTable)
{
    for (const Edition& e : Edition_Table()) {
        const int pt = e.Product_Type;
        SCOPED_TRACE(e.Constant);
        EXPECT_TRUE(Has_Step_Layout(pt));
        EXPECT_FALSE(Type_File_Names(pt).isEmpty());
        EXPECT_FALSE(Own_Keys(pt).isEmpty());
        EXPECT_NE(Product_Compile_Row(pt), nullptr);
        EXPECT_TRUE(Update_Start_For(pt).has_value());
        EXPECT_NE(Find_Updater_Product(pt), nullptr);
        // The partner Modbus master names no manual.
        EXPECT_EQ(Manual_Code(pt).isEmpty(), pt == PT_BACnet_Modbus_Master_Partner);
        EXPECT_NE(Find_Version_Row(pt), nullptr);
    }
}

TEST(Edition_Tables, ATypeThatDoesNotExistHasNoRow)
{
    for (int pt : Unknown_Types) {
        SCOPED_TRACE(pt);
        ASSERT_EQ(Find_Edition(pt), nullptr);
        EXPECT_FALSE(Has_Step_Layout(pt));
        EXPECT_TRUE(Type_File_Names(pt).isEmpty());
        EXPECT_TRUE(Own_Keys(pt).isEmpty());
        EXPECT_EQ(Product_Compile_Row(pt), nullptr);
        EXPECT_FALSE(Update_Start_For(pt).has_value());
        EXPECT_EQ(Find_Updater_Product(pt), nullptr);
        EXPECT_TRUE(Manual_Code(pt).isEmpty());
        EXPECT_EQ(Find_Version_Row(pt), nullptr);
    }
}
