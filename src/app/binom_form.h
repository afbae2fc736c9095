// The main window, at the path that programs driving it include.
#pragma once

#include "app/window/binom_form.h"
