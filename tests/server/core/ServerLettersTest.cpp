// The server's letters, account letters, notices and the tutorial village's candidacy.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/protocol/DbMsg5100Letters.h"
#include "common/protocol/Msg0100Notice.h"
#include "common/records/BasicRecords.h"
#include "common/systems/cltRankManager.h"
#include "tests/server/core/ServerFixture.h"

namespace {

// Drives the server's senders with one online person or none and checks, byte by byte, what leaves
// it: messages to a person, taken with TakeSent, or requests to the database, kept in dbSent. A
// letter goes one way or the other by whether its person is online, while account letters and
// tutorial applications go to the database alone. Refused input must leave both sides untouched,
// so the tests compare counts after each refusal. Letter builds input whose bytes show where they
// came from, and NoticeTexts takes a notice apart again.
class ServerLetters : public servertest::ServerTest {};

// A letter of the size: kind 12, its size, then bytes 1, 2, 3...
std::vector<UI8> Letter(size_t size) {
    // The size must be at least 4, as kind and size overwrite the first four bytes. The counting
    // bytes start again after 255, so byte 255 of a 512-byte letter is 0.
    std::vector<UI8> letter(size);
    for (size_t i = 0; i < size; ++i) letter[i] = static_cast<UI8>(i + 1);
    const SI16 kind = 12, length = static_cast<SI16>(size);
    std::memcpy(letter.data(), &kind, 2);
    std::memcpy(letter.data() + 2, &length, 2);
    return letter;
}

// The title and the text of a notice message 112.
std::pair<std::string, std::string> NoticeTexts(const std::vector<UI8>& msg) {
    // The fields follow the 5-byte header: kind at 5, title length at 9, chat flag at 13, title
    // from 14.
    SI32 kind = 0, length = 0;
    std::memcpy(&kind, msg.data() + 5, 4);
    std::memcpy(&length, msg.data() + 9, 4);
    EXPECT_EQ(kind, 9);
    EXPECT_EQ(msg[13], 1);  // shown in the chat window too
    const char* title = reinterpret_cast<const char*>(msg.data() + 14);
    // The title has no terminator and ends by its length, while the text runs to its zero byte.
    // For "ToOne" the length is 5, so the text starts at 14 + 5 = 19.
    return {std::string(title, static_cast<size_t>(length)), std::string(title + length)};
}

}  // namespace

TEST_F(ServerLetters, ALetterGoesToTheOnlinePersonOrToTheDatabaseAndALongOneNowhere) {
    servertest::OnlinePerson& online = Online(3, 500);
    const std::vector<UI8> letter = Letter(64);
    // The result is the character id of the person reached, 3, not the person id 500; 0 means that
    // nobody online got it.
    EXPECT_EQ(server->SendLetterMsg(500, letter.data(), letter.size()), 3);
    auto sent = online.TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(GetPacketType(sent[0].data()), 116);
    // 5 header bytes and the 64 of the letter.
    ASSERT_EQ(sent[0].size(), 69u);
    EXPECT_EQ(std::vector<UI8>(sent[0].begin() + 5, sent[0].end()), letter);
    EXPECT_TRUE(server->dbSent.empty());

    // offline: request 5100 on session 3, the person at 8 and the letter at 12
    EXPECT_EQ(server->SendLetterMsg(501, letter.data(), letter.size()), 0);
    ASSERT_EQ(server->dbSent.size(), 1u);
    const auto& request = server->dbSent[0];
    EXPECT_EQ(request.session, 3);
    ASSERT_EQ(request.bytes.size(), 76u);
    EXPECT_EQ(GetPacketType(request.bytes.data()), 5100);
    EXPECT_EQ(GetPacketSize(request.bytes.data()), 76);
    SI32 person = 0;
    std::memcpy(&person, request.bytes.data() + 8, 4);
    EXPECT_EQ(person, 501);
    EXPECT_EQ(std::vector<UI8>(request.bytes.begin() + 12, request.bytes.end()), letter);

    // a shorter letter travels in the same 64 bytes, its tail zero
    const std::vector<UI8> small = Letter(10);
    server->SendLetterMsg(501, small.data(), small.size());
    ASSERT_EQ(server->dbSent.size(), 2u);
    // Byte 9 of the letter holds 9 + 1 = 10 and is its last; the next one is already padding.
    EXPECT_EQ(server->dbSent[1].bytes[12 + 9], 10);
    EXPECT_EQ(server->dbSent[1].bytes[12 + 10], 0);

    // 65 bytes: nothing, and the report
    const std::vector<UI8> longer = Letter(65);
    platform::TakeRecordedErrors();
    // Person 500 is online, so the refusal is seen on the direct way, and the unchanged count of 2
    // shows that the letter did not turn to the database instead.
    EXPECT_EQ(server->SendLetterMsg(500, longer.data(), longer.size()), 0);
    EXPECT_TRUE(online.TakeSent().empty());
    EXPECT_EQ(server->dbSent.size(), 2u);
    EXPECT_TRUE(HasLine("Exceed: size:65 type:12", "Config\\MsgBoxError.log"));
}

