#pragma once
// Where a control's caption puts its ink, drawn whole the way the style lays the line out, and
// what part of the control the screen shows.

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <map>
#include <vector>

#include "app/svg_form.h"
#include "platform/qt/status_bar.h"

struct CaptionLine {
  QString text;       // as drawn, the accelerator's "&" taken out
  int mnemonic = -1;  // the underlined letter's index in `text`, or none
  QRect room;         // the rectangle the style aligns the line in, in the control's coordinates
  Qt::Alignment alignment;
};

inline CaptionLine CaptionLineOf(const QWidget* control) {
  QStyleOptionButton option;
  option.initFrom(control);
  CaptionLine line;
  QString raw;
  if (auto* label = qobject_cast<const QLabel*>(control)) {
    // Plain-text labels show "&" as a letter.
    line.text = label->text();
    line.room = label->contentsRect();
    // The indent moves the text away from the side it is aligned to; the labels without a
    // frame leave it unset, which means none.
    const int indent = std::max(0, label->indent());
    if (label->alignment() & Qt::AlignLeft) line.room.setLeft(line.room.left() + indent);
    if (label->alignment() & Qt::AlignRight) line.room.setRight(line.room.right() - indent);
    line.alignment = label->alignment();
    return line;
  }
  if (auto* radio = qobject_cast<const QRadioButton*>(control)) {
    raw = radio->text();
    line.room = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
    line.alignment = Qt::AlignLeft | Qt::AlignVCenter;
  } else if (auto* button = qobject_cast<const QPushButton*>(control)) {
    raw = button->text();
    line.room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    line.alignment = Qt::AlignCenter;
  }
  line.mnemonic = static_cast<int>(raw.indexOf('&'));
  line.text = raw.remove('&');
  return line;
}

// The caption's ink, its accelerator's underline included, in the control's coordinates: the
// line drawn as the style draws it, with the control's font and alignment, on a canvas large
// enough that nothing of it is cut.
inline QRect CaptionInk(const QWidget* control) {
  const CaptionLine line = CaptionLineOf(control);
  constexpr int kMargin = 32;
  QImage canvas(line.room.size() + QSize(2 * kMargin, 2 * kMargin), QImage::Format_RGB32);
  canvas.fill(Qt::white);
  QString drawn = line.text;
  int flags = static_cast<int>(line.alignment);
  if (line.mnemonic >= 0) {
    drawn = line.text.left(line.mnemonic) + QLatin1Char('&') + line.text.mid(line.mnemonic);
    flags |= Qt::TextShowMnemonic;
  }
  {
    QPainter painter(&canvas);
    painter.setFont(control->font());
    painter.setPen(Qt::black);
    painter.drawText(QRect(QPoint(kMargin, kMargin), line.room.size()), flags, drawn);
  }
  QRect ink;
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x)
      if (canvas.pixel(x, y) != qRgb(255, 255, 255)) ink |= QRect(x, y, 1, 1);
  return ink.translated(line.room.topLeft() - QPoint(kMargin, kMargin));
}

// The part of the control its parents show, in the control's coordinates: each ancestor
// clips its children to its own rectangle.
inline QRect VisiblePart(const QWidget* control) {
  const QWidget* window = control->window();
  const QPoint origin = control->mapTo(window, QPoint(0, 0));
  QRect visible(origin, control->size());
  for (const QWidget* w = control->parentWidget(); w; w = w->parentWidget())
    visible &= QRect(w->mapTo(window, QPoint(0, 0)), w->size());
  return visible.translated(-origin);
}

// The colour most pixels of `area` have: the background a caption is drawn on.
inline QRgb MostCommonColour(const QImage& image, const QRect& area) {
  std::map<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y) | 0xFF000000];
  return std::max_element(counts.begin(), counts.end(),
                          [](const auto& a, const auto& b) { return a.second < b.second; })
      ->first;
}

// Every control of the window that shows a caption: the top bar's, the labels over the strips
// and the status bar's text panels.
inline std::vector<QWidget*> CaptionedControls(const TsvgForm& f) {
  std::vector<QWidget*> captioned = {f.AchromLabel, f.AllRButton, f.NetRButton,
                                     f.svgRButton,  f.ExitButton, f.SVGLabel,
                                     f.sortLabel,   f.nachLabel,  f.HSILabel};
  for (int i = 0; i < f.StatusBar->PanelCount(); ++i)
    if (qobject_cast<QLabel*>(f.StatusBar->PanelWidget(i)))
      captioned.push_back(f.StatusBar->PanelWidget(i));
  return captioned;
}
