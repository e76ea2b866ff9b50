// One table over the game messages both programs name. Answers: every type the server's sources
// send must have a row in the client's registered handler table; every size a typed send site of
// the server can write (kept before main, common/protocol/SentBodies.h) and every body the server's
// registered handlers write, driven with plain bodies and records from a person in game, must hold
// the client row's least body; a shared answer with neither is listed with the reason. Requests:
// every type the client's sources send must have a row in the server's registered request table. A
// type without its reader passes only when it is listed below with the reason. The byte-exact layouts of the messages the two sides once read apart are
// compared field by field against hand-made fixtures (tests/common/protocol/SharedLayouts.h) on each
// side's own tests.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "client/net/ClientHandlers.h"
#include "common/protocol/Msg7000PersonalShop.h"
#include "common/protocol/SentBodies.h"
#include "programs/vardun/ClientRoot.h"
#include "server/core/ServerHandlers.h"
#include "tests/server/requests/support/RequestHarness.h"

namespace {

namespace fs = std::filesystem;
using requesttest::Bytes;

struct sListed {
    UI16 uiType;
    const char* pszWhy;
};

// Answers the server's sources name that the client has no row for.
const std::vector<sListed> kAnswersWithoutReader = {
#include "AnswersWithoutReader.inc"
};
// Shared answers whose body size neither a typed send site keeps nor the drive sees.
const std::vector<sListed> kAnswersWithoutSize = {
#include "AnswersWithoutSize.inc"
};
// Requests the client's sources name whose body size no typed send site of the client keeps.
const std::vector<sListed> kRequestsWithoutSize = {
#include "RequestsWithoutSize.inc"
};
// Requests the client's sources name that the server's table has no row for.
const std::vector<sListed> kRequestsWithoutRow = {
#include "RequestsWithoutRow.inc"
};

bool IsListed(const std::vector<sListed>& list, UI16 type) {
    for (const sListed& l : list)
        if (l.uiType == type) return true;
    return false;
}

// ---- the sources ----

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<fs::path> Sources(std::initializer_list<const char*> folders) {
    std::vector<fs::path> out;
    for (const char* f : folders)
        for (const auto& e : fs::recursive_directory_iterator(fs::path(VARDUN_SOURCE_ROOT) / f))
            if (e.is_regular_file() && (e.path().extension() == ".cpp" || e.path().extension() == ".h")) out.push_back(e.path());
    return out;
}

// Every `constexpr UI16 NAME = value;` of the tree's message folders, its value a number or another
// such name (resolved); a name given two values keeps both.
std::map<std::string, std::set<long>> MessageConstants() {
    std::map<std::string, std::vector<std::string>> raw;
    const std::regex def(R"(constexpr\s+UI16\s+((?:GAMEMSG|kMsg)\w*)\s*=\s*([A-Za-z0-9_]+)\s*;)");
    for (const fs::path& p : Sources({"common/protocol", "server", "handlers", "dialogs", "client"})) {
        const std::string text = ReadFile(p);
        for (std::sregex_iterator it(text.begin(), text.end(), def), end; it != end; ++it)
            raw[(*it)[1].str()].push_back((*it)[2].str());
    }
    std::map<std::string, std::set<long>> out;
    for (const auto& [name, values] : raw)
        for (std::string v : values) {
            for (int hops = 0; hops < 8 && !v.empty() && !std::isdigit(static_cast<unsigned char>(v[0])); ++hops) {
                const auto next = raw.find(v);
                v = next == raw.end() || next->second.empty() ? "" : next->second.front();
            }
            if (!v.empty() && std::isdigit(static_cast<unsigned char>(v[0]))) out[name].insert(std::stol(v));
        }
    return out;
}

// The message names of a prefix the folders' sources use, outside the lines that define them.
std::set<std::string> NamesUsed(std::initializer_list<const char*> folders, const char* prefix) {
    std::set<std::string> out;
    const std::regex use(std::string(R"(\b)") + prefix + R"(\w+)");
    const std::regex def(R"(constexpr\s+UI16\s+\w+\s*=)");
    for (const fs::path& p : Sources(folders)) {
        std::istringstream lines(ReadFile(p));
        for (std::string line; std::getline(lines, line);) {
            if (std::regex_search(line, def) && line.find('=') < line.find(prefix)) continue;
            for (std::sregex_iterator it(line.begin(), line.end(), use), end; it != end; ++it) out.insert(it->str());
        }
    }
    return out;
}

// ---- the rows ----

// The least body of each type in the client's table as the program fills it (the last row wins).
std::map<UI16, const sClientHandlerRow*> ClientRows() {
    RegisterClientProgram();
    std::map<UI16, const sClientHandlerRow*> out;
    for (ClientHandlerRows rows : ClientHandlerFamilies().Get())
        for (const sClientHandlerRow& row : rows)
            if (row.uiType < kClientMsgTypeCount && row.pHandler) out[row.uiType] = &row;
    return out;
}

// The answers written, by type, with the body sizes seen.
using SentSizes = std::map<UI16, std::set<UI32>>;

// The sizes every typed send site of the server can write, kept before main.
SentSizes SiteSizes(eSentKind kind = eSentKind::kAnswer) {
    SentSizes out;
    for (const sSentBody& b : SentBodies())
        if (b.eKind == kind) out[b.uiType].insert(b.uiSize);
    return out;
}

// The answer types the server's sources name, by value.
std::set<UI16> AnswerTypesNamed() {
    const auto values = MessageConstants();
    std::set<UI16> out;
    for (const std::string& name : NamesUsed({"server"}, "GAMEMSG_RESPONSE_")) {
        const auto v = values.find(name);
        if (v != values.end())
            for (long type : v->second) out.insert(static_cast<UI16>(type));
    }
    return out;
}

// What fails the table too: a shared answer (named by the server, with a client row) whose size
// neither a site nor the drive gives and that is not listed, or a listed one that has a size now.
std::vector<std::string> Unsized(const std::map<UI16, const sClientHandlerRow*>& client, const std::set<UI16>& named,
                                 const SentSizes& sites, const SentSizes& driven) {
    std::vector<std::string> out;
    for (UI16 type : named) {
        const auto row = client.find(type);
        if (row == client.end()) continue;
        const bool known = sites.count(type) || driven.count(type);
        if (!known && !IsListed(kAnswersWithoutSize, type)) out.push_back(std::to_string(type) + " " + row->second->pszName + " has no size");
        if (known && IsListed(kAnswersWithoutSize, type)) out.push_back(std::to_string(type) + " is listed but has a size now");
    }
    return out;
}

// What fails the table: a sent type without a client row (unless listed), a body below its row's
// least.
std::vector<std::string> Mismatches(const std::map<UI16, const sClientHandlerRow*>& client, const SentSizes& sent) {
    std::vector<std::string> out;
    for (const auto& [type, sizes] : sent) {
        const auto row = client.find(type);
        if (row == client.end()) {
            if (!IsListed(kAnswersWithoutReader, type))
                out.push_back("answer " + std::to_string(type) + " has no client row");
            continue;
        }
        for (UI32 size : sizes)
            if (size < row->second->uiMinBody)
                out.push_back("answer " + std::to_string(type) + " (" + row->second->pszName + ") body " + std::to_string(size) +
                              " below the client's " + std::to_string(row->second->uiMinBody));
    }
    return out;
}

// The server's request rows by type, as the harness registers the program's (the last row wins).
std::map<UI16, const sServerRequestRow*> ServerRows(const sServerHandlerFamilies& families) {
    std::map<UI16, const sServerRequestRow*> out;
    for (ServerRequestRows rows : families.request.Get())
        for (const sServerRequestRow& row : rows)
            if (row.uiType < kServerRequestTypeCount && row.pHandler) out[row.uiType] = &row;
    return out;
}

// What fails the request table: a request the client writes without a server row (unless listed),
// a body below the server row's least.
std::vector<std::string> RequestMismatches(const std::map<UI16, const sServerRequestRow*>& server, const SentSizes& sent) {
    std::vector<std::string> out;
    for (const auto& [type, sizes] : sent) {
        const auto row = server.find(type);
        if (row == server.end()) {
            if (!IsListed(kRequestsWithoutRow, type)) out.push_back("request " + std::to_string(type) + " has no server row");
            continue;
        }
        for (UI32 size : sizes)
            if (size < row->second->uiMinBody)
                out.push_back("request " + std::to_string(type) + " (" + row->second->pszName + ") body " + std::to_string(size) +
                              " below the server's " + std::to_string(row->second->uiMinBody));
    }
    return out;
}

// The server as the program registers it, with a person in game and one beside it; each of its
// request and database rows is driven with plain bodies and records, and what reaches the persons
// is kept by type and size.
class SharedMessages : public requesttest::RequestTest {
protected:
    static constexpr SI32 kId = 3, kPerson = 500, kOtherId = 4, kOtherPerson = 600;

