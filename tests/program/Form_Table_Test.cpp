/*
 * Checks how the program makes, keeps and retranslates its dialogs through Form_Table. The first
 * test uses small dialogs of its own to pin down the rules: a form is made on first use, is found
 * by its exact class, and takes the language change in the order of its place number. The
 * Program_Forms tests then apply these rules to the real program, checking that its rows agree
 * with the dialogs they make, that a step makes only its own dialog, and that a late dialog gets
 * the current texts.
 */
#include "program/Form_Table.h"

#include "communication/ui/TFParGen.h"
#include "program/Arvento_Program.h"
#include "shell/Lang_Texts.h"
#include "shell/ui/Language_Aware.h"
#include "shell/ui/TFAbout.h"
#include "shell/ui/TFArventoreFirmWare.h"
#include "shell/ui/TFOpenConf.h"
#include "support/Program_Project.h"
#include "support/When_Shown.h"
#include "tables/ui/TFSetAccess.h"
#include "update/ui/TFBootTCP.h"

#include <QDialog>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {
// Shared by all the test dialogs, because the order of calls across several forms can't be read
// from a counter in each of them. It is cleared before each language change that is checked.
std::vector<std::string> Set_Lang_Log;

// typeid(*this) gives the class of the real object, so a derived dialog that inherits Set_Lang
// still logs its own name.
struct TFBase_Dialog : QDialog, Language_Aware {
    explicit TFBase_Dialog(QWidget* parent) : QDialog(parent) { }
    int Set_Lang_Calls = 0;
    void Set_Lang() override
    {
        ++Set_Lang_Calls;
        Set_Lang_Log.push_back(typeid(*this).name());
    }
};
// Adds nothing but a different type, so a lookup by dynamic_cast would mistake it for its base,
// while one by exact type would not.
struct TFDerived_Dialog : TFBase_Dialog {
    using TFBase_Dialog::TFBase_Dialog;
};
// Stands in a row that has a name and a place but no type and no maker, so no object of it is
// made.
struct TFNot_Built : QDialog, Language_Aware {
    void Set_Lang() override { }
};
}  // namespace

TEST(Form_Table, MakesAFormOfExactlyItsClassOnFirstUse)
{
    QWidget owner;
    // Derived's row first, but Base comes first in the language change.
    Form_Table forms(&owner,
                     {Form_Row<TFDerived_Dialog>("TFDerived_Dialog", 2), Form_Row<TFBase_Dialog>("TFBase_Dialog", 1),
                      Form_Registration{"TFNot_Built", nullptr, nullptr, 3, {}, nullptr}});
    // Registering rows makes no form, and Existing only looks; Find is what makes one.
    EXPECT_TRUE(forms.In_Order().empty());
    EXPECT_EQ(forms.Existing<TFBase_Dialog>(), nullptr);

    // A dialog derived from another is not taken for it.
    TFBase_Dialog* base = forms.Find<TFBase_Dialog>();
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(typeid(*base), typeid(TFBase_Dialog));
    EXPECT_EQ(base->parentWidget(), &owner);
    EXPECT_EQ(forms.Find<TFBase_Dialog>(), base);
    EXPECT_EQ(forms.Existing<TFBase_Dialog>(), base);
    EXPECT_EQ(forms.Existing<TFDerived_Dialog>(), nullptr);
    EXPECT_EQ(forms.Find<TFNot_Built>(), nullptr);
    // Showing a form that can't be made returns -1 instead of failing on a null pointer.
    EXPECT_EQ(forms.Show<TFNot_Built>(), -1);
    EXPECT_EQ(forms.Made_Form(2), nullptr);  // a row without a maker makes nothing

    // Only the forms made so far take the language change.
    Set_Lang_Log.clear();
    forms.Change_Language();
    EXPECT_EQ(base->Set_Lang_Calls, 1);
    EXPECT_EQ(Set_Lang_Log, std::vector<std::string>{typeid(TFBase_Dialog).name()});

    TFDerived_Dialog* derived = forms.Find<TFDerived_Dialog>();
    ASSERT_NE(derived, nullptr);
    EXPECT_NE(static_cast<TFBase_Dialog*>(derived), base);
    // In_Order follows the rows, where Derived stands first, although base was made first. The
    // language change below goes by place instead: Base has 1 and Derived 2.
    EXPECT_EQ(forms.In_Order(), (std::vector<QWidget*>{derived, base}));
    Set_Lang_Log.clear();
    forms.Change_Language();
    EXPECT_EQ(Set_Lang_Log, (std::vector<std::string>{typeid(TFBase_Dialog).name(), typeid(TFDerived_Dialog).name()}));
    EXPECT_EQ(derived->Set_Lang_Calls, 1);

    // A form freed by someone else is made again when next needed.
    delete base;
    // The table must notice the deletion by itself; a kept raw pointer would be handed out here
    // after its object was gone.
    EXPECT_EQ(forms.Existing<TFBase_Dialog>(), nullptr);
    EXPECT_NE(forms.Find<TFBase_Dialog>(), nullptr);
}

