// The tests' way to make a pop-up's resources fail one at a time. Every place where showing a
// pop-up acquires something (a window, a bitmap, an icon, a font, a brush, a region, a DC, memory)
// asks AcquisitionRefused() first and, when it answers true, behaves as if the system had refused.
// Only code linked into a program can arm it: the library exports nothing of it, so a host cannot.
// Counted per thread, so that other threads' work does not move the point.
#pragma once

// True when this acquisition is the armed one. Cheap when nothing is armed.
bool AcquisitionRefused();
// Throws std::bad_alloc when this acquisition is the armed one: an allocation that fails.
void RefuseAllocationIfArmed();

// Arms the n-th acquisition from now on this thread (1: the next); 0 disarms.
void ArmAcquisitionFault(int n);
// How many acquisitions this thread asked about since it was last armed (none while disarmed).
int AcquisitionsSinceArmed();
