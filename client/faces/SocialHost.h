#pragma once
// What the social dialogs (the chat, the friends, the guild, the masters, the party and the people)
// ask of the client besides the common face. Without a client the null face answers: nothing
// known or sent.
#include "NLib/NDataTypes.h"

class CGlobalImage;
class cltFriendList;
class cltPrivateChatManager;
class cltVillageMark;

class cltSocialHost {
public:
    virtual ~cltSocialHost() = default;

    virtual SI32 GetPupilLevelLimit() const = 0;
    virtual cltVillageMark* GetVillageMark() const = 0;
    virtual CGlobalImage* GetGlobalImage() const = 0;
    virtual cltPrivateChatManager* GetPrivateChats() const = 0;
    virtual cltFriendList* GetFriendRecord() = 0;
    // The chat line, the whispers by person and by char unique, and the emoticon's throttled send:
    // 0 (false) and nothing sent without a client.
    virtual SI32 SendChat(SI32 mode, const char* text, SI32 extra = 0) = 0;
    virtual bool SendWhisperRequest(SI32 personId, const char* text) = 0;
    virtual bool SendWhisperToID(SI32 charUnique, const char* text) = 0;
    virtual void SendThrottled7618(SI16 value) = 0;

    static cltSocialHost& Null();
};

cltSocialHost& SocialHost();
