// Kept letters handed to the client of the character that asked: a person's 64-byte letter as
// message 116, an account's 512 bytes as 176; the answers of the stores ask for nothing.
#include <gtest/gtest.h>

#include "common/protocol/DbMsg5100Letters.h"
#include "tests/server/dbhandlers/DBHandlerFixture.h"

namespace {

using dbtest::BodyOf;
using dbtest::Bytes;
using dbtest::Record;

// Builds the two letter answers with a counting byte pattern as the letter, so that a shifted or
// cut copy shows up when the body sent to the client is compared.
class LetterDB : public dbtest::DBHandlerTest {
protected:
    // The cast wraps at 256: starting from 7, index 249 holds 0 and the count goes on from there.
    static Bytes Pattern(size_t size, UI8 first) {
        Bytes b(size);
        for (size_t i = 0; i < size; ++i) b[i] = static_cast<UI8>(first + i);
        return b;
    }
    // The letter fills the record to its end: 16 + 64 = 80.
    Record Letter(UI16 charId, SI32 personId, SI32 result = 1) {
        Record r(5103, 80, charId);
        r.Put<SI32>(8, result).Put<SI32>(12, personId);
        const Bytes letter = Pattern(64, 1);
        std::copy(letter.begin(), letter.end(), r.bytes.begin() + 16);
        return r;
    }
    // The account name starts at 12 and the letter at 32, with 32 + 512 = 544.
    Record AccountLetter(UI16 charId, const char* account, SI32 result = 1) {
        Record r(5107, 544, charId);
        r.Put<SI32>(8, result).Text(12, account);
        const Bytes letter = Pattern(512, 7);
        std::copy(letter.begin(), letter.end(), r.bytes.begin() + 32);
        return r;
    }
};

}  // namespace

TEST_F(LetterDB, ALetterGoesOnlyToAValidCharacterWithASession) {
    servertest::OnlinePerson& reader = Online(3, 500);
    servertest::OnlinePerson& sessionless = Online(4, 501);
    // The character stays in its slot, so this case differs from the one where the id has no
    // character.
    sessionless.character.SetSession(nullptr);

    Db(Letter(3, 500));
    auto sent = reader.TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(GetPacketType(sent[0].data()), 116);
    // The 5-byte header and the 64 bytes of the letter.
    ASSERT_EQ(sent[0].size(), 69u);
    EXPECT_EQ(BodyOf(sent[0]), Pattern(64, 1));

    Db(Letter(4, 501));     // no session
    // Person 500 is online at id 3, yet the record names id 9: the character id decides, and the
    // person is not searched for elsewhere.
    Db(Letter(9, 500));     // no character at the id
    Db(Letter(3, 500, 0));  // refused
    EXPECT_TRUE(reader.TakeSent().empty());
    EXPECT_TRUE(server->dbSent.empty());
}

TEST_F(LetterDB, AnAccountLetterGoesWholeToACharacterOfThatAccount) {
    servertest::OnlinePerson& reader = Online(3, 500);
    // The handler's answer depends on this name matching the record's, so the test sets it by
    // hand.
    std::strcpy(reader.character.GetPersonInfo()->clBI.szAccountID, "account7");
    Db(AccountLetter(3, "account7"));
    auto sent = reader.TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(GetPacketType(sent[0].data()), 176);
    // 5 + 512 bytes: the letter goes out uncut.
    ASSERT_EQ(sent[0].size(), 517u);
    EXPECT_EQ(BodyOf(sent[0]), Pattern(512, 7));

    Db(AccountLetter(3, "account8"));  // the slot holds another account now
    Db(AccountLetter(3, "account7", 0));
    EXPECT_TRUE(reader.TakeSent().empty());
}

TEST_F(LetterDB, TheStoresAnswersDoNothing) {
    servertest::OnlinePerson& reader = Online(3, 500);
    // Taken before the records are sent, so that an unwanted log line would show as a difference.
    const auto linesBefore = LogLines().size();
    for (UI16 type : {5101, 5105}) Db(Record(type, 12, 3).Put<SI32>(8, 1));
    EXPECT_TRUE(reader.TakeSent().empty());
    EXPECT_TRUE(server->dbSent.empty());
    EXPECT_EQ(LogLines().size(), linesBefore);
}
