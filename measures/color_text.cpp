#include "measures/color_text.h"
