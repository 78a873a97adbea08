// Paints the program's icon for the desktop's hicolor theme:
//   make_icons OUTDIR SIZE...          writes OUTDIR/SIZExSIZE/apps/<app id>.png
//   make_icons --compare DIR SIZE...   paints each size and compares it with DIR's file
// The pixels come from LogoMark, the same painting the window icon uses, so the menu, the
// dock and the title bar all show one mark. The icons in desktop/icons are this program's
// output, committed: a build installs them as they are and runs no program of its own, so a
// cross build needs nothing that runs on the machine it is built for. The compare mode is a
// test that they are still what LogoMark paints.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/app_identity.h"
#include "app/logo.h"

namespace {

QString IconFile(const QString& dir, int size) {
  return QStringLiteral("%1/%2x%2/apps/%3.png").arg(dir).arg(size).arg(QLatin1String(kAppId));
}

// How far a stored channel may be from the painted one. Qt's raster engine blends edge pixels
// with code of each processor's own (SSE2 and AVX2 on amd64, NEON on arm64, plain C on i386),
// which rounds a channel one way or the other: the committed icons, painted on amd64, differ by
// one on arm64 and i386. A changed mark moves whole edges by far more.
constexpr int kChannelTolerance = 2;

// Compared premultiplied, as Qt paints them: a PNG file keeps straight alpha, where rounding at a
// low alpha would show as a large step in the colour of a pixel that is all but transparent.
QImage Premultiplied(const QImage& image) {
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

bool Close(QRgb have, QRgb want) {
  for (const int shift : {0, 8, 16, 24}) {
    const int difference =
        static_cast<int>((have >> shift) & 0xff) - static_cast<int>((want >> shift) & 0xff);
    if (std::abs(difference) > kChannelTolerance) return false;
  }
  return true;
}

// Prints where the painted mark first differs from the stored one; true when they agree.
bool SameAsStored(const QImage& painted, const QString& file) {
  const QImage stored(file);
  if (stored.isNull()) {
    std::fprintf(stderr, "cannot read %s\n", qPrintable(file));
    return false;
  }
  const QImage want = Premultiplied(painted);
  const QImage have = Premultiplied(stored);
  if (have.size() != want.size()) {
    std::fprintf(stderr, "%s: %dx%d pixels, LogoMark paints %dx%d\n", qPrintable(file),
                 have.width(), have.height(), want.width(), want.height());
    return false;
  }
  for (int y = 0; y < want.height(); ++y) {
    for (int x = 0; x < want.width(); ++x) {
      if (!Close(have.pixel(x, y), want.pixel(x, y))) {
        std::fprintf(stderr, "%s: pixel (%d, %d) is #%08x (premultiplied), LogoMark paints #%08x\n",
                     qPrintable(file), x, y, have.pixel(x, y), want.pixel(x, y));
        return false;
      }
    }
  }
  return true;
}

}  // namespace

// No QGuiApplication: the mark is paths on a QImage, which needs neither a display nor fonts,
// and the build stays free of platform plugin warnings.
int main(int argc, char* argv[]) {
  const bool compare = argc > 1 && std::strcmp(argv[1], "--compare") == 0;
  const int first = compare ? 2 : 1;
  if (argc < first + 2) {
    std::fprintf(stderr, "usage: %s [--compare] DIR SIZE...\n", argv[0]);
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[first]);
  int failed = 0;
  for (int i = first + 1; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size < 8 || size > 1024) {
      std::fprintf(stderr, "%s: not an icon size: %s\n", argv[0], argv[i]);
      return 2;
    }
    const QString file = IconFile(dir, size);
    if (compare) {
      if (!SameAsStored(LogoMark(size), file)) ++failed;
    } else if (!QDir().mkpath(QFileInfo(file).path()) || !LogoMark(size).save(file, "PNG")) {
      std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(file));
      return 1;
    }
  }
  if (failed > 0) {
    std::fprintf(stderr, "%d of the icons in %s are not what LogoMark paints. Remake them: %s %s",
                 failed, qPrintable(dir), argv[0], qPrintable(dir));
    for (int i = first + 1; i < argc; ++i) std::fprintf(stderr, " %s", argv[i]);
    std::fprintf(stderr, "\n");
    return 1;
  }
  return 0;
}
