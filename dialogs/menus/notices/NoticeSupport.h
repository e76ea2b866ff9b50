#pragma once
// What the notice windows share: the player's own character and a notice shown in the notify window.
#include "NLib/NDataTypes.h"

class cltCharClient;
class cltClient;
class cltPersonInfo;

namespace notices {

// The player's own character (id 1), or null.
cltCharClient* OwnChar(cltClient* client);
cltPersonInfo* OwnPerson(cltClient* client);

// The notify window (16), built when missing, with a title and a text by number.
void ShowNotify(cltClient* client, SI32 titleText, SI32 bodyText);

}  // namespace notices
