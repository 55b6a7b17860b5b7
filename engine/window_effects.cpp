#include "engine/window_effects.h"

namespace peatori {

namespace {
NoWindowEffects noWindows;
WindowEffects* connected = &noWindows;
}  // namespace

WindowEffects& Windows() { return *connected; }

void ConnectWindows(WindowEffects* effects) { connected = effects ? effects : &noWindows; }

}  // namespace peatori
