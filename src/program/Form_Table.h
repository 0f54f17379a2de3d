#pragma once

#include <QDialog>
#include <QWidget>
#include <typeindex>
#include <utility>
#include <vector>

// The forms of the program, created once after the main window and living as
// long as it does (it is their parent and frees them). Found by their class.
class Form_Table {
public:
    // Registers a form created by Create_Forms.
    template <class T>
    T* Add(T* form)
    {
        Forms.emplace_back(std::type_index(typeid(T)), form);
        return form;
    }

    // The form of exactly that class; nullptr while it is not built.
    template <class T>
    T* Find() const
    {
        for (const auto& [type, form] : Forms)
            if (type == std::type_index(typeid(T)))
                return static_cast<T*>(form);
        return nullptr;
    }

    // Shows a dialog modally; its result, or -1 when the dialog is not built.
    template <class T>
    int Show() const
    {
        T* form = Find<T>();
        return form ? form->exec() : -1;
    }

    // Re-applies a form's texts when it exists.
    template <class T>
    void Set_Lang() const
    {
        if (T* form = Find<T>())
            form->Set_Lang();
    }

    // The forms built so far, in creation order.
    std::vector<QWidget*> In_Order() const;

private:
    std::vector<std::pair<std::type_index, QWidget*>> Forms;
};

class TFArventoreFirmWare;

// Creates every dialog once, in the program's fixed order, each a child of
// the main window. Form_Table.cpp holds the list.
void Create_Forms(Form_Table& forms, TFArventoreFirmWare& main_window);
