#pragma once

namespace peatori {

// Qt's own title bar on Wayland (Qt 6.4's "bradient" decoration) offers a maximize button on
// every window, whatever its size limits, and a press leaves a fixed-size window maximized
// in a state it cannot fill. From this call on, a top-level window whose minimum size equals
// its maximum returns to its normal state as soon as it is maximized or made full screen.
// Call once the application exists.
void KeepFixedSizeWindowsNormal();

}  // namespace peatori
