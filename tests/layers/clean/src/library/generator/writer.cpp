#pragma once
#include "store/store.h"
#include "../define.h"
