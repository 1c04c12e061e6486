/*
 * A shared depth counter and list of marked widgets defer showing: request shows at once outside
 * any handler, otherwise marks the widget once, and the end of the outermost HandlerScope shows
 * them all.
 */
#include "deferred_show.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace gasort {

namespace {

int handlerDepth = 0;
std::vector<DeferredShow*>& marked() {
    static std::vector<DeferredShow*> widgets;
    return widgets;
}

}  // namespace

DeferredShow::DeferredShow(QObject* widget, std::function<void()> show)
    : QObject(widget), show_(std::move(show)) {}

DeferredShow::~DeferredShow() {
    // A widget destroyed while marked leaves the list, so the flush never calls into a deleted
    // object.
    if (pending_) std::erase(marked(), this);
}

void DeferredShow::request() {
    if (handlerDepth == 0) {
        show_();
    } else if (!pending_) {
        pending_ = true;
        marked().push_back(this);
    }
}

void showPending() {
    // Showing writes no model, but stay correct should one ever mark another widget.
    while (!marked().empty()) {
        std::vector<DeferredShow*> batch;
        // Swapping empties the list before any show runs, so a widget marked meanwhile waits for
        // the next round.
        batch.swap(marked());
        for (DeferredShow* widget : batch) {
            widget->pending_ = false;
            widget->show_();
        }
    }
}

HandlerScope::HandlerScope() { ++handlerDepth; }

HandlerScope::~HandlerScope() {
    if (--handlerDepth == 0) showPending();
}

}  // namespace gasort
