#pragma once
// The elixir: its use (the elixir and its water for a year's ability points by level and grade) and
// the redistribution of its points.
#include "server/core/ServerHandlers.h"

ServerRequestRows ElixirRequestRows();
