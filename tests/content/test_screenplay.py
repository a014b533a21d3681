"""The screenplay compiler, and what the shipped story must satisfy to be playable to its ends."""

import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "content"))

from kit import screenplay
from kit import rows
from kit.screenplay.dialogue import staged_pages
from kit.screenplay.episode import Episode
from kit.screenplay.reader import ScriptError, read

SLOTS = "left", "center", "right"


def compiled(source):
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder, "draft.txt")
        path.write_text("@chapter c | 1 | title | thumbnail=t\n" + source, encoding="utf-8")
        episode = Episode(screenplay.cast(), screenplay.outfits())
        episode.run(read(path))
    return episode.tables


def rows_of_a_part():
    from kit.screenplay.dialogue import PART_WINDOWS

    return PART_WINDOWS


class Compiler(unittest.TestCase):
    def test_a_newcomer_replaces_whoever_has_been_silent_longest(self):
        pages = staged_pages(["A:1", "B 笑顔:2", "C:3", "A:4", "D:5", "!clear", "B:6"], "ABCD")
        stages = ["".join(page.get(f"{slot}CharaId", "-") for slot in SLOTS) for page in pages]
        self.assertEqual(stages, ["A--", "A-B", "ACB", "ACB", "ACD", "-B-"])
        self.assertEqual(pages[3]["rightAnimation"], "笑顔")

    def test_rows_break_between_phrases_so_that_they_fit_every_window_that_shows_them(self):
        for text, windows, expected in (
            ("少々お待ちを。待つのは得意でございます。", (rows.HUB,), "少々お待ちを。待つのは得意でございます。"),
            ("少々お待ちを。待つのは得意でございます。", (rows.BESIDE_AD,), "少々お待ちを。待つのは\n得意でございます。"),
            # A highlight stays on its row; a compound stays whole.
            ("わたしは*別れたくない人*がいるの。ずっと一緒にいたいから、星に願ったの。", (rows.BESIDE_AD,),
             "わたしは*別れたくない人*がいるの。\nずっと一緒にいたいから、星に願ったの。"),
            ("天文部の部長。優雅にふるまいながら、廃部寸前の部をひとりで支えてきた。", (rows.PROFILE,),
             "天文部の部長。優雅にふるまいながら、\n廃部寸前の部をひとりで支えてきた。"),
            # Rows short enough that the log, which runs them together, breaks only where a phrase ends.
            ("中から掛け金を下ろします。だれも入れず、何も口にしなければ、安全でしょう？", rows_of_a_part(),
             "中から掛け金を下ろします。だれも入れず、何も口に\nしなければ、安全でしょう？"),
            # A full-width space stays with the phrase before it, and is not drawn at a row's end;
            # hearsay's そう stays with its verb.
            ("ばか！　行かないでって、言えばよかったじゃん！　言われても行くけど！", rows_of_a_part(),
             "ばか！　行かないでって、言えばよかったじゃん！\n言われても行くけど！"),
            ("配信に映っているそうですから。", (rows.HISTORY,), "配信に\n映っているそうですから。"),
        ):
            self.assertEqual(rows.broken(text, windows, "draft.txt:1"), expected, text)
        self.assertEqual(rows.LOG.lay_out("中から掛け金を下ろします。だれも入れず、何も口に\nしなければ、安全でしょう？"),
                         ["「中から掛け金を下ろします。だれも入れず、何も口にしなければ、", "安全でしょう？」"])
        self.assertEqual(rows.LOG.lay_out("えっ、パーティー用にわたしが先に送っておいた金平糖ですか？　楽しみにしてたのに……。"),
                         ["「えっ、パーティー用にわたしが先に送っておいた金平糖ですか？　", "楽しみにしてたのに……。」"])

    def test_the_checker_finds_every_kind_of_bad_break(self):
        for text, window, fault in (
            ("少々お待ちを。待つのは得意でございま\nす。", rows.BESIDE_AD, "breaks a phrase: でございま / す。"),
            ("少々お待ちを。待つのは得意でございます。", rows.BESIDE_AD, "a row is too wide for the window beside a framed ad"),
            ("*NO*という答えも、立\n派な手がかりですホ。", rows.HELPER, "breaks a phrase: 答えも、立 / 派な手がか"),
            ("わたしには*別れたくない\n人*がいるの。", rows.HUB, "a highlight crosses a row"),
            ("アカリの幼なじみ。暗いところは少し苦手で、\nいつも懐中電灯を持っている理屈屋だよ。ね？\nそうでしょ\nう？", rows.STORY,
             "4 rows in the dialogue window"),
            ("どこから見ても、ぼくでしょう？ちゃんと似合っているって、ね？", rows.LOG, "the log leaves ね？」 alone on its last row"),
            ("ゴウ先輩、いじわるじゃん！\n　言われても行くけど！", rows.STORY, "a row starts with a space in the dialogue window"),
            ("昨夜、全員がこのポットから飲んだ。\n星砂は入っていない。", rows.CONFIRM,
             "a row is too wide for the trial's evidence confirm popup"),
            ("商店街では、*福引券*でふくびきをひい\nたり、おみやげを買ったり。", rows.TUTORIAL,
             "the tutorial page breaks a phrase: びきをひい / たり、おみ"),
            ("*カードを\nひき*ましょう。", rows.TUTORIAL, "a highlight crosses a row in the tutorial page"),
            ("ゴウのカップを調べたら、冷蔵庫のそばを見てみよう。" * 3, rows.HINT, "a row is too wide for the survey hint"),
            ("タイチがいたことを談話室で聞\nいた？", rows.HISTORY, "the used-card history breaks a phrase: 談話室で聞 / いた？"),
        ):
            with self.assertRaises(rows.RowError) as raised:
                rows.check(text, (window,), "members.txt:250")
            self.assertIn("members.txt:250: ", str(raised.exception))
            self.assertIn(fault, str(raised.exception))

    def test_a_text_that_no_breaking_fits_names_its_file_and_line(self):
        with self.assertRaises(ScriptError) as raised:
            compiled("@story p | t\n!bg a\n:" + "星を見に行こう。" * 12)
        self.assertIn("draft.txt:4: ", str(raised.exception))

    def test_evidence_hints_and_used_cards_are_broken_for_the_windows_that_show_them(self):
        source = ("@room living | 談話室 | floor=1\n@items\npot | ポット | {}\n@survey s | t\n@step go | rooms=living\n{}\n"
                  "@tap living.ホロ | +advance\n:1\n@questioning q | t | なぜ？ | host=テツ | items=pot\n"
                  "星砂は___に入っていた | 氷 | ポット | 砂糖 | スプーン\n@cards\n1 no {}\n")
        tables = compiled(source.format("昨夜、全員がこのポットから飲んだ。星砂は入っていない。砂糖も全員が同じ壺から入れた。",
                                        "ポットのほかに、ココアを薄くする物がないだろうか。冷蔵庫のそばを見てみよう。",
                                        "宿主は曲の終わりを談話室で聞いた？"))
        self.assertEqual(tables["items"][0]["description"], "昨夜、全員がこのポットから\n飲んだ。星砂は入っていない。\n砂糖も全員が同じ壺から入れた。")
        self.assertEqual(tables["survey_hints"][0]["hints"][0]["text"],
                         "ポットのほかに、ココアを薄くする物がないだろうか。冷蔵庫の\nそばを見てみよう。")
        self.assertEqual(tables["card_questions"][0]["cards"][0]["question"], "宿主は曲の終わりを談話室で\n聞いた？")
        for hint, question, where, fault in (("見てみよう。" * 16, "聞いた？", "draft.txt:7: ", "rows in the survey hint, which holds 3"),
                                      ("見てみよう。", "談話室で聞いた？" * 4, "draft.txt:13: ", "rows in the used-card history, which holds 2")):
            with self.subTest(fault), self.assertRaises(ScriptError) as raised:
                compiled(source.format("星砂は入っていない。", hint, question))
            self.assertIn(where, str(raised.exception))
            self.assertIn(fault, str(raised.exception))

    def test_a_wrong_answer_does_not_change_the_scene_that_follows(self):
        lines = compiled("@story p | t\n!bg a; bgm m\n:1\n@ask q\n@wrong w\n!bg b\n:2\n@section\n:3")["lines"]
        settings = [(line["pages"][0]["bg"], line["pages"][0]["bgm"]) for line in lines]
        self.assertEqual(settings, [("a.jpg", "m.mp3"), ("b.jpg", "m.mp3"), ("a.jpg", "m.mp3")])

    def test_people_awake_in_a_costumed_investigation_stand_in_the_costume(self):
        objects = compiled("@room living | 談話室 | floor=1\n@room secret | 隠し部屋 | floor=1\n"
                           "@survey s | t | skin=ハロウィン\n@step go | rooms=living,secret\n"
                           "@tap living.ホロ\n:1\n@tap secret.ノア | +asleep\n:2")["objects"]
        self.assertEqual([found["objectId"] for found in objects], ["living_horo_festive_1", "secret_noa_asleep"])

    def test_a_morning_investigation_goes_on_in_the_morning_rooms_among_the_same_things(self):
        tables = compiled("@room living | 談話室 | floor=1 | morning=living_day\n@room den | 小部屋 | inside=living | morning=den_day\n"
                          "@tap living.clock\n:c\n@survey s | t | +morning\n@step go | rooms=living,den\n"
                          "@tap living.ホロ\n:1\n@tap den.owl | +advance\n:2\n@survey n | t\n@step go | rooms=living\n@tap living.owl | +advance\n:3")
        rooms = {room["roomId"]: room for room in tables["rooms"]}
        self.assertEqual([(room["pageImage"], room["imageDir"], room.get("baseRoomId"), room.get("prevRoomId"))
                          for room in map(rooms.get, ("living_morning", "den_morning"))],
                         [("living_day.jpg", "living", "living", None), ("den_day.jpg", "den", None, "living_morning")])
        self.assertEqual([entry["roomId"] for found in tables["maps"] for entry in found["roomSet"]],
                         ["living_morning", "den_morning", "living"])
        found = {gimmick["objectId"]: gimmick for part in tables["fixed_gimmicks"] for gimmick in part["gimmicks"]}
        self.assertEqual(sorted(found), ["den_morning_owl", "living_clock", "living_morning_clock", "living_morning_horo_1", "living_owl"])
        objects = {thing["objectId"]: (thing["roomId"], thing["image"]) for thing in tables["objects"]}
        self.assertEqual(objects["living_morning_clock"], ("living_morning", "living_clock.png"))
        self.assertEqual(objects["den_morning_owl"], ("den_morning", "den_owl.png"))
        talk = next(line for line in tables["lines"] if line["lineId"] == found["living_morning_horo_1"]["lineId"])
        self.assertTrue(talk["pages"][0]["bg"].startswith("living_day_"))

    def test_a_talk_in_a_room_stands_before_what_lies_there_at_that_step_but_not_before_who_stands_there(self):
        episode = Episode(screenplay.cast(), screenplay.outfits())
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder, "draft.txt")
            path.write_text("@chapter c | 1 | title | thumbnail=t\n@room living | 談話室 | floor=1 | bg=hall\n"
                            "@survey s | t\n@tap living.ゴウ | +asleep\n:z\n@step one | rooms=living\n@tap living.ホロ\n:1\n"
                            "@tap living.ミミ\n:2\n@tap living.cup | +advance\n:3\n@step two | rooms=living\n@tap living.ミミ | +advance\n:4\n"
                            "@step three | rooms=living\n@tap living.owl | +advance\n:5\n", encoding="utf-8")
            episode.run(read(path))
        lines = {line["lineId"]: line for line in episode.tables["lines"]}
        taps = {(tap["progressId"], tap["objectId"]): lines[tap["lineId"]]["pages"][0].get("bg")
                for part in episode.tables["fixed_gimmicks"] for tap in part["gimmicks"]}
        # The cup, tapped after the talk, lies on the table all through the first step.
        self.assertEqual(episode.backdrops[taps[1, "living_horo_1"]],
                         ("hall.jpg", "living", [("living_gou_asleep.png", ["ゴウ"]), ("living_cup.png", [])]))
        self.assertEqual(taps[1, "living_horo_1"], taps[1, "living_mimi_2"])
        self.assertEqual(episode.backdrops[taps[2, "living_mimi_1"]][2], [("living_gou_asleep.png", ["ゴウ"])])
        self.assertEqual([taps[1, "living_cup"], taps[3, "living_owl"]], [None, None])

    def test_a_story_background_holds_the_sleepers_and_things_that_its_page_names_until_another_is_cued(self):
        episode = Episode(screenplay.cast(), screenplay.outfits())
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder, "draft.txt")
            path.write_text("@chapter c | 1 | title | thumbnail=t\n@room living | 談話室 | floor=1 | bg=hall | morning=hall_day\n"
                            "@story p | t\n!bg hall_day with ゴウ cup\n:1\n@section\n:2\n!bg hall\n:3\n", encoding="utf-8")
            episode.run(read(path))
        backgrounds = [page["bg"] for line in episode.tables["lines"] for page in line["pages"]]
        self.assertEqual(backgrounds[:2], [backgrounds[0]] * 2)
        self.assertEqual(episode.backdrops[backgrounds[0]],
                         ("hall_day.jpg", "living", [("living_gou_asleep.png", ["ゴウ"]), ("living_cup.png", [])]))
        self.assertEqual(backgrounds[2], "hall.jpg")

    def test_the_accused_of_a_costumed_trial_stays_in_her_own_clothes(self):
        lines = compiled("@trial p | t | host=ネムリ | skin=ハロウィン\nアカリ:1\nネムリ:2")["lines"]
        dressed = [{page[f"{slot}CharaId"] for slot in SLOTS if f"{slot}Skin" in page} for page in lines[0]["pages"]]
        self.assertEqual(dressed, [{"アカリ"}, {"アカリ"}])

    def test_faults_are_reported_with_their_place(self):
        faults = ("\nだれか:text", "\nアカリ 爆笑:text", "\n!boom\n:text", "\n:text\n!se door", "\n:" + "あ" * 97,
                  " | items=none\n:text", "\n!bg hall with ゴウ\n:text")
        for fault in faults:
            with self.subTest(fault), self.assertRaisesRegex(ScriptError, "draft.txt:2"):
                compiled("@story p | t" + fault)


