// Installing, cleaning and refusing patches.
#include <zip.h>

#include "core/digest.hpp"
#include "support/online_fixture.hpp"
#include "util/patcher/downloader.hpp"

namespace zq {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Installs patches from a test server into a documents folder and checks what is fetched, kept and
// removed. A request pairs a tag, which names the list file kept on the disk, with the name of the
// patch on the server: spine goes with init_spine. A downloader gets each patch's file list,
// announces how many files it wants, fetches them and has the store install them. The callbacks
// leave the outcome in result, wanted and failures, which the tests read once the run has settled.
struct Patcher : OnlineFixture {
  /// One run's download of two patches: "ok" or the reason of the failure.
  std::string update() {
    // A new store and downloader in each run know only what the disk and the database hold, as
    // after a start of the game.
    PatchStore store(documents, db);
    ScriptDownloader downloader = downloaderOf(store);
    return download(downloader, {{"init", "init"}, {"spine", "init_spine"}});
  }

  ScriptDownloader downloaderOf(PatchStore& store, bool isLogEnabled = false) {
    return {scheduler,
            http,
            store,
            {.urlBase = settings.resUrlBase,
             .temporary = dir.path() / "temporary",
             .isLogEnabled = isLogEnabled}};
  }

  /// "ok", the reason of the failure, or "pending" while a file is held.
  std::string download(ScriptDownloader& downloader, const std::vector<PatchRequest>& requests) {
    // Set before the call, so that a run whose callbacks have not come yet reads as pending and
    // not as the run before.
    result = "pending";
    downloader.download(requests, {.onWillDownload =
                                       [this](int max, Callback<> start) {
                                         wanted = max;
                                         start();
                                       },
                                   .onSuccess = [this] { result = "ok"; },
                                   .onFailure =
                                       [this](const DownloadFailure& failure) {
                                         result = failure.reason;
                                         // Messages pile up over several runs until a test clears
                                         // them, while result keeps only the last reason.
                                         failures.push_back(failure.errorMessage);
                                       }});
    return settled();
  }

  std::string installed(const std::string& path) {
    return readFile(documents / path).value_or("none");
  }

  std::string zipOf(const std::string& name, std::string_view contents, int mode = 0100644) {
    // The name is the same for each call, so the file holds the zip made last.
    const Path file = dir.path() / "made.zip";
    zip_t* zip = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    // libzip does not copy the buffer, so contents has to stay alive until zip_close has written
    // the archive.
    zip_file_add(zip, name.c_str(), zip_source_buffer(zip, contents.data(), contents.size(), 0), 0);
    // Zip keeps the Unix mode in the upper 16 bits: 0100644 is 0x81A4 and becomes 0x81A40000. A
    // mode of 0120777 makes the entry a symbolic link with its contents as the target.
    zip_file_set_external_attributes(zip, 0, 0, ZIP_OPSYS_UNIX,
                                     static_cast<zip_uint32_t>(mode) << 16);
    zip_close(zip);
    return *readFile(file);
  }

