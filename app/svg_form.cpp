#include "app/svg_form.h"

#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QShortcut>
#include <algorithm>
#include <array>
#include <vector>

#include "app/accessible_texts.h"
#include "app/app_font.h"
#include "app/captions.h"
#include "app/form_layout.h"
#include "app/pictures.h"
#include "catalogue/color_name_file.h"
#include "platform/qt/accessibility.h"
#include "platform/qt/announcer.h"
#include "platform/qt/designed_radio_style.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/fitted_font.h"
#include "platform/qt/image_control.h"
#include "platform/qt/mouse_router.h"
#include "platform/qt/qt_color.h"
#include "platform/qt/radio_keys.h"
#include "platform/qt/status_bar.h"
#include "platform/qt/window_states.h"
#include "readout/status_panels.h"

TsvgForm* svgForm = nullptr;

namespace {

void SetBackground(QWidget* widget, TColor colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, ToQColor(colour));
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

// Columns [left, left + width) of a parent that a caption may cover.
struct Span {
  int left;
  int width;
  int End() const { return left + width; }
};

TImage* MakeImage(QWidget* parent, const QRect& geometry) {
  auto* image = new TImage(parent);
  image->setGeometry(geometry);
  return image;
}

// A label keeps its place and grows to its caption when the font is wider than the design
// font; a centred one grows evenly on both sides. It may spread over `room` (the columns up to
// its neighbours) and no further: a caption wider than that takes a fitted font.
QLabel* MakeLabel(QWidget* parent, const QString& caption, const QRect& geometry,
                  Qt::Alignment alignment, const Span& room) {
  auto* label = new QLabel(caption, parent);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(alignment | Qt::AlignVCenter);
  const QFont font = FitTextFont(label->font(), room.width, caption);
  label->setFont(font);
  const int needed = QFontMetrics(font).horizontalAdvance(caption);
  QRect box = geometry;
  if (needed > box.width()) {
    if (alignment & Qt::AlignHCenter) box.moveLeft(box.left() - (needed - box.width() + 1) / 2);
    box.setWidth(needed);
    box.moveLeft(std::clamp(box.left(), room.left, std::max(room.left, room.End() - needed)));
  }
  // Nor does a box designed wider than its room reach past it: what lies beyond is not shown.
  box.setLeft(std::max(box.left(), room.left));
  box.setRight(std::min(box.right(), room.End() - 1));
  label->setGeometry(box);
  return label;
}

// Radio buttons keep their place and grow to show their whole caption, indicator included,
// up to the next control on their right (`roomRight`, exclusive). A face whose line, centred in
// the button, would reach below the parent's bottom (`roomBottom`, exclusive) lifts the button
// until its descenders and the accelerator's underline show.
QRadioButton* MakeRadio(QWidget* parent, const QString& caption, const QRect& geometry,
                        int roomRight, int roomBottom) {
  auto* button = new QRadioButton(caption, parent);
  UseDesignedRadioLayout(*button);
  button->setFont(FitFont(button->font(), roomRight - geometry.left(), [button](const QFont& font) {
    button->setFont(font);
    return button->sizeHint().width();
  }));
  QRect box = geometry;
  box.setWidth(std::max(box.width(), button->sizeHint().width()));
  const int lineHeight = button->fontMetrics().height();
  const int lineBottom = box.top() + (box.height() - lineHeight + 1) / 2 + lineHeight;
  box.moveTop(box.top() - std::max(0, lineBottom - roomBottom));
  button->setGeometry(box);
  return button;
}

}  // namespace

TsvgForm::TsvgForm(QWidget* parent) : QWidget(parent) {
  // A window to assistive technology, named by its caption; Qt reports a plain widget as a
  // filler.
  SetAccessibleRole(*this, QAccessible::Window);
  setWindowTitle(captions::kWindow.toString());
  setWindowIcon(ProgramIcon());
  setFont(WindowFont());
  SetBackground(this, Cream);
  FixSizeOutsideMaximised(*this, QSize(layout::kClientWidth, layout::kClientHeight));
  CreateControls();
  WireMouse();
  WireKeys();
  FormCreate();
}

void TsvgForm::CreateControls() {
  // Stacking follows creation: later siblings paint over earlier ones.
  ColorImage = MakeImage(this, layout::kColorImage);
  CreateStatusBar();
  CreateTopPanel();
  CreateRightPanel();
  LayoutEdgePanels();
  // The controls' own names, for tests and for tools that inspect the widget tree.
  const std::pair<QWidget*, const char*> names[] = {
      {ColorImage, "ColorImage"},   {StatusBar, "StatusBar"},     {TopPanel, "TopPanel"},
      {AllRButton, "AllRButton"},   {svgRButton, "svgRButton"},   {NetRButton, "NetRButton"},
      {LimitImage, "LimitImage"},   {AchromLabel, "AchromLabel"}, {AchromImage, "AchromImage"},
      {LogoImage, "LogoImage"},     {ExitButton, "ExitButton"},   {RightPanel, "RightPanel"},
      {BorderImage, "BorderImage"}, {Sort0Image, "Sort0Image"},   {HSILabel, "HSILabel"},
      {Sort1Image, "Sort1Image"},   {Sort2Image, "Sort2Image"},   {Sort3Image, "Sort3Image"},
      {SVGLabel, "SVGLabel"},       {sortLabel, "sortLabel"},     {nachLabel, "nachLabel"}};
  for (auto [control, name] : names) control->setObjectName(QString::fromLatin1(name));
  DescribeSurfaces();
}

