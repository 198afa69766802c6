#pragma once
// Shows a form by name once the game has reached its main state: the way a desktop player reaches
// screens that no other screen opens (the level select of the line-drawing mode).
#include <string>

class OpenForm {
public:
    // Whether `name` is a form of the form path table; else false with a message in `error`.
    static bool IsKnown(const std::string& name, std::string& error);
    // Opens the form once, in the first frame in which the main state is current.
    static void Install(const std::string& name);
};
