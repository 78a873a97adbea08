#include "chart/palette_views.h"
