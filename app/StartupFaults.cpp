// The library that ships: no start-up step fails on purpose.
#include "app/ModuleObjects.h"

void FailStartupStepForTests(StartupStep)
{
}
