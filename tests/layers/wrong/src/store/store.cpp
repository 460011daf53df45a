#pragma once
#include "store.h"
#include "../run/run.h"