class ShippedStory(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.documents = screenplay.master_data()

    def table(self, name):
        return self.documents[f"{name}.json"]["data"]

    def test_every_step_can_be_advanced_from_a_room_that_is_open(self):
        for episode in "main", "after_normal_end":
            rooms = {found["objectId"]: found["roomId"] for found in self.table(f"{episode}/objects")}
            maps = {found["mapId"]: found["roomSet"] for found in self.table(f"{episode}/maps")}
            for survey, part in zip(self.table(f"{episode}/surveys"), self.table(f"{episode}/fixed_gimmicks")):
                for step in survey["progresses"]:
                    taps = [tap for tap in part["gimmicks"] if tap["progressId"] == step["progressId"]]
                    reachable = {step["firstPosition"], *(tap.get("nextRoomId") for tap in taps)}
                    if step["isUsableMap"]:
                        reachable |= {room["roomId"] for room in maps[step["mapId"]]}
                    with self.subTest(part=survey["partId"], step=step["progressId"]):
                        self.assertEqual([rooms[tap["objectId"]] in reachable for tap in taps if tap.get("isUpdate")], [True])

    def test_every_trial_question_has_all_its_reactions(self):
        for episode in "main", "after_normal_end":
            for question in self.table(f"{episode}/evidence_choices") + self.table(f"{episode}/puzzles"):
                self.assertLessEqual({"correctReactionLineId", "incorrectReactionLineId"}, question.keys())
            for question in self.table(f"{episode}/choices"):
                self.assertEqual("limitSeconds" in question, "timeOverReactionLineId" in question, question)
            for trial in self.table(f"{episode}/judges"):
                self.assertIn("badEndLineId", trial)

    def test_every_lottery_box_holds_every_rarity(self):
        keys = {"costumes": "costumeId", "club_room_bg": "bgId", "club_member_conversations": "id"}
        rarities = {prize[key]: prize["rarity"] for name, key in keys.items() for prize in self.table(name)}
        for box in self.table("fukubiki_boxes"):
            self.assertEqual({rarities[prize["productId"]] for prize in box["products"]}, {1, 2, 3}, box["boxId"])


if __name__ == "__main__":
    unittest.main()