    void SetUp() override {
        RequestTest::SetUp();
        Persons();
    }
    void Persons() {
        for (auto [id, person, name] : {std::tuple{kId, kPerson, "Sender"}, std::tuple{kOtherId, kOtherPerson, "Other"}}) {
            servertest::OnlinePerson& p = Sender(id, person, name, {{20, 5000, 5}, {21, 5010, 1}});
            cltPersonInfo& info = *p.character.GetPersonInfo();
            info.clIP.clCommon.siLevel = 60;
            info.clIP.clCommon.siLife = 100;
            info.clIP.siMoney = 100000000;
            p.character.EnterCell();
        }
    }
    void Keep() {
        for (auto& p : people)
            for (const Bytes& m : p->TakeSent()) sent[GetPacketType(m.data())].insert(static_cast<UI32>(m.size() - kPacketHeaderSize));
        Server().dbSent.clear();
        Server().agentSent.clear();
        Server().frontSent.clear();
        Server().tradeSent.clear();
    }
    // Plain bodies: zeros; the values 1 (a valid first index, a result of success) in each word;
    // the other person's char unique first, then ones; slot 20 first, then ones; the other person's
    // id; the other person's name.
    static std::vector<Bytes> Bodies(size_t size) {
        Bytes zeros(size, 0), ones(size, 0);
        for (size_t at = 0; at + 2 <= size; at += 2) ones[at] = 1;
        Bytes other = ones, slot = ones, person = zeros, name = zeros;
        other[0] = static_cast<UI8>(kOtherId);
        slot[0] = 20;
        const SI32 otherPerson = kOtherPerson;
        std::memcpy(person.data(), &otherPerson, std::min(size, sizeof otherPerson));
        std::memcpy(name.data(), "Other", std::min<size_t>(size, 5));
        return {zeros, ones, other, slot, person, name};
    }
    // Records with the person's character id in the head and, in turn, a result of 1 with the
    // person id after it, the person id with a result after it, and the character id with the
    // person id after it.
    static std::vector<Bytes> Records(UI16 type, size_t size) {
        std::vector<Bytes> out;
        for (const auto& words : {std::vector<SI32>{1, kPerson, kPerson}, {kPerson, 1, 1}, {1, kId, kPerson}}) {
            Bytes r(size, 0);
            SetPacketSize(r.data(), static_cast<UI16>(size));
            SetPacketType(r.data(), type);
            const UI16 charId = kId;
            std::memcpy(r.data() + 6, &charId, 2);
            for (size_t i = 0; i < words.size() && 8 + 4 * (i + 1) <= size; ++i) std::memcpy(r.data() + 8 + 4 * i, &words[i], 4);
            out.push_back(r);
        }
        return out;
    }
    void Drive() {
        std::vector<sServerRequestRow> requests;
        for (ServerRequestRows rows : families.request.Get()) requests.insert(requests.end(), rows.begin(), rows.end());
        std::vector<sServerDBRow> records;
        for (ServerDBRows rows : families.db.Get()) records.insert(records.end(), rows.begin(), rows.end());
        for (const sServerRequestRow& row : requests) {
            for (const Bytes& body : Bodies(std::max<size_t>(row.uiMinBody, 16))) {
                if (!cm->IsValidCharId(kId)) break;
                Advance(5000);
                Send(kId, row.uiType, body);
                Keep();
            }
        }
        for (const sServerDBRow& row : records) {
            const size_t size = std::max<size_t>(row.uiMinBody, 24);
            if (size > 0xFFFF) continue;
            for (const Bytes& record : Records(row.uiType, size)) {
                Advance(5000);
                server->DBMsgOperation(record.data(), record.size());
                Keep();
            }
        }
    }
    SentSizes sent;
};

}  // namespace

