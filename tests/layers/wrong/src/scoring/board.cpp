#pragma once
#include "common/ui/panel.h"
