// The doors for outside input: paths, table names, templates and addresses to open.
#include "core/digest.hpp"
#include "core/json.hpp"
#include "core/text.hpp"
#include "core/url.hpp"
#include "support/fixture.hpp"

namespace zq {
namespace {

using testing::ElementsAre;

TEST(Doors, PathsStayInsideTheirFolder) {
  // Two dots are refused only as a whole part of a path, so a..b is a fine folder name.
  for (const char* path : {"a.png", "image/a..b/c.png", "画像/鍵.png"}) {
    EXPECT_TRUE(isSafePath(path)) << path;
  }
  // A backslash counts as a separator too, and an empty path is refused.
  for (const char* path : {"", "/etc/passwd", "..", "../a", "a/../../b", "a\\..\\b"}) {
    EXPECT_FALSE(isSafePath(path)) << path;
  }
  // The length is given because a plain literal would end at the null character and be read as
  // "a".
  EXPECT_FALSE(isSafePath(std::string_view("a\0b", 3)));
}

TEST(Doors, TableNamesArePlainIdentifiers) {
  EXPECT_TRUE(isIdentifier("game_progress_2"));
  for (const char* name : {"", "2a", "a b", "a\";--", "表"}) {
    EXPECT_FALSE(isIdentifier(name)) << name;
  }
}

TEST(Doors, TemplatesTakeOnlyTheirOwnSlots) {
  // Widths and the doubled percent sign follow printf: 7 in %02d becomes 07 and %% becomes one
  // sign.
  EXPECT_EQ(fill("%sを%d個 %02d 100%%", "鍵", 3, 7), "鍵を3個 07 100%");
  // Unknown letters, an oversized width and a lone percent sign stay as they are. So does a slot
  // without an argument, and an argument that looks like a slot is not filled in again.
  EXPECT_EQ(fill("%n %x %999999d %s %s %", "%s"), "%n %x %999999d %s %s %");
}

TEST(Doors, OnlyKnownSchemesOpenAndTokensStayOnSecureLines) {
  EXPECT_TRUE(isOpenableAddress("HTTPS://example.com/a"));
  EXPECT_TRUE(isOpenableAddress("mailto:a@example.com"));
  // The last three are refused for a leading dash, a line break and a missing address after the
  // scheme.
  for (const char* url : {"file:///etc/passwd", "javascript:x", "-x", "http://a/\n", "http:"}) {
    EXPECT_FALSE(isOpenableAddress(url)) << url;
  }
  EXPECT_TRUE(isSecureAddress("http://127.0.0.1:3006/x"));
  EXPECT_FALSE(isSecureAddress("http://example.com"));
  // What stands before the @ is user information; the host is example.com, so the loopback
  // exception does not apply.
  EXPECT_FALSE(isSecureAddress("http://127.0.0.1:80@example.com/"));
}

TEST(Urls, EncodeAndParse) {
  // A line feed is sent as the pair %0D%0A, and a space becomes a plus sign.
  EXPECT_EQ(urlEncode("a b-\nあ"), "a+b%2D%0D%0A%E3%81%82");
  // The host "app" is not part of the path, the fragment does not reach the last value, and the
  // incomplete escape %4 is kept as text.
  const Url url = Url::parse("zq://app/vkrConnections?id=1&name=%E3%81%82+b&odd=%4#top");
  EXPECT_EQ(url.path, "/vkrConnections");
  EXPECT_EQ(url.query, (Query{{"id", "1"}, {"name", "あ b"}, {"odd", "%4"}}));
}

TEST(Texts, SplitTrimAndDecode) {
  // Empty pieces are kept, both between two separators and after the last one.
  EXPECT_THAT(split("a  b ", " "), ElementsAre("a", "", "b", ""));
  EXPECT_EQ(trim(" \t\n"), "");
  EXPECT_EQ(encodeUtf8(decodeUtf8("aéあ😀")), "aéあ😀");
  // The sequence breaks off before z. It becomes a single replacement character, and z is not
  // swallowed.
  EXPECT_EQ(decodeUtf8("\xE3\x81z"), U"\uFFFDz");
  EXPECT_EQ(cutExtension("ui/btn.png"), "ui/btn");
  EXPECT_EQ(cutExtension("BTN.PNG"), "BTN.PNG");
}

TEST(Texts, OnlyStrictUtf8IsReadAsText) {
  // A replacement character that is properly encoded in the input is valid text, so finding one in
  // a decoded result does not prove that the input was broken.
  EXPECT_EQ(readUtf8("aéあ😀\xEF\xBF\xBD"), U"aéあ😀\uFFFD");
  // Among these are a stray continuation byte, sequences cut short, overlong forms, a surrogate, a
  // value above U+10FFFF and a five-byte form.
  for (const char* broken : {"\x80", "a\xE3\x81", "\xE3\x81z", "\xC0\xAF", "\xE0\x80\xAF",
                             "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xF8\x88\x80\x80\x80", "\xFF"}) {
    EXPECT_EQ(readUtf8(broken), std::nullopt) << testing::PrintToString(broken);
  }
}

TEST(Digests, MatchKnownValues) {
  EXPECT_EQ(md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
  // Adding in pieces, an empty one among them, must give the digest of the whole.
  Md5 inPieces;
  for (const char* piece : {"a", "", "bc"}) {
    inPieces.add(piece);
  }
  EXPECT_EQ(inPieces.finish(), md5("abc"));
  EXPECT_EQ(sha1("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(encodeBase64("abcd"), "YWJjZA==");
  EXPECT_EQ(decodeBase64("YWJjZA=="), "abcd");
  EXPECT_EQ(decodeBase64("!!!!"), std::nullopt);
}

TEST(Digests, ASealedTextOpensOnlyWithItsKeyAndUnaltered) {
  const std::string sealed = seal("token", "a1b2c3");
  // Sealing the same text twice gives different results, so sealed texts cannot be compared to
  // find out whether their contents are equal.
  EXPECT_NE(sealed, seal("token", "a1b2c3"));
  EXPECT_EQ(unseal("token", sealed), "a1b2c3");
  // An empty text comes back as an empty text, distinct from the nullopt of a failure.
  EXPECT_EQ(unseal("token", seal("token", "")), "");
  std::string altered = sealed;
  // Picks a letter that surely differs from the one there; this needs a sealed text longer than 20
  // characters.
  altered[20] = altered[20] == 'A' ? 'B' : 'A';
  for (const std::string& attempt : {sealed, altered}) {
    // One thing is wrong at a time: the intact text gets another key, and the altered text gets
    // the right one.
    EXPECT_EQ(unseal(attempt == sealed ? "other" : "token", attempt), std::nullopt);
  }
  EXPECT_EQ(unseal("token", "short"), std::nullopt);
  EXPECT_EQ(slowDigest("a1b2c3", "1"), slowDigest("a1b2c3", "1"));
  EXPECT_NE(slowDigest("a1b2c3", "1"), slowDigest("a1b2c3", "2"));
}

TEST(JsonReading, IsTolerantAndNamesWhatItRefuses) {
  const auto json = *JsonReader::parse(
      R"({"data": [{"id": 7, "count": "3", "list": {}, "off": false, "name": []}]})", "items.json");
  const JsonReader item = json["data"].items().at(0);
  // Scalars are read across types, a number as text and a text as a number, and an empty object
  // passes for an empty list. A flag that is false stays distinct from one that is absent.
  EXPECT_EQ(item["id"].text(), "7");
  EXPECT_EQ(item["count"].integer(), 3);
  EXPECT_TRUE(item["list"].items().empty());
  EXPECT_EQ(item["off"].maybeFlag(), false);
  EXPECT_EQ(item["on"].maybeFlag(), std::nullopt);

  using testing::ThrowsMessage;
  // The default does not cover a value of the wrong type; the list found here is still refused.
  EXPECT_THAT([&] { item["name"].text(""); },
              ThrowsMessage<JsonError>("items.json: $.data[0].name: expected a text"));
  // Stepping through absent fields does not throw. The read at the end does, and its message gives
  // the whole path.
  EXPECT_THAT([&] { item["a"]["b"].integer(); },
              ThrowsMessage<JsonError>("items.json: $.data[0].a.b: expected a number"));
  // The brackets balance, so it is the depth of 5000 that is refused, with an empty result and not
  // an exception.
  EXPECT_FALSE(JsonReader::parse(std::string(5000, '[') + std::string(5000, ']'), "deep"));
}

TEST(Clocks, ConvertThroughTheTimeZone) {
  const ManualClock clock;
  EXPECT_EQ(clock.format(clock.now()), "2024-06-10 12:00:00");
  // A day past the end of the month carries over: May has 31 days, so May 41 is June 10.
  EXPECT_EQ(clock.fromLocal({2024, 5, 41, 12}), clock.now());
}

}  // namespace
}  // namespace zq