void TsvgForm::DescribeSurfaces() {
  const auto describe = [](QWidget* surface, QAccessible::Role role, QStringView name,
                           QStringView description, bool readsColours) {
    SetAccessibleRole(*surface, role);
    if (!name.isEmpty()) surface->setAccessibleName(name.toString());
    QString text = description.toString();
    if (readsColours) text += spoken::kHoldToRead;
    surface->setAccessibleDescription(text);
  };
  describe(ColorImage, QAccessible::Graphic, {}, spoken::kChartDescription, true);
  NameChart();
  describe(AchromImage, QAccessible::Graphic, spoken::kGreyLine, spoken::kGreyLineDescription,
           true);
  const std::array<TImage*, 4> strips = {Sort0Image, Sort1Image, Sort2Image, Sort3Image};
  for (std::size_t i = 0; i < strips.size(); ++i)
    describe(strips[i], QAccessible::Graphic, spoken::kStrips[i], spoken::kStripDescriptions[i],
             true);
  describe(TopPanel, QAccessible::Pane, spoken::kTopPanel, spoken::kTopPanelDescription, false);
  describe(RightPanel, QAccessible::Pane, spoken::kRightPanel, spoken::kRightPanelDescription,
           false);
  describe(StatusBar, QAccessible::StatusBar, spoken::kStatusBar, spoken::kStatusBarDescription,
           false);
}

void TsvgForm::NameChart() {
  // The checked view's caption, as a screen reader reads the button: without its '&'.
  for (const QRadioButton* button : {AllRButton, NetRButton, svgRButton}) {
    if (button->isChecked())
      ColorImage->setAccessibleName(spoken::kChart.toString() +
                                    QString(button->text()).remove(u'&'));
  }
}

void TsvgForm::CreateTopPanel() {
  TopPanel = new QWidget(this);
  SetBackground(TopPanel, Cream);

  LimitImage = MakeImage(TopPanel, layout::kLimitImage);
  LimitImage->SetPicture(LimitPicture());
  // The grey caption ends where the grey line begins.
  AchromLabel = MakeLabel(TopPanel, captions::kAchromLabel.toString(), layout::kAchromLabel,
                          Qt::AlignLeft, {0, layout::kAchromImage.left()});
  QPalette grey = AchromLabel->palette();
  grey.setColor(QPalette::WindowText, ToQColor(clGray));
  AchromLabel->setPalette(grey);
  AchromImage = MakeImage(TopPanel, layout::kAchromImage);
  LogoImage = MakeImage(TopPanel, layout::kLogoImage);
  LogoImage->SetPicture(LogoPicture());

  // Left to right: Farbkreis, Netscape, SVG, then the exit button.
  const int panelBottom = layout::kTopPanelHeight;
  AllRButton = MakeRadio(TopPanel, captions::kAllRButton.toString(), layout::kAllRButton,
                         layout::kNetRButton.left(), panelBottom);
  svgRButton = MakeRadio(TopPanel, captions::kSvgRButton.toString(), layout::kSvgRButton,
                         layout::kExitButton.left(), panelBottom);
  NetRButton = MakeRadio(TopPanel, captions::kNetRButton.toString(), layout::kNetRButton,
                         layout::kSvgRButton.left(), panelBottom);
  svgRButton->setChecked(true);

  ExitButton = new QPushButton(captions::kExitButton.toString(), TopPanel);
  ExitButton->setGeometry(layout::kExitButton);
  ExitButton->setAutoDefault(false);

  setTabOrder(ExitButton, AllRButton);
  setTabOrder(AllRButton, NetRButton);
  setTabOrder(NetRButton, svgRButton);
  ExitButton->setFocus();

  // A handler runs only when its button becomes checked.
  const auto onChecked = [this](QRadioButton* button, void (TsvgForm::*handler)()) {
    connect(button, &QRadioButton::toggled, this, [this, handler](bool checked) {
      if (!checked) return;
      RunHandler([&] { (this->*handler)(); });
      NameChart();
    });
  };
  onChecked(AllRButton, &TsvgForm::AllRButtonClick);
  onChecked(NetRButton, &TsvgForm::NetRButtonClick);
  onChecked(svgRButton, &TsvgForm::svgRButtonClick);
  connect(ExitButton, &QPushButton::clicked, this,
          [this] { RunHandler([this] { ExitButtonClick(); }); });
}

