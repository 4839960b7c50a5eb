/*
 * Reads the Windows local time and hands its fields, down to whole seconds, to a LocalTime.
 */
#include <windows.h>

#include "platform/Clock.h"

namespace steinfall {

LocalTime SystemClock::now() const {
    SYSTEMTIME local{};
    GetLocalTime(&local);
    return {local.wYear, local.wMonth, local.wDay, local.wHour, local.wMinute, local.wSecond};
}

}  // namespace steinfall
