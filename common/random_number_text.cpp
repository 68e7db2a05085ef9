/*
 * Reseeds, then scales the generator's next value by 900, truncates it and adds 100.
 */
#include "common/random_number_text.h"

std::string random_number_text(Random& random) {
    random.randomize();
    return std::to_string(static_cast<int>(random.next() * 900) + 100);
}
