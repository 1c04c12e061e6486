/*
 * Ends the message with a period if it lacks one, then appends the error box's OK and Cancel
 * instructions.
 */
#include "session/error_text.h"

namespace gasort {

std::string errorBoxText(std::string_view message) {
    std::string text(message);
    if (text.empty() || text.back() != '.') text += '.';
    return text +
           "\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program.";
}

}  // namespace gasort
