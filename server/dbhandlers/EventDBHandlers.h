#pragma once
// A person's event answers: an event's steps and gifts, the transformation items and meters, the
// event record and a friend made automatically.
#include "server/core/ServerHandlers.h"

ServerDBRows EventDBRows();
