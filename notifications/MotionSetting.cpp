/*
 * Reads the client-area animation setting, treating a failed read as on.
 */
#include "notifications/MotionSetting.h"

bool AnimationsOn()
{
    BOOL on = TRUE;
    if (!SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &on, 0))
        return true;
    return on != FALSE;
}
