#pragma once
#include "store.h"
#include <QString>
