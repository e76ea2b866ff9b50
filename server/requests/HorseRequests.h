#pragma once
#include "server/core/ServerHandlers.h"

ServerRequestRows HorseRequestRows();
