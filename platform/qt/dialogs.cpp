/*
 * Hands the program its message handlers: an error box, a plain box without an icon, and process
 * exit; each box blocks its caller until closed.
 */
#include "platform/qt/dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdlib>

namespace {

// Null while no window of the application is active; the box then opens without a parent.
QWidget* ActiveParent() {
  return QApplication::activeWindow();
}

}  // namespace

void InstallDesktopMessageBoxes() {
  InstallMessageHandlers({
      [](const std::string& text) {
        QMessageBox::critical(ActiveParent(), QStringLiteral("Fehler"),
                              QString::fromStdString(text));
      },
      [](const std::string& text) {
        QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(),
                        QString::fromStdString(text), QMessageBox::Ok, ActiveParent());
        box.exec();
      },
      [](int exitCode) { std::exit(exitCode); },
  });
}
