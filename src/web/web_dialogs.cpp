#include "web_dialogs.h"

#include <emscripten/emscripten.h>

#include <cstdlib>

#include "record_name.h"

// The page's Module.dialogs opens a <dialog> and resolves when it is answered; see
// page/dialogs.js. The name comes back in memory the caller frees, or null when cancelled.
EM_ASYNC_JS(char*, web_ask_record_name, (), {
    const name = await Module.dialogs.askRecordName();
    return name == null ? 0 : allocateUTF8(name);
});
EM_ASYNC_JS(void, web_show_message, (const char* text),
            { await Module.dialogs.showMessage(UTF8ToString(text)); });

namespace gasort::web {

std::optional<std::string> WebDialogs::askRecordFileName() {
    char* typed = web_ask_record_name();
    if (typed == nullptr) return std::nullopt;
    std::string name(typed);
    std::free(typed);
    return withCsvExtension(name);
}

void WebDialogs::showMessage(const std::string& text) { web_show_message(text.c_str()); }

}  // namespace gasort::web
