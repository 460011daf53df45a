#pragma once
#include "run/ui/dialog.h"
#include "quorvex_version.h"
#include "app/main.h"
