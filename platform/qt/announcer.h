#pragma once
// Says short texts through assistive technology without showing anything. A screen reader
// speaks what changes where the focus is; a colour read out under a held mouse button changes
// far from it, and would go unheard. A quick run of texts comes out as the last of them once it
// has stood for a moment, politely (after what the screen reader is saying), and a text is not
// said again while it stays.

#include <QObject>
#include <QString>
#include <QTimer>
#include <QtGlobal>
#include <chrono>
#include <functional>

class QWidget;

class PoliteAnnouncer : public QObject {
 public:
  using Speaker = std::function<void(const QString& text)>;

  // Long enough that a pointer moving on says nothing of what it only passes, short enough to
  // answer a pointer that rests.
  static constexpr std::chrono::milliseconds kSettleTime{250};

  // The texts are about `about` (the status bar that shows them, say); it owns the announcer.
  // `speak` says a text once it has stood for `settle`: by default through assistive
  // technology, when any is listening.
  explicit PoliteAnnouncer(QWidget& about, Speaker speak = {},
                           std::chrono::milliseconds settle = kSettleTime);

  // The text to say once it has stood for the settling time. An empty one says nothing; once
  // it has stood, the next text is said even when it is the one said last.
  void Say(const QString& text);
  // Drops what waits to be said and forgets what was said last; nothing in the window shows
  // the last text any longer.
  void Quiet();

 private:
  void Settled();
  void Announce(const QString& text);

  QWidget& about_;
  Speaker speak_;
  QTimer settle_;
  QString waiting_;
  QString said_;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
  QWidget* notice_ = nullptr;  // what speaks where Qt has no announcements
#endif
};
