#include "dialogs/trade/TradeFamily.h"

void RegisterTradeDialogClasses(cltDialogClasses& classes) {
    (void)classes;
}
