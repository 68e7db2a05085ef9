#pragma once
#include <string>

#include "platform/clock.h"

// A decimal number from 100 to 999 as text, from the generator seeded anew from the clock.
std::string random_number_text(Random& random);
