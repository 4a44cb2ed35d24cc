#include "winframe/AcquisitionFaults.h"

#include <new>

namespace {

thread_local int t_armedAt = 0;  // 0: nothing armed
thread_local int t_seen = 0;

} // namespace

bool AcquisitionRefused()
{
    if (t_armedAt == 0)
        return false;  // counts nothing, so a long-lived thread's count never overflows
    return ++t_seen == t_armedAt;
}

void RefuseAllocationIfArmed()
{
    if (AcquisitionRefused())
        throw std::bad_alloc();
}

void ArmAcquisitionFault(int n)
{
    t_armedAt = n;
    t_seen = 0;
}

int AcquisitionsSinceArmed()
{
    return t_seen;
}
