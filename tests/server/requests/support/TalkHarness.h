#pragma once
// The person, chat and action requests' fixture: persons with a level, life, game-master level and
// mode, and the answers of one type a person received.
#include <cstring>
#include <string>
#include <vector>

#include "common/characters/cltCharServer.h"
#include "tests/server/requests/support/RequestHarness.h"

namespace requesttest {

class TalkTest : public RequestTest {
protected:
    // A live person of a level; a game master in game-master mode from the level given.
    servertest::OnlinePerson& Person(SI32 id, const char* name, SI32 level = 30, SI16 gmLevel = 0, bool gmMode = false) {
        servertest::OnlinePerson& p = Sender(id, 1000 + id, name);
        cltPersonInfo& info = *p.character.GetPersonInfo();
        info.clIP.clCommon.siLevel = level;
        info.clIP.clCommon.siLife = 100;
        reinterpret_cast<UI8*>(&info)[192] = gmMode ? 1 : 0;
        p.character.SetGMLevel(gmLevel);
        return p;
    }
    // The messages of one type the person received since the last call (the others are dropped).
    static std::vector<Bytes> Received(servertest::OnlinePerson& p, UI16 type) {
        std::vector<Bytes> out;
        for (Bytes& m : p.TakeSent())
            if (GetPacketType(m.data()) == type) out.push_back(std::move(m));
        return out;
    }
    // A text of a message at a body offset.
    static std::string TextAt(const Bytes& m, size_t at) {
        return std::string(reinterpret_cast<const char*>(m.data() + kPacketHeaderSize + at));
    }
    template <class T>
    static T BodyAt(const Bytes& m, size_t at) {
        return At<T>(m, kPacketHeaderSize + at);
    }
};

}  // namespace requesttest
