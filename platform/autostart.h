#pragma once
// Starting a program with the user's session.
#include <string>

class Autostart {
public:
    virtual ~Autostart() = default;
    // Makes the program at program_path start with every session, under name; an entry
    // of that name already there is replaced. False when it could not be made.
    virtual bool set(const std::string& name, const std::string& program_path) = 0;
    // Takes the entry of that name away; true also when there was none.
    virtual bool remove(const std::string& name) = 0;
};
