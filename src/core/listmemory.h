// How a process that plans keeps the memory its working lists let go.
#pragma once

namespace dxfcut {

// A plan's lists grow and are let go in turn, tens of thousands of lines each time: what they free is kept
// for the next lists instead of going back to the system, which would give it again page by page, a fault
// for every page, a moment later. Every process that plans calls it once, before its first list.
void keepFreedMemory();

} // namespace dxfcut