TEST_F(SharedMessages, EveryAnswerTheServersSourcesSendHasAClientRow) {
    const auto client = ClientRows();
    const auto values = MessageConstants();
    std::vector<std::string> missing;
    std::set<long> named;
    for (const std::string& name : NamesUsed({"server"}, "GAMEMSG_RESPONSE_")) {
        const auto v = values.find(name);
        if (v == values.end()) {
            missing.push_back(name + " has no value");
            continue;
        }
        for (long type : v->second) {
            named.insert(type);
            if (!client.count(static_cast<UI16>(type)) &&
                !IsListed(kAnswersWithoutReader, static_cast<UI16>(type)))
                missing.push_back(name + " " + std::to_string(type) + " has no client row");
        }
    }
    EXPECT_EQ(missing, std::vector<std::string>{});
    size_t shared = 0;
    for (long type : named) shared += client.count(static_cast<UI16>(type));
    RecordProperty("answer types named", static_cast<int>(named.size()));
    RecordProperty("answer types shared", static_cast<int>(shared));
    // the list holds only what still needs it
    for (const sListed& l : kAnswersWithoutReader) EXPECT_FALSE(client.count(l.uiType)) << l.uiType << " has a client row now";
}

TEST_F(SharedMessages, EveryRequestTheClientsSourcesSendHasAServerRow) {
    const auto values = MessageConstants();
    std::vector<std::string> missing;
    std::set<long> named;
    for (const std::string& name : NamesUsed({"client", "dialogs", "handlers"}, "GAMEMSG_REQUEST_")) {
        const auto v = values.find(name);
        if (v == values.end()) {
            missing.push_back(name + " has no value");
            continue;
        }
        for (long type : v->second) {
            named.insert(type);
            const bool row = type < kServerRequestTypeCount && server->Tables().Request(static_cast<UI16>(type)).pHandler &&
                             server->Tables().Request(static_cast<UI16>(type)).pHandler != kDefaultRequestRow.pHandler;
            if (!row && !IsListed(kRequestsWithoutRow, static_cast<UI16>(type)))
                missing.push_back(name + " " + std::to_string(type) + " has no server row");
        }
    }
    EXPECT_EQ(missing, std::vector<std::string>{});
    RecordProperty("request types named", static_cast<int>(named.size()));
    for (const sListed& l : kRequestsWithoutRow) {
        const bool row = server->Tables().Request(l.uiType).pHandler && server->Tables().Request(l.uiType).pHandler != kDefaultRequestRow.pHandler;
        EXPECT_FALSE(row) << l.uiType << " has a server row now";
    }
}

