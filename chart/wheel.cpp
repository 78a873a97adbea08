#include "chart/wheel.h"
