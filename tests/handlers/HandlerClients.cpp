// The handler tests' clients: the action tests' recording client with the seams the handlers hand
// on to parts not built yet recorded as lines.
#include <string>

#include "common/characters/cltCharClient.h"
#include "common/records/PersonLists.h"
#include "tests/client/RecordingActionClient.h"
#include "tests/handlers/HandlerFixture.h"

namespace testsupport {

namespace {

// The overrides write a line and do not call the base, so a test can compare what was handed on,
// and in which order, as plain strings.
class HandlerClient : public RecordingActionClient {
public:
    void SendProgressReport(const char* step) override { calls.push_back(std::string("report ") + step); }
    void SetMailMark() override { calls.push_back("mail"); }
    // A reply from unique 5, Bob, saying "hi" at level 3 with no second name is kept as "whisper 1
    // 5 Bob:hi 3 -".
    void ReceiveWhisper(bool reply, SI32 unique, const char* name, const char* text, SI32 level,
                        const char* second) override {
        calls.push_back("whisper " + std::to_string(reply) + " " + std::to_string(unique) + " " + name + ":" + text +
                        " " + std::to_string(level) + " " + (second ? second : "-"));
    }
    void WhisperPartnerGone(SI32 unique) override { calls.push_back("gone " + std::to_string(unique)); }
    // Unique 55, kind 2, fixed, with the text "hi" gives "55 2!:hi". A null character is written
    // as 0.
    void SetCharBalloon(cltCharClient* who, const char* text, bool fixed, SI32 kind) override {
        balloons.push_back(std::to_string(who ? who->GetCharUnique() : 0) + " " + std::to_string(kind) +
                           (fixed ? "!" : "") + ":" + text);
    }
    // The answer is whisperWindowOpen, so a test can set it to choose which way the caller goes
    // on.
    bool AddWhisperPartnerLine(SI32 unique, const char* text) override {
        calls.push_back("partner " + std::to_string(unique) + ":" + text);
        return whisperWindowOpen;
    }
    void RefreshMapDialogs() override { calls.push_back("mapdialogs"); }
};

// The player's friend record its own, and the friend login notice recorded.
class SocialClient : public HandlerClient {
public:
    // Hands out the member itself, so handlers and test work on the same list.
    cltFriendList* GetFriendRecord() override { return &friends; }
    void ShowFriendLogin(const char* name) override { calls.push_back(std::string("login ") + name); }
    cltFriendList friends;
};

}  // namespace

ActionClientPtr MakeHandlerClient() { return ActionClientPtr(std::make_unique<HandlerClient>()); }

ActionClientPtr MakeSocialHandlerClient(cltFriendList** friends) {
    auto object = std::make_unique<SocialClient>();
    // The address is taken before the move and stays good after it, because moving the pointer
    // does not move the object. It ends with the client.
    if (friends) *friends = &object->friends;
    return ActionClientPtr(std::move(object));
}

}  // namespace testsupport
