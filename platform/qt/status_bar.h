#pragma once
// A status bar of fixed panels laid out from the left; the last panel reaches the right edge.
// Text panels are labels, so a screen reader reads them as they change; owner-drawn panels
// are plain button-face rectangles that never show text. A text too wide for its panel in the
// bar's font is shown in a fitted one (narrower spacing, then smaller); one too long even for
// the smallest legible size is shortened with an ellipsis, and its panel still tells a screen
// reader the whole text. A panel may be labelled by a text panel ("RGB:" before "#FF0000"), so
// that a screen reader reads the two as one.

#include <QString>
#include <QWidget>
#include <vector>

class QLabel;

enum class PanelBevel { None, Lowered };
enum class PanelStyle { Text, OwnerDraw };

struct TStatusPanel {
  int width = 0;
  Qt::Alignment alignment = Qt::AlignLeft;
  PanelBevel bevel = PanelBevel::None;
  PanelStyle style = PanelStyle::Text;
  QString text;
  int labelledBy = -1;  // the text panel whose text names this one for a screen reader
};

class TStatusBar : public QWidget {
  Q_OBJECT

 public:
  TStatusBar(std::vector<TStatusPanel> panels, QWidget* parent = nullptr);

  int PanelCount() const { return static_cast<int>(widgets_.size()); }
  // The panel's whole text, as it was set, however it is shown.
  QString PanelText(int index) const;
  void SetPanelText(int index, const QString& text);
  // The panel's widget, for geometry checks and accessibility.
  QWidget* PanelWidget(int index) const { return widgets_.at(index); }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void LayoutPanels();
  void ShowText(QLabel* label, const QString& text) const;

  std::vector<TStatusPanel> panels_;
  std::vector<QWidget*> widgets_;
};
