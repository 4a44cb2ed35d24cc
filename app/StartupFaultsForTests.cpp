// The tests' build of the library only: the start-up step named by the environment variable
// XJN_TEST_FAIL_STARTUP_STEP (its number) runs out of memory.
#include "app/ModuleObjects.h"

#include <windows.h>

#include <cstdlib>
#include <new>

void FailStartupStepForTests(StartupStep step)
{
    char chosen[16] = {};
    if (GetEnvironmentVariableA("XJN_TEST_FAIL_STARTUP_STEP", chosen, sizeof chosen) &&
        std::atoi(chosen) == static_cast<int>(step))
        throw std::bad_alloc();
}
