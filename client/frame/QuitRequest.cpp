/*
 * Defines the one process-wide quit time; it starts at 0, no request.
 */
#include "client/frame/QuitRequest.h"

std::atomic<UI32> QuitRequestTime{0};
