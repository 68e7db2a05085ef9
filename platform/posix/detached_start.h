#pragma once
// Starting a program that lives on by itself: nobody waits for it, no shell reads its
// arguments, and it is never left behind as a zombie of the program that started it.
#include <string>
#include <vector>

namespace posix {

// Runs arguments[0], a path, with arguments as its argument vector, in a session of its
// own, its input and output on /dev/null, holding none of this program's files.
// False when no process could be made; a program that cannot be run fails unseen.
bool start_detached(const std::vector<std::string>& arguments);

}  // namespace posix
