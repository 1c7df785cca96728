// All of GameTools that needs no engine.
#pragma once

#include "core/model/Formulas.h"
#include "core/model/GameTables.h"
#include "core/model/Random.h"
#include "core/model/ServerData.h"
#include "core/model/Strings.h"
#include "core/model/TextLayout.h"