TEST(Program_Forms, The_Start_Up_Makes_No_Dialog_And_The_Rows_Agree)
{
    Program_Project p(0);
    p.Program->Main_Window().show();
    EXPECT_TRUE(p.Program->Forms().In_Order().empty());

    Form_Table& forms = p.Program->Forms();
    // Both sets find duplicates across rows: insert().second is false when the value is already
    // there. A place used twice would leave the order of the language change open, and a step used
    // twice its dialog.
    std::set<int> places;
    std::set<Step_Button> steps;
    for (int row = 0; row < int(forms.Rows().size()); ++row) {
        const Form_Registration& r = forms.Rows()[row];
        SCOPED_TRACE(r.Name);
        // Place 0 means that the form takes no part in the language change, so many rows may share
        // it.
        if (r.Language_Place > 0) {
            EXPECT_TRUE(places.insert(r.Language_Place).second) << "language place " << r.Language_Place;
        }
        for (Step_Button b : r.Steps) {
            EXPECT_TRUE(steps.insert(b).second) << Button_Name(b) << " shows two dialogs";
        }
        // A row has both a type and a maker or neither; the type check below relies on it when it
        // uses *r.Type.
        EXPECT_EQ(r.Type == nullptr, r.Make == nullptr);
        if (!r.Make)
            continue;
        // A dialog with a place in the language change has Set_Lang, and one
        // without has fixed texts.
        QDialog* form = forms.Made_Form(row);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(typeid(*form), *r.Type);
        EXPECT_EQ(form->parentWidget(), &p.Program->Main_Window());
        EXPECT_EQ(dynamic_cast<Language_Aware*>(form) != nullptr, r.Language_Place > 0);
    }
}

TEST(Program_Forms, A_Step_Makes_Its_Own_Dialog_Only_And_Keeps_It)
{
    Program_Project p(0);
    TFAbout* shown = nullptr;
    for (int i = 0; i < 2; ++i) {
        // The first round stores the dialog and the second must meet the same one, so accepting it
        // closes it without freeing it.
        When_Shown<TFAbout>([&](TFAbout* d) {
            EXPECT_TRUE(shown == nullptr || shown == d);
            shown = d;
            d->accept();
        });
        p.Program->Main_Window().Btn_Click(Step_Button::Btn_Info);
    }
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(p.Program->Forms().In_Order(), std::vector<QWidget*>{shown});
    // A step that has nothing to show does nothing: the M-Bus step of a model
    // without an M-Bus side.
    // Should one come up after all, the test fails instead of waiting on it.
    When_Shown<QDialog>(
        [](QDialog* d) {
            ADD_FAILURE() << "a dialog came up: " << d->objectName().toStdString();
            d->reject();
        },
        Other_Window::Closed);
    p.Program->Main_Window().Btn_Click(Step_Button::Btn_MBus);
    // Gives a dialog opened late the chance to appear and be caught before the count is taken.
    QCoreApplication::processEvents();
    EXPECT_EQ(p.Program->Forms().In_Order().size(), 1u);
    EXPECT_TRUE(p.Prompts.Errors.isEmpty());
}

TEST(Program_Forms, A_Dialog_Made_After_A_Language_Change_Shows_The_New_Texts)
{
    // Open is a function for each row because Find needs the class at compile time, while the
    // loops only know the form's name and title text.
    struct Case {
        const char* Form;
        int Title_Text;
        std::function<QWidget*(Form_Table&)> Open;
    };
    const Case cases[] = {
        {"TFParGen", 123, [](Form_Table& f) -> QWidget* { return f.Find<TFParGen>(); }},
        {"TFSetAccess", 383, [](Form_Table& f) -> QWidget* { return f.Find<TFSetAccess>(); }},
        {"TFBootTCP", 57, [](Form_Table& f) -> QWidget* { return f.Find<TFBootTCP>(); }},
        {"TFOpenConf", 33, [](Form_Table& f) -> QWidget* { return f.Find<TFOpenConf>(); }},
    };
    Program_Project p(0);
    // The texts are changed before any of these dialogs exists, so they can't get the new titles
    // from Change_Language itself, only while being made.
    for (const Case& c : cases)
        Lang_Texts()[c.Title_Text] = QStringLiteral("Neu ") + c.Form;
    p.Program->Main_Window().Change_Language();
    for (const Case& c : cases) {
        QWidget* form = c.Open(p.Program->Forms());
        ASSERT_NE(form, nullptr) << c.Form;
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Neu ") + c.Form);
    }
    // The texts are shared by the whole test program, so the defaults are put back for the tests
    // that follow.
    Load_Default_Texts();
}
