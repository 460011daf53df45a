#pragma once
#include "run.h"
#include "app/main_view.h"
