#pragma once

namespace peatori {

// Lets screen readers see each card back of the draw dialog as a button they can press,
// which does what a click on it does. Installing more than once does nothing more.
void InstallCardBackAccessibility();

}  // namespace peatori
