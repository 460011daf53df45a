#pragma once
#include "store/store.h"
#include "library/define.h"
