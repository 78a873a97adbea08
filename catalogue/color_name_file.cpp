#include "catalogue/color_name_file.h"