TEST_F(SharedMessages, EveryRequestTheClientsTypedSendSitesWriteHoldsTheServerRowsLeastBody) {
    const auto rows = ServerRows(families);
    const SentSizes sites = SiteSizes(eSentKind::kRequest);
    EXPECT_EQ(RequestMismatches(rows, sites), std::vector<std::string>{});
    // every request the client names that has a server row: its size kept, or listed with the reason
    const auto values = MessageConstants();
    std::vector<std::string> unsized;
    size_t sized = 0;
    std::set<UI16> named;
    for (const std::string& name : NamesUsed({"client", "dialogs", "handlers"}, "GAMEMSG_REQUEST_")) {
        const auto v = values.find(name);
        if (v != values.end())
            for (long type : v->second) named.insert(static_cast<UI16>(type));
    }
    for (UI16 type : named) {
        if (!rows.count(type)) continue;
        const bool known = sites.count(type) > 0;
        sized += known;
        if (!known && !IsListed(kRequestsWithoutSize, type)) unsized.push_back(std::to_string(type) + " " + rows.at(type)->pszName + " has no size");
        if (known && IsListed(kRequestsWithoutSize, type)) unsized.push_back(std::to_string(type) + " is listed but has a size now");
    }
    EXPECT_EQ(unsized, std::vector<std::string>{});
    RecordProperty("request types sized", static_cast<int>(sized));
    RecordProperty("request types kept by sites", static_cast<int>(sites.size()));
}

TEST_F(SharedMessages, EveryBodyTheServersHandlersWriteHoldsTheClientRowsLeastBody) {
    Drive();
    const auto client = ClientRows();
    EXPECT_EQ(Mismatches(client, sent), std::vector<std::string>{});
    size_t checked = 0;
    for (const auto& [type, sizes] : sent) checked += client.count(type);
    RecordProperty("answer types written", static_cast<int>(sent.size()));
    RecordProperty("answer types size-checked", static_cast<int>(checked));
    EXPECT_GT(checked, 50u);
}