TEST_F(ServerLetters, AnAccountLetterOfAtMost512BytesIsKeptForTheAccount) {
    std::vector<UI8> letter = Letter(512);
    EXPECT_TRUE(server->SendAccountLetter("account7", letter.data()));
    ASSERT_EQ(server->dbSent.size(), 1u);
    const auto& request = server->dbSent[0];
    EXPECT_EQ(request.session, 3);
    // 28 bytes stand before the letter, with the account name from byte 8: 28 + 512 = 540.
    ASSERT_EQ(request.bytes.size(), 540u);
    EXPECT_EQ(GetPacketType(request.bytes.data()), 5104);
    EXPECT_STREQ(reinterpret_cast<const char*>(request.bytes.data() + 8), "account7");
    EXPECT_EQ(std::vector<UI8>(request.bytes.begin() + 28, request.bytes.end()), letter);

    letter = Letter(513);
    // No size is passed, so the limit is checked against the size field inside the letter, which
    // Letter sets to 513.
    EXPECT_FALSE(server->SendAccountLetter("account7", letter.data()));
    UI8 copy[520] = {};
    EXPECT_FALSE(CopyAccountLetter(copy, letter.data()));
    // Byte 4 of the letter is 5, so a zero here shows that nothing was copied before the refusal.
    EXPECT_EQ(copy[4], 0);
    EXPECT_EQ(server->dbSent.size(), 1u);
}

TEST_F(ServerLetters, ANoticeTakesItsTitleFromWhereItGoes) {
    servertest::OnlinePerson& a = Online(3, 500, "Alpha", 4);
    servertest::OnlinePerson& b = Online(4, 501, "Beta", 6);
    struct Case {
        SI32 mapType, village, id;
        const char* title;
        bool toA, toB;
    } cases[] = {
        {-1, 0, 4, "ToOne", false, true},
        {-1, 0, 77, "ToAll", true, true},  // no character at the id
        {-1, 4, 0, "ToVillage", true, false},
        {kMapType, 0, 0, "ToMap", true, true},
        {kMapType + 1, 0, 0, nullptr, false, false},  // nobody on maps of that type
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title ? c.title : "none");
        // The result is true even when nobody is there to receive the notice, as in the last case.
        EXPECT_TRUE(server->SendNoticeMsg(c.mapType, c.village, c.id, "the text"));
        for (auto [person, expected] : {std::pair{&a, c.toA}, std::pair{&b, c.toB}}) {
            auto sent = person->TakeSent();
            ASSERT_EQ(sent.size(), expected ? 1u : 0u);
            // Without this the last case would read a message that was not sent and build a string
            // from a null title.
            if (!expected) continue;
            EXPECT_EQ(GetPacketType(sent[0].data()), GAMEMSG_RESPONSE_NAMED_LINE);
            EXPECT_EQ(NoticeTexts(sent[0]), (std::pair<std::string, std::string>{c.title, "the text"}));
        }
    }
}

TEST_F(ServerLetters, OnlyAPersonWithoutATutorialRankAppliesForIt) {
    auto* ranks = server->Install(MainManagerMember<cltRankManager>(), new cltRankManager());
    sBytePair rank;
    rank.Set(1, 4);
    sPersonIdName holder;
    holder.Set(600, "Chief");
    ranks->SetRank(&rank, &holder);
    // Person 600 holds the rank set above, so no request leaves. Neither person is online here:
    // the person id alone decides.
    server->ApplyTutorialChiefCandidate(600);
    EXPECT_TRUE(server->dbSent.empty());
    server->ApplyTutorialChiefCandidate(601);
    ASSERT_EQ(server->dbSent.size(), 1u);
    const auto& request = server->dbSent[0].bytes;
    ASSERT_EQ(request.size(), 16u);
    EXPECT_EQ(GetPacketType(request.data()), 1102);
    SI32 person = 0;
    std::memcpy(&person, request.data() + 8, 4);
    EXPECT_EQ(person, 601);
    EXPECT_EQ(request[12], 1);
    EXPECT_EQ(request[13], 1);
}
