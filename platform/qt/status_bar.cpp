#include "platform/qt/status_bar.h"

#include <QLabel>
#include <QResizeEvent>

#include "platform/qt/accessibility.h"
#include "platform/qt/fitted_font.h"

namespace {

// A sunken frame takes one pixel; the text stands two more pixels inside it.
constexpr int kTextIndent = 2;

QWidget* MakePanelWidget(const TStatusPanel& panel, QWidget* parent) {
  if (panel.style == PanelStyle::OwnerDraw) {
    auto* blank = new QWidget(parent);
    blank->setAutoFillBackground(true);
    blank->setBackgroundRole(QPalette::Button);
    return blank;
  }
  // The text comes with the layout, once the label's relations are set: Qt announces a text
  // to assistive technology and keeps what it told.
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(panel.alignment | Qt::AlignVCenter);
  label->setIndent(kTextIndent);
  if (panel.bevel == PanelBevel::Lowered) label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  return label;
}

}  // namespace

TStatusBar::TStatusBar(std::vector<TStatusPanel> panels, QWidget* parent)
    : QWidget(parent), panels_(std::move(panels)) {
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Button);
  for (const TStatusPanel& panel : panels_) widgets_.push_back(MakePanelWidget(panel, this));
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    if (panels_[i].labelledBy < 0) continue;
    if (auto* label = qobject_cast<QLabel*>(widgets_.at(panels_[i].labelledBy)))
      SetLabelledBy(*widgets_[i], *label);
  }
  LayoutPanels();
}

QString TStatusBar::PanelText(int index) const {
  return panels_.at(index).text;
}

void TStatusBar::SetPanelText(int index, const QString& text) {
  if (auto* label = qobject_cast<QLabel*>(widgets_.at(index))) {
    panels_.at(index).text = text;
    ShowText(label, text);
  }
}

void TStatusBar::ShowText(QLabel* label, const QString& text) const {
  // Each text starts again from the bar's font, so a short one is never shown smaller than
  // it needs to be. A label inherits the font until it needs a fitted one of its own.
  const int room = label->contentsRect().width() - label->indent();
  const FittedLine fitted = FitLine(font(), room, text);
  // The read-out changes on every pointer move: touch the label's font only when it changes.
  if (fitted.font == font()) {
    if (label->testAttribute(Qt::WA_SetFont)) label->setFont(QFont());
  } else if (label->font() != fitted.font) {
    label->setFont(fitted.font);
  }
  label->setText(fitted.text);
  // A shortened text is read out whole; otherwise the label's own text is its name.
  const QString name = fitted.text == text ? QString() : text;
  if (label->accessibleName() != name) label->setAccessibleName(name);
}

void TStatusBar::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayoutPanels();
}

void TStatusBar::LayoutPanels() {
  // Panels sit below a two-pixel top margin, a gap that sets the bar apart from the chart
  // above it, and fill the rest of its height.
  constexpr int kTopMargin = 2;
  int left = 0;
  for (std::size_t i = 0; i < widgets_.size(); ++i) {
    const bool last = i + 1 == widgets_.size();
    const int width = last ? std::max(0, this->width() - left) : panels_[i].width;
    widgets_[i]->setGeometry(left, kTopMargin, width, height() - kTopMargin);
    if (auto* label = qobject_cast<QLabel*>(widgets_[i])) ShowText(label, panels_[i].text);
    left += width;
  }
}
