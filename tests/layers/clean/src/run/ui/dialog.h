#pragma once
#include "run/run.h"
#include "common/ui/panel.h"
