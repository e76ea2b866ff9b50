#pragma once
// Program modes, editions and developer regions: the identity of a run, shared by every layer.
#include "NLib/NDataTypes.h"

enum : SI32 {
    PROGRAMMODE_SERVER = 1,
    PROGRAMMODE_CLIENT = 2,
    PROGRAMMODE_MAPEDIT = 3,
};

// One bit per edition.
enum : UI32 {
    ConstServiceArea_Korea = 1,
    ConstServiceArea_China = 2,
    ConstServiceArea_Japan = 4,
    ConstServiceArea_English = 8,
    ConstServiceArea_Taiwan = 16,
    ConstServiceArea_USA = 32,
    ConstServiceArea_QZTChina = 64,
    ConstServiceArea_Europe = 128,
};

// Developer region word of Config/master.dat.
enum : SI32 {
    DEVREGION_NONE = 0,
    DEVREGION_KOREA = 1,
    DEVREGION_JAPAN = 2,
    DEVREGION_GLOBAL = 3,
    DEVREGION_TAIWAN = 4,
    DEVREGION_USA = 5,
};

// The language letter of an edition that picks its data files (K, C for China and QZT-China, J, E,
// T, U, G); 0 for no single edition.
char GetServiceAreaLetter(UI32 serviceArea);

// The window class name and title of an edition, in its code page; empty for no edition. The
// client's single-instance guard is named by it, so the launcher asks the same name.
const char* GetWindowClassName(UI32 serviceArea, SI32 programMode);
