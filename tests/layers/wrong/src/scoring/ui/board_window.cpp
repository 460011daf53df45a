#pragma once
#include "scoring/board.h"
#include "library/ui/dialog.h"
