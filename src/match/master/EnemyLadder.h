#pragma once

#include "match/master/EnemyMst.h"

#include <vector>

/// Works out the rows behind `MstData::EnemyMsts`.
std::vector<EnemyMst> BuildEnemyLadder();
