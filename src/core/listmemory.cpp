// How a process that plans keeps the memory its working lists let go.
#include "listmemory.h"

#include <cstdlib> // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace dxfcut {

void keepFreedMemory()
{
#if defined(__GLIBC__)
    // Blocks up to 64 MiB come from the heap, not a mapping of their own, and the heap's free top is
    // handed back only past 256 MiB.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
#endif
}

} // namespace dxfcut
