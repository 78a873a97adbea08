// Writes the program's icon for the desktop's hicolor theme:
//   make_icons OUTDIR SIZE...  ->  OUTDIR/SIZExSIZE/apps/<app id>.png
// The pixels come from LogoMark, the same painting the window icon uses, so the menu, the
// dock and the title bar all show one mark.
#include <QDir>
#include <QImage>
#include <cstdio>
#include <cstdlib>

#include "app/app_identity.h"
#include "app/logo.h"

// No QGuiApplication: the mark is paths on a QImage, which needs neither a display nor fonts,
// and the build stays free of platform plugin warnings.
int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s OUTDIR SIZE...\n", argv[0]);
    return 2;
  }
  const QString outDir = QString::fromLocal8Bit(argv[1]);
  for (int i = 2; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size < 8 || size > 1024) {
      std::fprintf(stderr, "%s: not an icon size: %s\n", argv[0], argv[i]);
      return 2;
    }
    const QString folder = QStringLiteral("%1/%2x%2/apps").arg(outDir).arg(size);
    const QString file = QStringLiteral("%1/%2.png").arg(folder, QString::fromLatin1(kAppId));
    if (!QDir().mkpath(folder) || !LogoMark(size).save(file, "PNG")) {
      std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(file));
      return 1;
    }
  }
  return 0;
}
