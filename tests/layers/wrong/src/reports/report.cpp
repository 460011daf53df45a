#pragma once
#include "review/race.h"
