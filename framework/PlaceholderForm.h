#pragma once
// A plain form that only shows what its template holds (a title): it stands in, under a screen's form
// name, for a screen whose own form class is not part of the game yet.
#include "framework/BaseUIForm.h"

class PlaceholderForm : public BaseUIForm {
    ENGINE_TYPE(PlaceholderForm, BaseUIForm)
public:
    void Binding() override {}
    void ListenerAdd() override {}
    void ListenerRemove() override {}
    void SetData() override {}
};
