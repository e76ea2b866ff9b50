#pragma once
// What the notice windows share: the player's own character and a notice shown in the notify window.
#include "NLib/NDataTypes.h"

class cltCharClient;
class cltCommonLogic;
class cltPersonInfo;

namespace notices {

// The player's own character (id 1), or null.
cltCharClient* OwnChar(cltCommonLogic* client);
cltPersonInfo* OwnPerson(cltCommonLogic* client);

// The notify window (16), built when missing, with a title and a text by number.
void ShowNotify(cltCommonLogic* client, SI32 titleText, SI32 bodyText);

}  // namespace notices
