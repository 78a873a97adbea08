#pragma once
// The view buttons' caption stands where the window was designed, on every Qt the program
// builds with: a style of its own for radio buttons, Fusion in everything else.

class QRadioButton;

// Lays `button` out as the window was designed: its caption begins a whole label spacing clear
// of the indicator, where Qt 6.4 to 6.8 put it (Qt 6.11's Fusion begins it a pixel nearer), and
// the focus frame and the part that takes a click follow the caption. The indicator, the
// button's size and everything else stay Fusion's. Call it before the button is measured.
void UseDesignedRadioLayout(QRadioButton& button);
