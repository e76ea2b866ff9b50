#pragma once
// The order markets' answers: the horse, real-estate, summon and summon-hero markets' orders loaded,
// placed, bought with the seller's fee, cancelled and repriced, and their fees.
#include "server/core/ServerHandlers.h"

ServerDBRows OrderMarketDBRows();
