#include "strips/sort_strips.h"