  const Path documents = dir.path() / "documents";
  Database db{documents, "production"};
  // -1 stands for a count that was never announced, since a run with nothing to fetch announces 0.
  int wanted = -1;
  std::vector<std::string> failures;
};

TEST_F(Patcher, InstallsUpdatesAndRemoves) {
  for (int i = 0; i < 120; ++i) {
    server.publish("init", fmt::format("image/絵 {}.png", i), "picture");
  }
  const Path dropped = server.publish("init", "json/b.json.zip", zipOf("json/b.json", "[2]"));
  server.publish("init_spine", "spine_data/a.json", "[1]");
  EXPECT_EQ(update(), "ok");
  EXPECT_EQ(installed("image/絵 119.png") + installed("json/b.json"), "picture[2]");
  EXPECT_TRUE(logged.contains("ScriptDownloader.init 開始"));
  EXPECT_TRUE(logged.contains("ScriptDownloader.init 終了"));
  EXPECT_FALSE(logged.contains("-- ScriptDownloader --  init")) << "logging is off by default";
  EXPECT_EQ(update(), "ok");
  EXPECT_EQ(wanted, 0);

  server.publish("init", "image/絵 0.png", "newer");
  dir.write("documents/spine_data/a.json", "[9]");
  std::filesystem::remove(documents / "json/b.json");
  EXPECT_EQ(update(), "ok");
  // One picture is newer on the server, one file was changed by hand and one unpacked file is
  // gone, whose zip has to be fetched again: 1 + 1 + 1 = 3.
  EXPECT_EQ(wanted, 3);
  EXPECT_EQ(installed("image/絵 0.png") + installed("spine_data/a.json") + installed("json/b.json"),
            "newer[1][2]");

  std::filesystem::remove(dropped);
  EXPECT_EQ(update(), "ok");
  EXPECT_EQ(installed("json/b.json") + installed("json/b.json.zip"), "nonenone");
}

TEST_F(Patcher, WithLoggingOnEachPatchLogsHowManyOfItsFilesItFetches) {
  server.publish("init", "json/a.json", "[1]");
  PatchStore store(documents, db);
  ScriptDownloader downloader = downloaderOf(store, true);
  ASSERT_EQ(download(downloader, {{"init", "init"}, {"spine", "init_spine"}}), "ok");
  EXPECT_TRUE(logged.contains("-- ScriptDownloader --  init  1  of  1"));
  EXPECT_TRUE(logged.contains("-- ScriptDownloader --  init_spine  0  of  0"));
}

TEST_F(Patcher, ADamagedFileFailsItsPatchAndNoOther) {
  server.publish("init", "image/a.png", "a");
  server.publish("init", "image/b.png", "b");
  server.publish("init_spine", "spine_data/c.png", "c");
  server.answer("/b.png", 200, "damaged");
  // The body of b.png does not match the checksum in the list although the status is 200. a.png
  // arrived whole but is held back, because a patch is installed only as a whole.
  EXPECT_EQ(update(), "dl_error");
  EXPECT_EQ(installed("image/a.png") + installed("spine_data/c.png"), "nonec");

  server.heal();
  server.publish("init", "view/x.module", "not json");
  server.publish("init_spine", "spine_data/d.png", "d");
  server.answer("/d.png", 200, "damaged");
  failures.clear();
  EXPECT_EQ(update(), "dl_error");
  EXPECT_THAT(failures, ElementsAre("At least one DL failed. DL is canceled."))
      << "a download reports its first failed patch only";
}

TEST_F(Patcher, EachFileListThatFailsIsReportedAndNothingIsFetched) {
  server.publish("init", "image/a.png", "a");
  server.answer("/filelist.php", 500, "");
  EXPECT_EQ(update(), "dl_error");
  // Both lists fail and both are reported, unlike failed patches, of which only the first is.
  EXPECT_THAT(failures, ElementsAre(HasSubstr("status code:500"), HasSubstr("status code:500")));
  EXPECT_EQ(server.count("/a.png"), 0);
}

TEST_F(Patcher, PatchesStartInTheOrderInWhichTheirListsArrived) {
  server.publish("init", "image/a.png", "a");
  server.publish("init_spine", "image/b.png", "b");
  PatchStore store(documents, db);
  ScriptDownloader downloader = downloaderOf(store);
  server.answer("/b.png", 500, "");
  // This run fails on its picture but leaves the list of init_spine in the downloader's cache. The
  // next run has to use the same downloader, as update() would make a new one.
  ASSERT_EQ(download(downloader, {{"spine", "init_spine"}}), "dl_error");
  server.heal();

  // The list of init_spine comes from the run's cache, before that of init.
  server.stall(".png");
  EXPECT_EQ(download(downloader, {{"init", "init"}, {"spine", "init_spine"}}), "pending");
  std::vector<std::string> files;
  for (const std::string& url : http.pendingUrls()) {
    files.push_back(Path(url).filename());
  }
  EXPECT_THAT(files, ElementsAre("b.png", "a.png"));
  server.heal();
  EXPECT_EQ(settled(), "ok");
}

TEST_F(Patcher, ADownloadIsWrittenAsItArrivesAndTakesThePlaceOfItsFileOnlyWhole) {
  std::string large;
  for (int i = 0; large.size() < 300'000; ++i) {
    large += randomToken(64);
  }
  server.publish("init", "image/large.png", large);
  const Path folder = dir.path() / "fetched";
  const auto fetch = [&](const std::string& name) {
    Reply reply;
    http.download(scope, {.url = settings.resUrlBase + "/image/large.png"}, folder / name,
                  [&](const Reply& got) { reply = got; });
    // The reply is a local that the callback fills, so the request has to end here, before fetch
    // returns.
    settle();
    return reply;
  };
  const Reply whole = fetch("a.png");
  EXPECT_TRUE(whole.isOk()) << whole.response;
  EXPECT_EQ(whole.md5, md5(large));
  EXPECT_EQ(readFile(folder / "a.png"), large);

  dir.write("fetched/b.png", "older");
  server.answer("/large.png", 404, R"({"errorCode": "not-found"})");
  EXPECT_EQ(fetch("b.png").status, 404);
  server.answer("/large.png", 500, std::string(100'000, 'x'));
  const Reply refused = fetch("b.png");
  EXPECT_TRUE(refused.isError);
  EXPECT_LE(refused.response.size(), 64u << 10) << "a long refusal is cut off, not held";
  server.heal();
  server.loseReply("/large.png");
  EXPECT_TRUE(fetch("b.png").isError);
  server.heal();
  EXPECT_EQ(readFile(folder / "b.png"), "older");
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    left.push_back(entry.path().filename().string());
  }
  EXPECT_THAT(left, testing::UnorderedElementsAre("a.png", "b.png")) << "no draft is left";
}

TEST_F(Patcher, AHostileListOrZipTouchesNothingOutsideThePatches) {
  dir.write("documents/env.txt", "mine");
  // Through this link, link/evil reaches the same place as ../evil without a step upwards in its
  // name.
  std::filesystem::create_directory_symlink(dir.path(), documents / "link");
  const std::vector<std::string> targets{
      "../evil",     (dir.path() / "evil").string(), "db/production.db", "./env.txt", "env.txt",
      "env.txt.zip", "downloaded_files_init.json",   "link/evil"};
  for (const std::string& target : targets) {
    server.answer("", 200, "1");
    // The checksum fits the body, so the path alone can be the reason for the refusal.
    server.answer("/filelist.php", 200,
                  Json::array({{{"filePath", target}, {"md5", md5("1")}}}).dump());
    EXPECT_THAT(update(), testing::EndsWith("_error")) << target;
    server.heal();
    server.publish("init", "json/a.zip", zipOf(target, "1"));
    EXPECT_EQ(update(), "save_error") << target;
  }
  server.publish("init", "json/a.zip", zipOf("json/a", "/etc", 0120777));
  EXPECT_EQ(update(), "save_error");

  dir.write("documents/downloaded_files_old.json", Json(targets).dump());
  // The list claims the targets as files of the tag, yet deleting the tag must leave them alone.
  PatchStore(documents, db).deleteTag("old");
  EXPECT_EQ(installed("env.txt") + installed("../evil") + installed("json/a.zip"), "minenonenone");
  EXPECT_TRUE(isFile(db.file()));
}

TEST_F(Patcher, AZipThatLeavesItsListStaysWhileAnotherListNamesItsTwin) {
  const Path zip = server.publish("init", "json/a.json.zip", zipOf("json/a.json", "[1]"));
  server.publish("init_spine", "json/a.json", "[1]");
  ASSERT_EQ(update(), "ok");
  std::filesystem::remove(zip);
  EXPECT_EQ(update(), "ok");
  // The store keeps the zip beside what it unpacked, and here the zip outlives its place in the
  // list because init_spine still names json/a.json.
  EXPECT_EQ(installed("json/a.json.zip"), *readFile(dir.path() / "made.zip"));
  EXPECT_EQ(installed("json/a.json"), "[1]");
  // The next start's cleaning takes it.
  EXPECT_THAT(PatchStore(documents, db).clean({"json"}), ElementsAre("json/a.json.zip"));
}

TEST_F(Patcher, CleaningAndDeletingSpareWhatATagStillNames) {
  server.publish("init", "json/own.json.zip", zipOf("json/own.json", "1"));
  server.publish("init", "json/shared.json", "2");
  server.publish("init_spine", "json/shared.json", "2");
  ASSERT_EQ(update(), "ok");
  dir.write("documents/json/stray.json", "3");
  dir.write("documents/notes/kept", "4");

  PatchStore store(documents, db);
  // own.json is in no list by that name, but init lists its zip, which is enough to spare it. The
  // folder notes was not asked for, so nothing in it is touched.
  EXPECT_THAT(store.clean({"json", "image"}), ElementsAre("json/stray.json"));
  store.deleteTag("init");
  EXPECT_EQ(installed("json/own.json") + installed("json/shared.json") + installed("notes/kept"),
            "none24");
  EXPECT_THAT(store.getDownloadedFilePaths(), ElementsAre("downloaded_files_spine.json"));
}

TEST_F(Patcher, CleaningReadsTheListsAgainFromTheDisk) {
  server.publish("init", "json/own.json", "1");
  ASSERT_EQ(update(), "ok");
  // The store is made before the lists change, so a clean that relied on what it read at the start
  // would delete later.json and spare own.json.
  PatchStore store(documents, db);
  dir.write("documents/json/later.json", "2");
  dir.write("documents/downloaded_files_later.json", R"(["json/later.json"])");
  dir.write("documents/downloaded_files_init.json", "[broken");
  EXPECT_THAT(store.clean({"json"}), ElementsAre("json/own.json"));
  EXPECT_TRUE(logged.contains("jsonが壊れているのでcleanの対象からスキップし、ファイルを消します"));
  EXPECT_EQ(installed("json/later.json") + installed("downloaded_files_init.json"), "2none");
}

TEST_F(Patcher, AListFileThatHoldsARecordIsKeptButNamesNoFile) {
  dir.write("documents/json/a.json", "1");
  dir.write("documents/downloaded_files_record.json", R"({"path": "json/a.json"})");
  dir.write("documents/downloaded_files_text.json", R"("json/a.json")");
  // The text is valid JSON but neither a list nor a record, so its file is deleted here, while the
  // record's file stays.
  PatchStore store(documents, db);
  EXPECT_TRUE(logged.contains("jsonが壊れているのでcleanの対象からスキップし、ファイルを消します"));
  EXPECT_THAT(store.getDownloadedFilePaths(), ElementsAre("downloaded_files_record.json"));
  store.deleteTag("record");
  EXPECT_THAT(store.getDownloadedFilePaths(), ElementsAre("downloaded_files_record.json"))
      << "uninstalling takes a list only";
  // The record mentions this file, but only a list can spare it.
  EXPECT_THAT(store.clean({"json"}), ElementsAre("json/a.json"));
}

}  // namespace
}  // namespace zq
