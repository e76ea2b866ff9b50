#pragma once
// The messages the client exchanges with the front server. Offsets count from the start of a
// message, its 5-byte header included; texts are zero-terminated in fixed fields.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"

// Requests to the front server.
constexpr UI16 FRONTMSG_REQUEST_LOGIN = 23;
constexpr UI16 FRONTMSG_REQUEST_LOGIN_NEXT = 2;   // header only
constexpr UI16 FRONTMSG_REQUEST_WORLDLIST = 3;    // header only
constexpr UI16 FRONTMSG_REQUEST_WEBLOGIN = 7;
constexpr UI16 FRONTMSG_REQUEST_QUILLMARTJP_LOGIN = 9;
constexpr UI16 FRONTMSG_REQUEST_WORLDSTATUS = 8;  // header only: asks for fresh load figures (9002)
// Answers of the front server.
constexpr UI16 FRONTMSG_KEY = 30000;          // 7 and 9: the two coder key bytes
constexpr UI16 FRONTMSG_LOGIN_RESULT = 1000;
constexpr UI16 FRONTMSG_LOGIN_NEXT = 1001;    // header only
constexpr UI16 FRONTMSG_WORLDLIST = 1002;     // the worlds, NWorldList's list message
constexpr UI16 FRONTMSG_NOTICE = 1006;        // header only
constexpr UI16 FRONTMSG_WEBLOGIN = 1007;      // 9: account, 29: password
constexpr UI16 FRONTMSG_IGNORED = 1008;
constexpr UI16 FRONTMSG_WORLDSTATUS = 9002;   // the worlds' load figures, NWorldList's status message

constexpr UI16 FRONTMSG_KEY_SIZE = 10;
constexpr UI16 FRONTMSG_WEBLOGIN_SIZE = 49;

// Login result (1000): offsets of its fields.
enum : UI16 {
    LOGINRESULT_CODE = 5,           // u16
    LOGINRESULT_ACCOUNT_NUMBER = 7, // i32
    LOGINRESULT_ACCOUNT = 11,       // 20 bytes: the account as the front server spells it
    LOGINRESULT_WORLD_FLAG = 31,    // i16: 90 or more sets the world-list flag
    LOGINRESULT_BLOCK_KIND = 33,    // i32: 1 timed, 2 permanent
    LOGINRESULT_BLOCK_TIME = 37,    // 5 x i32
    LOGINRESULT_BLOCK_REASON = 57,  // text up to offset 88
    LOGINRESULT_SECOND_NAME = 88,   // 20 bytes
    LOGINRESULT_REFUSED = 108,      // i32: -1 marks a refused connection
    LOGINRESULT_SIZE = 112,
};

// Bodies (behind the 5-byte header).
struct sRequest_LogIn {
    char szAccount[20];
    char szPassword[20];
    char szMacAddress[20];
};
static_assert(sizeof(sRequest_LogIn) == 60 && offsetof(sRequest_LogIn, szPassword) == 20 &&
              offsetof(sRequest_LogIn, szMacAddress) == 40 && std::is_trivially_copyable_v<sRequest_LogIn>);

struct sRequest_QuillmartJP_LogIn {
    char szPublisherText1[100];
    char szPublisherText2[100];
    char szMacAddress[20];
};
static_assert(sizeof(sRequest_QuillmartJP_LogIn) == 220 && offsetof(sRequest_QuillmartJP_LogIn, szMacAddress) == 200 &&
              std::is_trivially_copyable_v<sRequest_QuillmartJP_LogIn>);

struct sRequest_WebLogIn {
    char szAccount[20];
    char szBanner[20];
    UI8 uiReserved[8];
    char szPassword[20];
};
static_assert(sizeof(sRequest_WebLogIn) == 68 && offsetof(sRequest_WebLogIn, szBanner) == 20 &&
              offsetof(sRequest_WebLogIn, szPassword) == 48 && std::is_trivially_copyable_v<sRequest_WebLogIn>);

// The game server's link to the front server: a client's logon handed on for the account check
// (2, offsets within the whole message) and the answer (1001: the sender id, the result, 1 accepted,
// and the account number). 1008 and 1009 are taken and ignored.
constexpr UI16 FRONTMSG_REQUEST_SERVERLOGIN = 2;
constexpr UI16 FRONTMSG_RESPONSE_SERVERLOGIN = 1001;
constexpr UI16 FRONTMSG_RESPONSE_SERVER1008 = 1008;
constexpr UI16 FRONTMSG_RESPONSE_SERVER1009 = 1009;
enum : UI16 {
    SERVERLOGIN_SENDER = 5,           // u16
    SERVERLOGIN_ACCOUNT_NUMBER = 7,   // u32
    SERVERLOGIN_ACCOUNT = 11,         // 20 bytes
    SERVERLOGIN_PASSWORD = 31,        // 20 bytes
    SERVERLOGIN_TEXT = 51,            // 20 bytes of the server's own
    SERVERLOGIN_ADDRESS = 71,         // the client's address, 20 bytes
    SERVERLOGIN_SIZE = 91,
    SERVERLOGIN_ANSWER_SENDER = 5,    // u16
    SERVERLOGIN_ANSWER_RESULT = 7,    // i32
    SERVERLOGIN_ANSWER_ACCOUNT = 11,  // i32
    SERVERLOGIN_ANSWER_SIZE = 15,
};
// The logons by key (8) and by the publisher's account (12), offsets within the whole message.
constexpr UI16 FRONTMSG_REQUEST_SERVERLOGINBYKEY = 8;
constexpr UI16 FRONTMSG_REQUEST_SERVERLOGINBYACCOUNT = 12;
enum : UI16 {
    LOGINBYKEY_SENDER = 5,           // u16
    LOGINBYKEY_ACCOUNT_NUMBER = 7,   // u32
    LOGINBYKEY_KEY = 11,             // 2,048 bytes
    LOGINBYKEY_TEXT = 2059,          // 20 bytes
    LOGINBYKEY_VALUE = 2079,         // u16 of the server's own
    LOGINBYKEY_SIZE = 2081,
    LOGINBYACCOUNT_SENDER = 5,       // u16
    LOGINBYACCOUNT_ACCOUNT_NUMBER = 7,
    LOGINBYACCOUNT_ACCOUNT = 11,     // 30 bytes, cut at its first '_'
    LOGINBYACCOUNT_TEXT = 41,        // 40 bytes
    LOGINBYACCOUNT_SIZE = 81,
};
