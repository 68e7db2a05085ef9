#pragma once
#include <string>

// The folder of the running executable, or "." when the system does not say.
std::string executable_folder();
