#pragma once
// The bank accounts: an account opened or closed, money put in or taken out, the fee, the account
// moved to another bank, and a bank's rates.
#include "server/core/ServerHandlers.h"

ServerDBRows BankDBRows();
