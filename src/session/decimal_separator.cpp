/*
 * Gives ',' only for exactly ","; any other text, such as "·", gives '.'.
 */
#include "session/decimal_separator.h"

namespace gasort {

char decimalSeparatorFor(std::string_view regionSeparator) {
    return regionSeparator == "," ? ',' : '.';
}

}  // namespace gasort
