#pragma once
#include "server/core/ServerHandlers.h"

ServerDBRows EventStructureDBRows();
