// The floor for farbkreis's start-up and memory: a Qt Widgets window with one label and nothing
// else, started and measured like the program itself (bench/run). It has the program's client
// size: the window's backing store, shared with the X server, grows with its area (about 2 MB
// at this size), and that cost belongs to the layout, not to the code measured against it.
//
// With --measure-caption it also measures its caption before it shows, as a window that sizes
// its controls to their texts must: the first text measured loads Qt's font database and a
// face, which the plain window leaves until its first paint, after it has mapped.
#include <QApplication>
#include <QLabel>

#include "app/form_layout.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QLabel label(QStringLiteral("Farbkreis"));
  label.setFixedSize(layout::kClientWidth, layout::kClientHeight);
  if (QCoreApplication::arguments().contains(QStringLiteral("--measure-caption")))
    (void)label.sizeHint();
  label.show();
  return app.exec();
}
