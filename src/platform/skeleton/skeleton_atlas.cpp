/*
 * Reads the atlas line by line. A region belongs to the page line last read before it, so the
 * order of lines matters, and blank lines are skipped. The first line that breaks a rule ends the
 * parse with an error.
 */
#include "platform/skeleton/skeleton_atlas.hpp"

#include <sstream>

#include <fmt/format.h>

#include "core/error.hpp"
#include "core/files.hpp"

namespace zq {
namespace {

/// The rest of the line, which may hold spaces; empty when the numbers before it were unreadable.
std::string readName(std::istream& line) {
  std::string name;
  // Stopping at a carriage return keeps it out of the name when lines end in CR LF.
  std::getline(line >> std::ws, name, '\r');
  return name;
}

// Edges may touch the page's border, but an empty area is refused.
bool liesOn(const Box& area, Size page) {
  return !area.isEmpty() && area.x >= 0 && area.y >= 0 && area.right() <= page.width &&
         area.bottom() <= page.height;
}

}  // namespace

SkeletonAtlas SkeletonAtlas::parse(const std::string& text, const std::string& source) {
  SkeletonAtlas atlas;
  Size page;
  int lineNumber = 0;
  // Captures the line number by reference, so the error names the line being read at that moment.
  const auto expect = [&](bool condition, std::string_view reason) {
    if (!condition) {
      throw Error(fmt::format("{}:{}: {}", source, lineNumber, reason));
    }
  };

  std::istringstream lines(text);
  for (std::string content; std::getline(lines, content);) {
    ++lineNumber;
    std::istringstream line(content);
    std::string kind;
    line >> kind;
    if (kind == "page") {
      line >> page.width >> page.height;
      const std::string file = readName(line);
      expect(!file.empty() && isSafePath(file), "a page needs a size and a file in this folder");
      atlas.pages.push_back(file);
    } else if (kind == "region") {
      Box area;
      line >> area.x >> area.y >> area.width >> area.height;
      const std::string name = readName(line);
      expect(!name.empty(), "a region needs a place, a size and a name");
      expect(!atlas.pages.empty(), "the region has no page");
      expect(liesOn(area, page), "the region leaves its page");
      // On a page 1024 wide, a region at x 512 with width 256 gets the shares 0.5 and 0.25.
      const Box shares{area.x / page.width, area.y / page.height, area.width / page.width,
                       area.height / page.height};
      // A repeated name replaces the earlier region.
      atlas.regions[name] = {atlas.pages.size() - 1, shares};
    } else {
      expect(kind.empty(), "neither a page nor a region");
    }
  }
  return atlas;
}

}  // namespace zq
