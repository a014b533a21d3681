// The master-data checker, on the shipped content and on content with planted faults.
#include <sstream>

#include <nlohmann/json.hpp>

#include "devtools/master_data_checker.hpp"
#include "support/fixture.hpp"

namespace zq {
namespace {

using testing::HasSubstr;

/// The shipped content, with a JSON folder of its own to plant faults in.
class Checker : public Fixture {
protected:
  // The media folders are linked because plant() writes below json/ and nowhere else. The JSON is
  // a real copy, since writing through a link would change the shipped content for the tests that
  // follow.
  Checker() {
    const Path shipped = builtResourceFolder();
    for (const char* folder : {"audio", "image", "spine_data"}) {
      std::filesystem::create_directory_symlink(shipped / folder, dir.path() / folder);
    }
    std::filesystem::copy(shipped / "json", dir.path() / "json",
                          std::filesystem::copy_options::recursive);
  }

  /// Adds records to a file.
  void plant(const std::string& name, std::string_view records) {
    // The name is a path below json/ without its extension, such as main/rooms. The records are a
    // JSON array, appended behind the shipped entries of "data", so repeated calls for one file
    // add up and the shipped records stay in place for others to refer to.
    const std::string path = "json/" + name + ".json";
    Json file = Json::parse(readFile(dir.path() / path).value());
    for (const Json& record : Json::parse(records)) {
      file["data"].push_back(record);
    }
    dir.write(path, file.dump());
  }

  // Returns the checker's own count and keeps its report in output, where findingsOf() looks, so a
  // test calls run() before findingsOf(). A second run replaces the report of the first.
  int run() {
    std::ostringstream out;
    const int count = MasterDataChecker(dir.path(), out).run();
    output = out.str();
    return count;
  }

  /// What stands between the two banners of a file.
  std::string findingsOf(const std::string& name) const {
    // The opening banner is skipped up to and including its line break, and the text ends where
    // the closing banner starts, so a file without findings gives an empty string. If neither
    // banner is there, npos + 1 wraps round to 0 and the whole report comes back, which then shows
    // in the failure message.
    const std::string banner = "--- json/" + name + ".json のテスト";
    const size_t begin = output.find('\n', output.find(banner + "開始 ---")) + 1;
    return output.substr(begin, output.find(banner + "終了 ---") - begin);
  }