void TsvgForm::CreateRightPanel() {
  RightPanel = new QWidget(this);
  SetBackground(RightPanel, layout::clBtnFace);

  // The labels over the strips may use the panel's whole width.
  const Span panelWidth{0, layout::kRightPanelWidth};
  BorderImage = MakeImage(RightPanel, layout::kBorderImage);
  BorderImage->SetPicture(BorderPicture());
  Sort0Image = MakeImage(RightPanel, layout::kSort0Image);
  HSILabel = MakeLabel(RightPanel, captions::kHSILabel.toString(), layout::kHSILabel, Qt::AlignLeft,
                       panelWidth);
  Sort1Image = MakeImage(RightPanel, layout::kSort1Image);
  Sort2Image = MakeImage(RightPanel, layout::kSort2Image);
  Sort3Image = MakeImage(RightPanel, layout::kSort3Image);
  SVGLabel = MakeLabel(RightPanel, captions::kSVGLabel.toString(), layout::kSVGLabel,
                       Qt::AlignHCenter, panelWidth);
  sortLabel = MakeLabel(RightPanel, captions::kSortLabel.toString(), layout::kSortLabel,
                        Qt::AlignHCenter, panelWidth);
  nachLabel = MakeLabel(RightPanel, captions::kNachLabel.toString(), layout::kNachLabel,
                        Qt::AlignHCenter, panelWidth);
}

void TsvgForm::CreateStatusBar() {
  std::vector<TStatusPanel> bar;
  for (const panels::Panel& panel : panels::kLayout) {
    const Qt::Alignment alignment = panel.align == panels::Align::Right    ? Qt::AlignRight
                                    : panel.align == panels::Align::Centre ? Qt::AlignHCenter
                                                                           : Qt::AlignLeft;
    bar.push_back({panel.width, alignment, panel.lowered ? PanelBevel::Lowered : PanelBevel::None,
                   panel.kind == panels::Kind::Text ? PanelStyle::Text : PanelStyle::OwnerDraw,
                   QString::fromUtf8(panel.text.data(), qsizetype(panel.text.size())),
                   panel.label});
  }
  StatusBar = new TStatusBar(std::move(bar), this);
  announcer_ = new PoliteAnnouncer(*StatusBar);
  QPalette palette = StatusBar->palette();
  palette.setColor(QPalette::Button, ToQColor(layout::clBtnFace));
  StatusBar->setPalette(palette);
}

void TsvgForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayoutEdgePanels();
}

void TsvgForm::LayoutEdgePanels() {
  // The top bar and the status bar span the width; the right panel fills the height between.
  using namespace layout;
  const int statusTop = height() - kStatusBarHeight;
  TopPanel->setGeometry(0, 0, width(), kTopPanelHeight);
  StatusBar->setGeometry(0, statusTop, width(), kStatusBarHeight);
  RightPanel->setGeometry(width() - kRightPanelWidth, kTopPanelHeight, kRightPanelWidth,
                          statusTop - kTopPanelHeight);
}

bool TsvgForm::focusNextPrevChild(bool next) {
  // Each radio button is a tab stop of its own, in the layout's order; Qt would make the
  // group a single stop.
  const std::array<QWidget*, 4> order = {ExitButton, AllRButton, NetRButton, svgRButton};
  const auto current = std::find(order.begin(), order.end(), focusWidget());
  if (current == order.end()) return QWidget::focusNextPrevChild(next);
  const std::size_t step = next ? 1 : order.size() - 1;
  const std::size_t index =
      (static_cast<std::size_t>(current - order.begin()) + step) % order.size();
  order[index]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

void TsvgForm::WireKeys() {
  // Accelerators also work without Alt: no control here takes typed characters. A view's key
  // checks its button before the focus moves to it, so a screen reader says it is selected.
  ChooseWithKeys(*AllRButton, {QKeySequence(Qt::Key_F)});
  ChooseWithKeys(*NetRButton, {QKeySequence(Qt::Key_N)});
  ChooseWithKeys(*svgRButton, {QKeySequence(Qt::Key_S)});
  auto* exitKey = new QShortcut(QKeySequence(Qt::Key_E), this);
  connect(exitKey, &QShortcut::activated, ExitButton, [this] { ExitButton->animateClick(); });
}

void TsvgForm::FormCreate() {
  RunHandler([this] {
    ClearReadout();
    LoadColorNames();
    SortTable sortTable{};
    BuildSortStrips(sortTable);
    DrawNamedView();
    readout_.Tracking = false;
  });
}

void TsvgForm::ExitButtonClick() {
  close();
}

void TsvgForm::AllRButtonClick() {
  DrawWheelView();
}
void TsvgForm::NetRButtonClick() {
  DrawNetscapeView();
}
void TsvgForm::svgRButtonClick() {
  DrawNamedView();
}
