#include "engine/game_state.h"

namespace peatori {

GameState Module1{};

}  // namespace peatori
