#pragma once
// What assistive technology (a screen reader, through the accessibility bus) learns of widgets
// that Qt reports as unnamed plain fillers: the role each plays, and which label names which
// widget. Names and descriptions are Qt's own (QWidget::setAccessibleName and
// setAccessibleDescription). Nothing here changes what is shown or how it behaves.

#include <QAccessible>

class QLabel;
class QWidget;

// Both are to be called before anything announces the widget to assistive technology (its
// text, name or title): Qt keeps the first account it gives of a widget.

// The role reported for `widget`, e.g. QAccessible::Window for a top-level window, which
// AT-SPI shows as a frame.
void SetAccessibleRole(QWidget& widget, QAccessible::Role role);

// `label`, a sibling of `widget`, names it: "RGB:" names both the hex and the rgb() read-out.
// `widget` then reports being labelled by `label`, and `label` being the label for every
// widget it names. Unlike a buddy, a label may name several widgets, and nothing about its
// text or its keys changes.
void SetLabelledBy(QWidget& widget, QLabel& label);
