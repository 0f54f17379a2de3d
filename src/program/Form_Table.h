#pragma once

#include "shell/Main_Layout.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <typeinfo>
#include <vector>

class Arvento_Program;
class Language_Aware;

// One dialog of the program: its class, how it is made, the step buttons that
// show it and its place in the language change. Form_Row fills in all of it; a
// row without a maker makes nothing, and its steps do nothing.
struct Form_Registration {
    const char* Name = "";  // the form's class name
    const std::type_info* Type = nullptr;  // nullptr in a row without a maker
    QDialog* (*Make)(QWidget* parent) = nullptr;
    // Its place in the language change, from 1; 0 for a dialog whose texts
    // are fixed (no Set_Lang).
    int Language_Place = 0;
    std::vector<Step_Button> Steps;
    // Runs after the step's showing, with the dialog's result.
    void (*After_Step)(Arvento_Program& program, int result) = nullptr;
};

// A built dialog's row. T is made with the main window as its parent.
template <class T>
Form_Registration Form_Row(const char* name, int language_place, std::vector<Step_Button> steps = {},
                           void (*after_step)(Arvento_Program&, int) = nullptr)
{
    Form_Registration row{name, &typeid(T), nullptr, language_place, std::move(steps), after_step};
    row.Make = [](QWidget* parent) -> QDialog* { return new T(parent); };
    return row;
}

// The forms of the program, each made on first use as a child of the main
// window, which frees them. Found by their exact class.
class Form_Table {
public:
    Form_Table(QWidget* parent, std::vector<Form_Registration> rows);

    // The form of exactly that class, made now when it is not yet; nullptr
    // when no row makes it.
    template <class T>
    T* Find()
    {
        const int row = Row_Of(typeid(T));
        return row < 0 ? nullptr : static_cast<T*>(Made_Form(row));
    }

    // The form of that class when it has been made, nullptr otherwise.
    template <class T>
    T* Existing() const
    {
        const int row = Row_Of(typeid(T));
        return row < 0 ? nullptr : static_cast<T*>(Made.at(row).data());
    }

    // Shows a dialog modally; its result, or -1 when no row makes it.
    template <class T>
    int Show()
    {
        T* form = Find<T>();
        return form ? form->exec() : -1;
    }

    const std::vector<Form_Registration>& Rows() const { return Registrations; }

    // The row a step button shows, or -1.
    int Row_Of_Step(Step_Button button) const;
    // The row's form, made now when it is not yet; nullptr for a row without
    // a maker.
    QDialog* Made_Form(int row);

    // Re-applies the texts of the forms made so far, in the language order.
    void Change_Language() const;

    // The forms made so far, in the rows' order.
    std::vector<QWidget*> In_Order() const;

private:
    int Row_Of(const std::type_info& type) const;

    QWidget* Parent;
    std::vector<Form_Registration> Registrations;
    std::vector<QPointer<QDialog>> Made;  // per row; null until made
    std::vector<int> Language_Order;  // rows with a language place, in its order
};

// The program's dialogs, one row each; Form_Table.cpp holds the list.
std::vector<Form_Registration> Program_Forms();
