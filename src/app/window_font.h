#pragma once

namespace gasort {

// The window was laid out for a small sans-serif face; every caption must fit its control.
void useDesignedFont();

}  // namespace gasort
