#pragma once
// Captions are laid out for one font but shown in whatever sans-serif face the system has.
// A caption keeps its font when it fits its room; otherwise its letters close up a little,
// then it takes a pixel size smaller, and so on, until it fits. A line that does not fit even
// at the smallest legible size is cut short with an ellipsis instead.

#include <QFont>
#include <QString>
#include <functional>

// The first font of that sequence, starting from `base`, whose `widthOf` is at most `room`
// pixels; the smallest and tightest when none fits. `base` itself when it fits as it is.
QFont FitFont(const QFont& base, int room, const std::function<int(const QFont&)>& widthOf);

// The same for a plain line of text, measured as it is drawn ("&" counts as a letter).
QFont FitTextFont(const QFont& base, int room, const QString& text);

// A line of text as it is shown in `room` pixels: in the fitted font when that makes it fit;
// otherwise shortened with an ellipsis at the smallest legible size, letters evenly spaced.
struct FittedLine {
  QFont font;
  QString text;
};
FittedLine FitLine(const QFont& base, int room, const QString& text);