  std::string output;
};

TEST_F(Checker, TheShippedContentHasNoFinding) {
  EXPECT_EQ(run(), 0) << output;
  // With no findings the report is banners alone, two lines a file. Two episodes of 13 files each
  // and the shared characters.json make 27 files, so 54 lines.
  EXPECT_EQ(std::ranges::count(output, '\n'), 2 * (13 * 2 + 1));
  EXPECT_THAT(output, HasSubstr("--- json/after_normal_end/chapters.json のテスト終了 ---\n"
                                "--- json/characters.json のテスト開始 ---\n"));
}

TEST_F(Checker, EachPlantedFaultIsOneFindingUnderItsFileInOrder) {
  // Each text is a fragment of one finding, listed in the order in which the checker reports them
  // under that file. The length of a list is also the number of findings its records must cause,
  // so a record that breaks a further rule needs a further entry.
  const struct {
    const char* file;
    const char* records;
    std::vector<const char*> findings;
  } cases[] = {
      {"main/base_rooms",
       R"([{"roomIcon": "tab_a.png"}])",
       {"roomIdが設定設定されていません\n{\n", "スプライトシートに存在しません"}},
      {"main/blanked_questions",
       R"([{"turnNum": "9", "charaId": "誰", "skinCombinationId": "水着",
            "blankAndChoices": [{"choices": []}, {"choices": [{"text": "a", "image": "x.png"}]}]}])",
       {"数値ではありません:\nturnNum", "characters.json に存在しません\n誰\n",
        "存在しないスキン組み合わせ", "選択肢が空です", "数値ではありません:\nimage"}},
      {"main/chapters",
       R"([{"chapterId": "x", "chapterTitle": "t", "chapterLabel": "l", "parts": [
            {"partId": "a", "title": "t", "lifeToUse": 0, "type": "散歩", "shareText": "s", "appearCharactersAtClubRoom": ["誰"]},
            {"partId": "b", "title": "t", "lifeToUse": 0, "type": "尋問", "shareText": "s", "shareImage": "x.jpg"}]}])",
       {"文字列ではありません:\nthumbnail\nx\n",
        R"(散歩 は ["ストーリー","尋問","調査","裁判"] に含まれていません)",
        "nil ではありません\nシェアテキストが設定されています",
        "指定された登場キャラが存在しません\n誰\n",
        "ファイルが存在しません\nimage/share/x.jpg\nシェア画像が存在しません"}},
      {"characters",
       R"([{"charaId": "影", "name": "影", "skeleton": "gone"}])",
       {"spineファイルが存在しません"}},
      {"main/fixed_gimmicks",
       R"([{"partId": "a", "gimmicks": []}, {"partId": "b", "gimmicks": [
            {"progressId": 1, "objectId": "x", "lineId": "x", "nextRoomId": "x", "collectableItems": ["x"]}]}])",
       {"ギミックの数が少ないです\n0\n", "オブジェクトが存在しません", "存在しないセリフ",
        "存在しない部屋を移動先に", "存在しないアイテムを設定しています\nx\n"}},
      {"after_normal_end/items",
       R"([{"itemId": "i", "name": 1, "image": "../../../etc/passwd", "description": ""}])",
       {"文字列ではありません:\nname\n", "存在しないアイテム画像"}},
      {"main/lines",
       R"([{"lineId": "l", "pages": [{"bgm": "なし", "leftCharaId": "アカリ"},
            {"leftCharaId": "誰", "leftSkin": "水着", "rightCharaId": "アカリ", "rightSkin": "水着", "rightAnimation": "逆立ち", "se": "x.mp3",
             "animations": {"fgDir": "spine_data/story", "fgAnimations": []},
             "fullScreenAnimations": {"bgDir": "spine_data/story", "bgSkeleton": "snow", "bgAnimations": ["loop", "x"]}, "pci": "誰"}]}])",
       {"leftCharaに設定しているキャラ", "rightSkinに設定している",
        "アカリ にアニメーション 逆立ち がありません", "指定されたSEが存在しません",
        "first+loopアニメの設定がおかしいです",
        "fullScreenアニメで指定されたアニメが存在しません\nbg\nx\n",
        "キャラ紹介に指定されたキャラ"}},
      {"main/maps",
       R"([{"mapId": "m", "roomSet": [{"roomId": "x"}]}])",
       {"指定された部屋は存在しません"}},
      {"main/objects",
       R"([{"objectId": "o1", "roomId": "no_atlas", "image": "x"}, {"objectId": "o2", "roomId": "r", "image": "x.png", "charaIds": ["誰"]}])",
       {"オブジェクト画像が存在しません", "存在しないキャラを設定しています"}},
      {"main/rooms",
       R"([{"roomId": "no_atlas", "imageDir": "x", "name": "", "bgm": "x", "pageImage": "x"}])",
       {"ギミックオブジェクトのパスが", "背景画像が存在しません", "部屋のBGMが存在しません"}},
      {"main/next_date",
       R"([{"chapterId": "x", "suspects": ["誰"], "shownCharas": ["ゴウ"], "targetCharas": ["ゴウ"]}])",
       {"suspects に存在しないキャラ", R"(ゴウ は ["誰"] に含まれていません)"}},
      {"main/choices",
       R"([{"choiceId": "c", "question": "q", "choices": [{"text": "t", "charaIcon": "x", "reactionLineId": "l"}]}])",
       {"キャラアイコンが存在しません", "絆ポイントが設定されていません",
        "選択肢に正解がありません"}},
      {"main/question_items",
       R"([{"partId": "p", "itemIds": ["i"]}])",
       {"指定されたアイテムが存在しません\ni\n"}},
      {"main/surveys",
       R"([{"partId": "p", "progresses": [{"progressId": 1, "lastAction": "", "bgm": "x", "firstPosition": "x", "mapId": "x"}]}])",
       {"ファイルが存在しません\naudio/bgm/x\n", "firstPosition が設定されていません",
        "指定された mapId の部屋は存在しません\nx\n"}}};

  // Object o2 in the table stands in a room r, and this copy of the first shipped room under a new
  // id provides it. The copy must cause no finding itself: it is planted before the counting
  // starts and is not part of the expected total.
  Json soundRoom = Json::parse(readFile(dir.path() / "json/main/rooms.json").value())["data"][0];
  soundRoom["roomId"] = "r";
  plant("main/rooms", Json::array({soundRoom}).dump());
  size_t planted = 0;
  // Records of all cases go in before the single run, so they can refer to each other: the
  // reactionLineId l in main/choices is the line planted in main/lines. Episodes stay apart,
  // though: item i is planted in after_normal_end, and main/question_items still reports it as
  // missing.
  for (const auto& c : cases) {
    plant(c.file, c.records);
    planted += c.findings.size();
  }
  // The lists add up to 42. Because the shipped content has no finding, an extra one in any file,
  // even one outside the table, breaks the equality.
  EXPECT_EQ(run(), planted) << output;
  for (const auto& c : cases) {
    const std::string found = findingsOf(c.file);
    size_t place = 0;
    for (const char* finding : c.findings) {
      // The search goes on from the previous match, so a fragment that stands only before it
      // counts as lacking. That is what checks the order.
      place = found.find(finding, place);
      ASSERT_NE(place, found.npos) << c.file << " lacks " << finding << " in:\n" << found;
    }
  }
}

TEST_F(Checker, AMissingBrokenOrMistypedFileIsAFindingAndTheRunGoesOn) {
  std::filesystem::remove(dir.path() / "json/main/base_rooms.json");
  dir.write("json/main/blanked_questions.json", "{ not json");
  // Valid JSON this time, but "data" is a number where a list of records belongs.
  dir.write("json/main/next_date.json", R"({"data": 5})");
  plant("main/chapters",
        R"([{"chapterId": "x", "chapterTitle": "t", "chapterLabel": "l", "thumbnail": "t",
    "parts": [{"partId": "a", "title": "t", "lifeToUse": 0, "type": "裁判", "isEnd": "yes"}]}])");
  // One finding each for the removed file, the text that does not parse, the "data" that is no
  // list and the isEnd given as a string. The planted chapter has a thumbnail, unlike the one in
  // the test above, so that isEnd stays its one fault.
  EXPECT_EQ(run(), 4) << output;
  EXPECT_THAT(findingsOf("main/base_rooms"), HasSubstr("マスターデータが読み込めません"));
  EXPECT_THAT(findingsOf("main/chapters"), HasSubstr("isEnd"));
  // The closing banner of the last file shows that the run reached its end in spite of the
  // unreadable files.
  EXPECT_THAT(output,
              testing::EndsWith("--- json/after_normal_end/surveys.json のテスト終了 ---\n"));
}

}  // namespace
}  // namespace zq
