// The floor for farbkreis's start-up memory: a Qt Widgets window with one label and nothing
// else, started and measured like the program itself (bench/run). It has the program's client
// size: the window's backing store, shared with the X server, grows with its area (about 2 MB
// at this size), and that cost belongs to the layout, not to the code measured against it.
#include <QApplication>
#include <QLabel>

#include "app/form_layout.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QLabel label(QStringLiteral("Farbkreis"));
  label.setFixedSize(layout::kClientWidth, layout::kClientHeight);
  label.show();
  return app.exec();
}
