#include "platform/qt/announcer.h"

#include <QAccessible>
#include <QWidget>
#include <QtGlobal>
#include <utility>

#include "platform/qt/accessibility.h"

PoliteAnnouncer::PoliteAnnouncer(QWidget& about, Speaker speak, std::chrono::milliseconds settle)
    : QObject(&about), about_(about), speak_(std::move(speak)) {
  if (!speak_) speak_ = [this](const QString& text) { Announce(text); };
  settle_.setSingleShot(true);
  settle_.setInterval(settle);
  connect(&settle_, &QTimer::timeout, this, [this] { Settled(); });
}

void PoliteAnnouncer::Say(const QString& text) {
  if (text == waiting_) return;  // it stands already, or has been dealt with
  waiting_ = text;
  settle_.start();
}

void PoliteAnnouncer::Quiet() {
  settle_.stop();
  waiting_.clear();
  said_.clear();
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
  // A notification left shown keeps the last text in the window, where a screen reader
  // reviewing it would still find a colour that is no longer read out.
  if (notice_) notice_->hide();
#endif
}

void PoliteAnnouncer::Settled() {
  if (waiting_ == said_) return;
  said_ = waiting_;
  if (!said_.isEmpty()) speak_(said_);
}

void PoliteAnnouncer::Announce(const QString& text) {
  if (!QAccessible::isActive()) return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  QAccessibleAnnouncementEvent event(&about_, text);
  event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
  QAccessible::updateAccessibility(&event);
#else
  // Qt before 6.8 sends no announcements. A screen reader speaks a notification as it shows,
  // wherever the focus is (Orca 43 on Debian 12 does, at once rather than politely): one that
  // takes no room in the window is shown anew for each text, with the text as its name.
  if (!notice_) {
    notice_ = new QWidget(about_.window());
    notice_->setGeometry(0, 0, 0, 0);
    notice_->setFocusPolicy(Qt::NoFocus);
    SetAccessibleRole(*notice_, QAccessible::Notification);
  }
  notice_->hide();
  notice_->setAccessibleName(text);
  notice_->show();
#endif
}
