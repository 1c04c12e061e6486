/*
 * Picks out the recorded texts drawn exactly at one x, keeping the order they were drawn in.
 */
#include "support/recording_canvas.h"

namespace gasort::test {

std::vector<RecordingCanvas::Text> RecordingCanvas::column(int x) const {
    std::vector<Text> result;
    for (const Text& t : texts) {
        if (t.x == x) result.push_back(t);
    }
    return result;
}

}  // namespace gasort::test
