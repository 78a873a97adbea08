#pragma once

class QWidget;

// A desktop session ends its programs with SIGTERM (or SIGINT from a terminal): close the
// window then, as its close button would, so that the program ends with exit code 0.
void CloseOnTerminationSignals(QWidget* window);
