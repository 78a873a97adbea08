#include "app/app_font.h"

#include <QFontDatabase>
#include <QStringList>
#include <algorithm>

namespace {

// The installed families include `family`, under its own name or one of its foundries'.
bool Installed(const QStringList& installed, const QString& family) {
  const QString foundryPrefix = family + QStringLiteral(" [");
  return std::any_of(installed.begin(), installed.end(), [&](const QString& name) {
    return name.compare(family, Qt::CaseInsensitive) == 0 ||
           name.startsWith(foundryPrefix, Qt::CaseInsensitive);
  });
}

}  // namespace

QStringList DesignedFamilies() {
  return {"MS Sans Serif", "Liberation Sans", "Arimo", "DejaVu Sans"};
}

QFont WindowFont() {
  const QStringList designed = DesignedFamilies();
  // A family that is not installed costs the first text measured a full fallback search of
  // every face before Qt tries the next name; so the window names only the installed ones, in
  // the same order. That picks the same face and
  // falls back for missing glyphs as before: an absent name could only lead back to the face
  // already chosen. With none of them installed the whole list goes and the style hint decides.
  const QStringList installed = QFontDatabase::families();
  QStringList families;
  for (const QString& family : designed)
    if (Installed(installed, family)) families.append(family);
  QFont font;
  font.setFamilies(families.isEmpty() ? designed : families);
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(11);
  return font;
}
