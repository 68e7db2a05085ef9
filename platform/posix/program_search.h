#pragma once
// Finding a program by name in the folders of PATH, as a shell would, without one.
#include <string>
#include <string_view>

namespace posix {

// The path of the first executable ordinary file called name in the absolute folders of
// PATH, in their order; empty when there is none. Relative entries are passed over, so
// that what runs does not depend on the folder the program happens to be in.
std::string find_program(std::string_view name);

}  // namespace posix
