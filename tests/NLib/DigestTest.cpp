/*
 * Feeds fixed inputs to the MD5, URL and Base64 encoders and compares the results with known text.
 * MD5 goes through a helper that returns the digest as a string; the streaming class is checked
 * against itself, once fed whole and once in single bytes. The two URL encoders follow different
 * rules, so each has its own table: one turns a space into a plus sign and escapes a hyphen, the
 * other writes %20 and keeps the hyphen. The Base64 test also pins the return value, which is the
 * text length on success and -1 on refusal.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "NLib/NBase64.h"
#include "NLib/NMD5.h"
#include "NLib/NUrlEncode.h"

namespace {
std::string Md5(const std::string& s) {
    // Room for 32 hex digits and the terminator.
    char out[33];
    // Filling with a non-zero byte proves that the terminator at index 32 was written by the call
    // and was not there by chance.
    std::memset(out, 'x', sizeof out);
    EXPECT_EQ(MakeMD5String(s.data(), out, s.size()), out);
    EXPECT_EQ(out[32], 0);
    return out;
}
}  // namespace

TEST(MD5, MatchesTheRfc1321TestSuite) {
    const struct {
        const char* text;
        const char* digest;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : cases) EXPECT_EQ(Md5(c.text), c.digest) << '"' << c.text << '"';
}

TEST(MD5, PaddingBoundariesAndByteByByteUpdatesAgree) {
    // lengths around the 56- and 64-byte edges of the padding, fed whole and byte by byte
    for (size_t len : {55u, 56u, 57u, 63u, 64u, 65u, 119u, 120u, 1000u}) {
        std::string s(len, '\0');
        // The step of 7 repeats after 256 bytes, so neighbouring 64-byte blocks differ and a block
        // hashed twice or skipped would show. Padding adds at least 9 bytes: 55 + 9 = 64 still
        // ends in one block, while 56 needs a second.
        for (size_t i = 0; i < len; ++i) s[i] = static_cast<char>(i * 7 + 3);
        NMD5 whole, bytes;
        whole.Update(s.data(), s.size());
        for (char ch : s) bytes.Update(&ch, 1);
        UI8 a[16], b[16];
        whole.Final(a);
        bytes.Final(b);
        EXPECT_EQ(std::memcmp(a, b, 16), 0) << len;
    }
    EXPECT_EQ(Md5(std::string(1000000, 'a')), "7707d6ae4e027c70eea2a935c2296f21");
}

TEST(UrlEncode, FormEncodesEveryByteClass) {
    const struct {
        // A std::string, since one input holds a zero byte; a plain pointer would end that input
        // after "x".
        std::string in;
        const char* out;
    } cases[] = {
        {"Az09", "Az09"},
        {"a b", "a+b"},
        {"\t\n\v\f\r", "+++++"},
        {"-", "%2D"},
        {"user@mail", "user@mail"},
        {"\xB0", "%B0"},
        {"\xB0\xA1", "%B0%A1"},  // a double-byte character
        {"a&b=c/d?", "a%26b%3Dc%2Fd%3F"},
        {std::string("x\0y", 3), "x%00y"},
        {"", ""},
        {"\xFF\x80.", "%FF%80%2E"},
    };
    for (const auto& c : cases) EXPECT_EQ(UrlEncode(c.in), c.out) << c.in;
}

TEST(PercentEncode, KeepsOnlyTheUnreservedBytes) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"Az09-_.~", "Az09-_.~"},
        {"a+b/c=d&e", "a%2Bb%2Fc%3Dd%26e"},
        {"L34+Pw==", "L34%2BPw%3D%3D"},
        {"a b@", "a%20b%40"},
        {"\xB0\xA1\xFF", "%B0%A1%FF"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(PercentEncode(c.in), c.out) << c.in;
    // A null pointer counts as empty text.
    EXPECT_EQ(PercentEncode(nullptr), "");
}

TEST(Base64, EncodesTheRfc4648VectorsAndEveryByte) {
    const struct {
        std::string in;
        const char* out;
    } cases[] = {
        {"", ""},           {"f", "Zg=="},          {"fo", "Zm8="},
        {"foo", "Zm9v"},    {"foob", "Zm9vYg=="},   {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\0\xFF\xFE\x80", 4), "AP/+gA=="},
        {"/playgame/slot/index.aspx", "L3BsYXlnYW1lL3Nsb3QvaW5kZXguYXNweA=="},
    };
    for (const auto& c : cases) {
        char out[64];
        std::memset(out, 'x', sizeof out);
        EXPECT_EQ(EncodeBase64(reinterpret_cast<const UI8*>(c.in.data()), c.in.size(), out, sizeof out),
                  static_cast<SI32>(std::strlen(c.out)));
        // The 'x' fill makes this check the terminator too.
        EXPECT_STREQ(out, c.out);
    }
    // the output and its terminator must fit; nothing is written otherwise
    char out[9];
    std::memset(out, 'x', sizeof out);
    // Six bytes give 8 characters, so 9 bytes are needed and a size of 8 is refused. Five bytes
    // also give 8 characters, with padding, and fit the full 9.
    EXPECT_EQ(EncodeBase64(reinterpret_cast<const UI8*>("foobar"), 6, out, 8), -1);
    EXPECT_EQ(out[0], 'x');
    EXPECT_EQ(EncodeBase64(reinterpret_cast<const UI8*>("fooba"), 5, out, 9), 8);
    EXPECT_EQ(EncodeBase64(nullptr, 3, out, sizeof out), -1);
    EXPECT_EQ(EncodeBase64(reinterpret_cast<const UI8*>("f"), 1, nullptr, 0), -1);
}
