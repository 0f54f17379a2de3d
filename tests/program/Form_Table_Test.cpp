#include "program/Form_Table.h"

#include <QDialog>
#include <gtest/gtest.h>

namespace {
struct TFBase_Dialog : QDialog {
    int Set_Lang_Calls = 0;
    void Set_Lang() { ++Set_Lang_Calls; }
};
struct TFDerived_Dialog : TFBase_Dialog { };
struct TFNot_Built : QDialog {
    void Set_Lang() { }
};
}  // namespace

TEST(Form_Table, FindsAFormByItsExactClass)
{
    QWidget owner;
    Form_Table forms;
    auto* derived = forms.Add(new TFDerived_Dialog);
    auto* base = forms.Add(new TFBase_Dialog);
    derived->setParent(&owner, Qt::Dialog);
    base->setParent(&owner, Qt::Dialog);

    // A dialog derived from another is not taken for it.
    EXPECT_EQ(forms.Find<TFBase_Dialog>(), base);
    EXPECT_EQ(forms.Find<TFDerived_Dialog>(), derived);
    EXPECT_EQ(forms.Find<TFNot_Built>(), nullptr);
    EXPECT_EQ(forms.In_Order(), (std::vector<QWidget*>{derived, base}));

    forms.Set_Lang<TFBase_Dialog>();
    forms.Set_Lang<TFNot_Built>();  // not built: nothing happens
    EXPECT_EQ(base->Set_Lang_Calls, 1);
    EXPECT_EQ(derived->Set_Lang_Calls, 0);
    EXPECT_EQ(forms.Show<TFNot_Built>(), -1);
}