TEST_F(SharedMessages, EveryBodyTheServersTypedSendSitesWriteHoldsTheClientRowsLeastBody) {
    const auto client = ClientRows();
    const SentSizes sites = SiteSizes();
    EXPECT_EQ(Mismatches(client, sites), std::vector<std::string>{});
    // every shared answer has its size from a site or the drive, or is listed with the reason
    Drive();
    EXPECT_EQ(Unsized(client, AnswerTypesNamed(), sites, sent), std::vector<std::string>{});
    size_t sized = 0;
    for (UI16 type : AnswerTypesNamed()) sized += client.count(type) && (sites.count(type) || sent.count(type));
    RecordProperty("answer types sized", static_cast<int>(sized));
    RecordProperty("answer types kept by sites", static_cast<int>(sites.size()));
}

namespace {

// A site that never runs, with a size no server site writes: its pair must still be kept.
struct sNeverSent {
    UI8 b[kShopBannerBodySize + 3];
};
[[maybe_unused]] cltMsg NeverSentBanner() { return SentMsg<GAMEMSG_RESPONSE_PERSONALSHOPBANNER>(sNeverSent{}); }

}  // namespace

TEST(SharedMessageTable, APlantedShortBodyAnUnlistedTypeAndAnUnsizedAnswerFailTheTable) {
    const auto client = ClientRows();
    const auto banner = client.find(7001);
    ASSERT_NE(banner, client.end());
    SentSizes planted;
    planted[7001] = {banner->second->uiMinBody, static_cast<UI32>(banner->second->uiMinBody - 1)};
    UI16 unread = 1;  // a type without a row, not listed
    while (client.count(unread) || IsListed(kAnswersWithoutReader, unread)) ++unread;
    planted[unread] = {0};
    const auto found = Mismatches(client, planted);
    const std::string shortBody = "answer 7001 (GAMEMSG_RESPONSE_PERSONALSHOPBANNER) body " +
                                  std::to_string(banner->second->uiMinBody - 1) + " below the client's " +
                                  std::to_string(banner->second->uiMinBody);
    EXPECT_THAT(found, ::testing::UnorderedElementsAre(shortBody, "answer " + std::to_string(unread) + " has no client row"));

    // a typed site keeps its pair before it runs: this one never does
    EXPECT_TRUE(SiteSizes().at(GAMEMSG_RESPONSE_PERSONALSHOPBANNER).count(sizeof(sNeverSent)));
    EXPECT_EQ(Mismatches(client, SiteSizes()), std::vector<std::string>{});
    SentSizes sites = SiteSizes();
    sites[7001].insert(banner->second->uiMinBody - 1);
    EXPECT_THAT(Mismatches(client, sites), ::testing::ElementsAre(shortBody));

    // a shared answer without a size and not listed, and a listed one with a size
    const UI16 listed = kAnswersWithoutSize.front().uiType;
    const SentSizes none;
    SentSizes listedSized;
    listedSized[listed] = {64};
    EXPECT_THAT(Unsized(client, {7001, listed}, none, listedSized),
                ::testing::UnorderedElementsAre("7001 GAMEMSG_RESPONSE_PERSONALSHOPBANNER has no size",
                                       std::to_string(listed) + " is listed but has a size now"));

    // the requests: a body below the server row's least, a type without a row
    const sServerRequestRow chat{8095, "DoMsg_GAMEMSG_REQUEST_SETCHATOPTIONS", nullptr, 6};
    const std::map<UI16, const sServerRequestRow*> rows = {{8095, &chat}};
    SentSizes requests;
    requests[8095] = {6, 5};
    UI16 unrowed = 2;
    while (IsListed(kRequestsWithoutRow, unrowed) || unrowed == 8095) ++unrowed;
    requests[unrowed] = {4};
    EXPECT_THAT(RequestMismatches(rows, requests),
                ::testing::UnorderedElementsAre("request 8095 (DoMsg_GAMEMSG_REQUEST_SETCHATOPTIONS) body 5 below the server's 6",
                                                "request " + std::to_string(unrowed) + " has no server row"));
}

