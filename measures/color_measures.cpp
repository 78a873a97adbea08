#include "measures/color_measures.h"
