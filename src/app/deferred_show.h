#pragma once

#include <QObject>
#include <functional>

namespace gasort {

// Brings one widget up to date with its model. While the window handles an event (see
// HandlerScope) a model change only marks the widget, and every marked widget is brought up
// to date once when the handler is done: a run writes "No:" thousands of times, and laying
// out the box's text for each write cost many times the run itself. Outside a handler (a
// driver or a test writing a model) the widget follows at once.
class DeferredShow : public QObject {
public:
    // Lives as a child of `widget`, so it goes with it.
    DeferredShow(QObject* widget, std::function<void()> show);
    ~DeferredShow() override;

    // The model changed.
    void request();

private:
    friend void showPending();

    std::function<void()> show_;
    bool pending_ = false;
};

// Marks the handling of one event. Scopes nest; when the outermost ends, the marked widgets
// are brought up to date.
class HandlerScope {
public:
    HandlerScope();
    ~HandlerScope();
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;
};

// Brings every marked widget up to date now (before a modal box shows the window, say).
void showPending();

}  // namespace gasort
