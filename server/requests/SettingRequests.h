#pragma once
// The personal settings kept through the database manager (country and its visibility, the home
// page's visibility, the notice channel, the head mark), the daily attendance and its reward, and
// the look-ups that list or reach other players: players of a country, newcomers below level 20, a
// home-page key and a village invitation.
#include "server/core/ServerHandlers.h"

ServerRequestRows SettingRequestRows();
