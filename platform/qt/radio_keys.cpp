#include "platform/qt/radio_keys.h"

#include <QAbstractButton>
#include <QEvent>
#include <QShortcut>
#include <QShortcutEvent>
#include <QTimer>

namespace {

// As long as Qt's own animated click shows the button pressed.
constexpr int kPressedMilliseconds = 100;

class KeyChoice : public QObject {
 public:
  explicit KeyChoice(QAbstractButton& button) : QObject(&button), button_(button) {
    release_.setSingleShot(true);
    release_.setInterval(kPressedMilliseconds);
    connect(&release_, &QTimer::timeout, this, [this] { Release(); });
    button.installEventFilter(this);
  }

  void Choose() {
    // A key held down repeats: the press under way stands for it, as with Qt's own click.
    if (!button_.isEnabled() || release_.isActive()) return;
    button_.setDown(true);
    button_.repaint();
    release_.start();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // An ambiguous mnemonic only moves the focus, as Qt does it.
    if (watched == &button_ && event->type() == QEvent::Shortcut &&
        !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
      Choose();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void Release() {
    button_.setDown(false);
    button_.click();  // checks the button: its view is drawn now
    // The same focus a click gives; the button is checked by the time it arrives.
    button_.setFocus();
  }

  QAbstractButton& button_;
  QTimer release_;
};

}  // namespace

void ChooseWithKeys(QAbstractButton& button, std::initializer_list<QKeySequence> keys) {
  auto* choice = new KeyChoice(button);
  for (const QKeySequence& key : keys) {
    auto* shortcut = new QShortcut(key, button.window());
    QObject::connect(shortcut, &QShortcut::activated, choice, [choice] { choice->Choose(); });
  }
}
