// The web view's reader of pages.
#include "platform/native/html.hpp"

#include "support/fixture.hpp"

namespace zq {
namespace {

using enum HtmlBlock::Kind;

// Feeds the parser one deliberately untidy page and compares its flat list of blocks, then checks
// how references are resolved against a page's address. Links are carried by the blocks they
// enclose.
TEST(Html, KeepsTextPicturesAndLinksAndSurvivesABrokenEnd) {
  const HtmlPage page = HtmlPage::parse(R"(<!doctype html><title>no</title><!-- <p>no -->
    <SCRIPT>if (a < b) no()</SCRIPT><h1>お知らせ</h1><p>a  &amp;
    <b>b</b> &#x661F; &c</p><ul><li>一</ul><a data-href=no href='/x?a=1&amp;b'><img src=p.png>見る</a>
    <form><button>no</button></form>end<a href=")");
  // Title, comment, script and button text leave nothing behind, an unknown entity such as &c
  // stays as written, and the tag cut off at the end costs none of the text before it.
  EXPECT_EQ(page.blocks, (std::vector<HtmlBlock>{{heading, "お知らせ"},
                                                 {paragraph, "a & b 星 &c"},
                                                 {paragraph, "・一"},
                                                 {image, "p.png", "/x?a=1&b"},
                                                 {paragraph, "見る", "/x?a=1&b"},
                                                 {paragraph, "end"}}));
  EXPECT_TRUE(page.hasForm);
}

TEST(Html, ResolvesAddressesAgainstThePage) {
  // The slash inside the base's query must not count as part of its path: c.png resolves beside b,
  // in /a/.
  for (const auto& [reference, address] : {std::pair{"c.png", "http://h:1/a/c.png"},
                                           {"/c", "http://h:1/c"},
                                           {"?r=2", "http://h:1/a/b?r=2"},
                                           {"//g/c", "http://g/c"},
                                           {"mailto:x@y", "mailto:x@y"}}) {
    EXPECT_EQ(resolveAddress("http://h:1/a/b?q=1/2", reference), address);
  }
}

}  // namespace
}  // namespace zq
