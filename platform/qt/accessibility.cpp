#include "platform/qt/accessibility.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

// Both live on the widget itself, so they go with it.
constexpr char kRoleProperty[] = "farbkreisAccessibleRole";
constexpr char kLabelProperty[] = "farbkreisLabelledBy";

QLabel* LabelOf(const QWidget& widget) {
  return widget.property(kLabelProperty).value<QPointer<QLabel>>();
}

bool HasNativeWindow(const QWidget& widget) {
  const QWindow* window = widget.windowHandle();
  return window && window->handle();
}

// Qt's own interface for a plain widget, with the role set for it and the labels set with
// SetLabelledBy. A label keeps what Qt reports of a label: its text as its name, read only.
class RelatedWidget : public QAccessibleWidget {
 public:
  RelatedWidget(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
      if (const auto* label = qobject_cast<const QLabel*>(widget())) return label->text();
      // A window is named by its title. Qt 6.9 and later read the title back from the native
      // window, so a window that has none yet would go unnamed.
      if (widget()->isWindow() && !HasNativeWindow(*widget())) return widget()->windowTitle();
    }
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (qobject_cast<const QLabel*>(widget())) state.readOnly = true;
    return state;
  }

  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto found = QAccessibleWidget::relations(match);
    const auto add = [&found](QObject* other, QAccessible::Relation relation) {
      if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(other))
        found.append({iface, relation});
    };
    // Qt's Label relation means "labelled by", Labelled "is the label for".
    if (match & QAccessible::Label) {
      if (QLabel* label = LabelOf(*widget())) add(label, QAccessible::Label);
    }
    if ((match & QAccessible::Labelled) && widget()->parentWidget()) {
      const auto siblings =
          widget()->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
      for (QWidget* sibling : siblings)
        if (LabelOf(*sibling) == widget()) add(sibling, QAccessible::Labelled);
    }
    return found;
  }
};

QAccessibleInterface* MakeInterface(const QString& /*className*/, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  const QVariant role = widget->property(kRoleProperty);
  if (!role.isValid()) return nullptr;
  return new RelatedWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
}

void InstallFactory() {
  static const bool installed = [] {
    QAccessible::installFactory(&MakeInterface);
    return true;
  }();
  (void)installed;
}

}  // namespace

void SetAccessibleRole(QWidget& widget, QAccessible::Role role) {
  InstallFactory();
  widget.setProperty(kRoleProperty, static_cast<int>(role));
}

void SetLabelledBy(QWidget& widget, QLabel& label) {
  widget.setProperty(kLabelProperty, QVariant::fromValue(QPointer<QLabel>(&label)));
  // Both keep Qt's role for them; only the relations are added.
  for (QWidget* side : {&widget, static_cast<QWidget*>(&label)}) {
    if (!side->property(kRoleProperty).isValid())
      SetAccessibleRole(
          *side, qobject_cast<QLabel*>(side) ? QAccessible::StaticText : QAccessible::Client);
  }
}
