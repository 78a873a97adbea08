#pragma once
// Keys that choose a radio button: the mnemonic of its caption (Alt and the underlined letter)
// and any further keys of its window. Qt's own key click gives the button the focus at once and
// checks it a tenth of a second later, so a screen reader, which reads a button's state as the
// focus arrives, calls the button just chosen "not selected". These keys press the button for
// the same tenth of a second, check it, and only then give it the focus.

#include <QKeySequence>
#include <initializer_list>

class QAbstractButton;

// Takes over the mnemonic of `button` and adds `keys`, shortcuts in the button's window that
// choose it the same way.
void ChooseWithKeys(QAbstractButton& button, std::initializer_list<QKeySequence> keys);
