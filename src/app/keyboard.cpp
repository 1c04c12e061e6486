/*
 * One event filter, owned by the window, goes on every push button present at the call and turns
 * an unmodified Return or Enter press into a click.
 */
#include "keyboard.h"

#include <QKeyEvent>
#include <QPushButton>

namespace gasort {

namespace {

class ReturnPressesButton : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        // The keypad modifier is masked out so the keypad's Enter counts; any other modifier lets
        // the key through.
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        auto* button = static_cast<QPushButton*>(watched);
        if (!key->isAutoRepeat() && button->isEnabled()) button->click();
        // A repeat, or a press on a disabled button, is still consumed, so the key does nothing
        // else.
        return true;
    }
};

}  // namespace

void pressButtonsOnReturn(QWidget* window) {
    auto* filter = new ReturnPressesButton(window);
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        button->installEventFilter(filter);
    }
}

}  // namespace gasort
