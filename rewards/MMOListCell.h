#pragma once
// One cell of a module list (MMOListView): a component on the cell template; the list writes the row it
// shows into Index before configuring it.
#include "engine/core/Component.h"

class MMOListCell : public engine::Behaviour {
    ENGINE_TYPE(MMOListCell, engine::Behaviour)
public:
    int Index = 0;
};
