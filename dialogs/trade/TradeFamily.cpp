#include "dialogs/trade/TradeFamily.h"

#include "dialogs/trade/making/MakingDialogs.h"

void RegisterTradeDialogClasses(cltDialogClasses& classes) {
    (void)classes;
    RegisterMakingDialogClasses(classes);
}
