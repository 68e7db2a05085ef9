#pragma once
// The desktop shell: opening addresses, and the user's folders.
#include <string>

class Shell {
public:
    virtual ~Shell() = default;
    // Opens a web address or file with the program the desktop associates with it.
    virtual void open(const std::string& target) = 0;
    // Shows a folder in the desktop's file manager.
    virtual void explore(const std::string& folder) = 0;
    // The user's desktop folder, or empty when it cannot be found.
    virtual std::string desktop_folder() = 0;
};
