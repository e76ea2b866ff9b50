#pragma once
// What the notice windows share: the player's own character, a request sent with its body, and a
// notice shown in the notify window.
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"

class cltCharClient;
class cltClient;
class cltPersonInfo;

namespace notices {

// The player's own character (id 1), or null.
cltCharClient* OwnChar(cltClient* client);
cltPersonInfo* OwnPerson(cltClient* client);

void SendMessage(cltClient* client, cltMsg& msg);
void SendHeader(cltClient* client, UI16 type);
template <class T>
void SendBody(cltClient* client, UI16 type, const T& body) {
    static_assert(std::is_trivially_copyable_v<T>);
    cltMsg msg(type, sizeof body, &body);
    SendMessage(client, msg);
}

// The notify window (16), built when missing, with a title and a text by number.
void ShowNotify(cltClient* client, SI32 titleText, SI32 bodyText);

}  // namespace notices
