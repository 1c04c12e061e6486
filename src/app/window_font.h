#pragma once

#include <QString>

namespace gasort {

// The window was laid out for a small sans-serif face; every caption must fit its control.
// Without that face the font system substitutes another, whose wider letters cut captions
// off: the result then names both faces so that the user learns why (it is empty when the
// designed face is installed).
QString useDesignedFont();

}  // namespace gasort
