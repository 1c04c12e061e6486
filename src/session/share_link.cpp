/*
 * Packs a script into a link fragment as "session=" followed by base64url of its raw DEFLATE
 * stream, and unpacks it in reverse: drop any leading "#", check the prefix, decode, then inflate
 * with a size cap.
 */
#include "session/share_link.h"

#include "runtime/base64url.h"
#include "runtime/deflate.h"

namespace gasort {

namespace {

constexpr std::string_view kPrefix = "session=";

}  // namespace

std::string shareFragment(std::string_view script) {
    return std::string(kPrefix) + toBase64Url(deflateRaw(script));
}

bool scriptOfFragment(std::string_view fragment, std::string& script, std::string& error) {
    script.clear();
    if (!fragment.empty() && fragment.front() == '#') fragment.remove_prefix(1);
    // A fragment shorter than the prefix yields a shorter substring, so it fails the comparison
    // instead of reading past its end.
    if (fragment.substr(0, kPrefix.size()) != kPrefix) {
        error = "the link holds no session";
        return false;
    }
    std::string compressed;
    if (!fromBase64Url(fragment.substr(kPrefix.size()), compressed)) {
        error = "the link's session is damaged: it holds a character a link's session cannot";
        return false;
    }
    std::string problem;
    // The cap stops a small link from expanding into a very large script.
    if (!inflateRaw(compressed, kMostLinkScriptBytes, script, problem)) {
        error = "the link's session cannot be read: " + problem;
        return false;
    }
    return true;
}

}  // namespace gasort
