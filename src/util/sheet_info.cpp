/*
 * Turns an atlas descriptor into a map from frame names to cuts. The constructor checks the
 * sheet's size and every frame number before it uses them, and `load` answers a `JsonError` with
 * an empty descriptor, so that its callers meet only frames that are not found.
 */
#include "util/sheet_info.hpp"

#include "core/lists.hpp"
#include "core/log.hpp"
#include "util/patcher/file_loader.hpp"

namespace zq {
namespace {

SheetInfo::Cut readCut(const JsonReader& json) {
  const Box area{json["x"].number(), json["y"].number(), json["width"].number(),
                 json["height"].number()};
  // The source fields may be left out: an area of 64 by 32 then gets the offset 0, 0 and a source
  // size of 64 by 32.
  return {area,
          {json["sourceX"].number(0), json["sourceY"].number(0)},
          {json["sourceWidth"].number(area.width), json["sourceHeight"].number(area.height)}};
}

}  // namespace

SheetInfo::SheetInfo(const JsonReader& json) {
  const JsonReader sheet = json["sheet"];
  contentSize_ = {sheet["sheetContentWidth"].number(), sheet["sheetContentHeight"].number()};
  if (contentSize_.width <= 0 || contentSize_.height <= 0) {
    sheet.refuse("the sheet has no size");
  }
  const auto cuts = sheet["frames"].list(readCut);
  for (const auto& [name, number] : json["frameIndex"].members()) {
    // Frame numbers count from 1: with three cuts, 1 to 3 are accepted and 3 takes `cuts[2]`.
    // Several names may share one cut.
    if (number.integer() < 1 || number.integer() > sizeOf(cuts)) {
      number.refuse("there is no such frame");
    }
    frames_[name] = cuts[number.integer() - 1];
  }
}

SheetInfo SheetInfo::load(FileLoader& files, std::string_view atlasPath) {
  try {
    const JsonReader json = files.loadJson(cutExtension(atlasPath) + ".module");
    // An absent descriptor is no error here: it gives the empty one without passing through the
    // warning below.
    return json.exists() ? SheetInfo(json) : SheetInfo();
  } catch (const JsonError& error) {
    log::warn(error.what());
    return {};
  }
}

const SheetInfo::Cut* SheetInfo::findFrame(const std::string& name) const {
  const auto found = frames_.find(name);
  return found == frames_.end() ? nullptr : &found->second;
}

}  // namespace zq
