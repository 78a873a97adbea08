#include "catalogue/color_table.h"
