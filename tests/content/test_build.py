"""The content build, run on a small content folder of its own."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

CONTENT = Path(__file__).resolve().parents[2] / "content"


class Build(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory())).resolve()
        self.content, self.out = self.root / "content", self.root / "out"
        for folder in "kit", "pipeline":
            shutil.copytree(CONTENT / folder, self.content / folder)
        shutil.copy(CONTENT / "build.py", self.content)

    def build(self, sources):
        """Writes the sources (None removes one), builds, and answers the error if there is one."""
        for name, text in sources.items():
            path = self.content / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.unlink() if text is None else path.write_text(text)
        run = subprocess.run(
            [sys.executable, self.content / "build.py", self.out],
            env=os.environ | {"ZQ_CONTENT_CACHE": str(self.root / "cache")},
            capture_output=True,
            text=True,
        )
        return run.stderr if run.returncode else None

    def read(self, path):
        return json.loads((self.out / path).read_text())

    def test_a_recipe_runs_again_only_when_something_it_read_has_changed(self):
        runs = self.root / "runs"
        recipe = f"""from kit.output import *
from _base import BASE
with open({str(runs)!r}, "a") as runs: runs.write("x")
write_json("sum.json", BASE + sum(read_json(path) for path in (CONTENT / "terms").glob("*")))
"""
        for change, total, run_count in (
            ({"art/sum.py": recipe, "art/_base.py": "BASE = 1", "terms/a": "10"}, 11, 1),
            ({"art/_other.py": "", "json/other.json": "1"}, 11, 1),
            ({"art/_base.py": "BASE = 2"}, 12, 2),
            ({"terms/a": "20"}, 22, 3),
            ({"terms/b": "100"}, 122, 4),
            ({"terms/b": None}, 22, 4),
        ):
            self.assertIsNone(self.build(change))
            self.assertEqual(
                (self.read("sum.json"), len(runs.read_text())), (total, run_count), change
            )
        self.assertIsNone(self.build({"art/sum.py": None}))
        self.assertFalse((self.out / "sum.json").exists())

    def test_a_recipe_sees_a_change_to_a_kit_module_that_the_build_itself_uses(self):
        recipe = "from kit import rows\nfrom kit.output import *\nwrite_json('w.json', rows.HELPER.width)"
        self.assertIsNone(self.build({"art/w.py": recipe}))
        kit = self.content / "kit/rows.py"
        kit.write_text(kit.read_text().replace('HELPER = Window("the questioning helper", 190,', 'HELPER = Window("the questioning helper", 191,'))
        self.assertIsNone(self.build({}))
        self.assertEqual(self.read("w.json"), 191)

    def test_atlases_number_pad_and_place_their_frames(self):
        recipe = """from kit.art import *
room = Atlas("image/object/{0}/{0}.png")
room.frame("10_lamp", 8, 6, at=(100, 200)).fill("#ff0000")
room.frame("2_desk", 5, 9).fill("#0000ff")
"""
        self.assertIsNone(
            self.build({f"art/{room}.py": recipe.format(room) for room in ("den", "hall")})
        )
        descriptor = self.read("image/object/den/den.module")
        self.assertEqual(descriptor["frameIndex"], {"2_desk": 1, "10_lamp": 2})
        with Image.open(self.out / "image/object/den/den.png") as sheet:
            for frame, colour in zip(
                descriptor["sheet"]["frames"], ((0, 0, 255, 255), (255, 0, 0, 255))
            ):
                x, y, w, h = frame.values()
                surroundings = sheet.crop((x - 1, y - 1, x + w + 1, y + h + 1))
                self.assertEqual(set(surroundings.getdata()), {colour})
        place = {"x": 100, "y": 200, "w": 16, "h": 12}
        self.assertEqual(
            self.read("image/object/positions.json"),
            {"den/10_lamp.png": place, "hall/10_lamp.png": place},
        )

    def test_dictionaries_merge(self):
        self.assertIsNone(
            self.build(
                {"dictionary/a.json": '{"x": "1"}', "dictionary/b.json": '{"x": "1", "y": "2"}'}
            )
        )
        self.assertEqual(
            self.read("json/dictionary.json")["data"],
            [{"id": "x", "ja": "1"}, {"id": "y", "ja": "2"}],
        )

    def test_hand_written_texts_are_broken_for_their_windows_and_a_bad_break_names_its_line(self):
        tip = '{\n "x": "1",\n "尋問Tips 4": "%s"\n}'
        profile = '{"data": [{"charaId": "a", "profile": "天文部の部長。優雅にふるまいながら、廃部寸前の部をひとりで支えてきた。"}]}'
        sources = {"dictionary/question.json": tip % "*NO*という答えも、立派な手がかりですホ。", "json/characters.json": profile}
        self.assertIsNone(self.build(sources))
        self.assertEqual(self.read("json/dictionary.json")["data"][1]["ja"], "*NO*という答えも、\n立派な\n手がかりですホ。")
        self.assertEqual(self.read("json/characters.json")["data"][0]["profile"],
                         "天文部の部長。優雅にふるまいながら、\n廃部寸前の部をひとりで支えてきた。")
        error = self.build({"dictionary/question.json": tip % "*NO*という答えも、立\\n派な手がかりですホ。"}) or ""
        self.assertIn("question.json:3: the questioning helper breaks a phrase: 答えも、立 / 派な手がか", error)
        tutorial = '[{"tutorialId": "t", "pages": [\n {"message": "%s"}]}]'
        message = "商店街では、*福引券*でふくびきをひいたり、*マネー*でおみやげを買ったりできます。\\n\\n持っている衣装が当たると、おみやげに変わります。"
        self.assertIsNone(self.build({"dictionary/question.json": None, "tutorials/shop.json": tutorial % message}))
        self.assertEqual(self.read("json/tutorials.json")["data"][0]["pages"][0]["message"],
                         "商店街では、*福引券*でふくびきを\nひいたり、*マネー*でおみやげを\n買ったりできます。\n\n"
                         "持っている衣装が当たると、\nおみやげに変わります。")
        error = self.build({"tutorials/shop.json": tutorial % "聞きたい質問がないときは、*カードを\\nひき*ましょう。"}) or ""
        self.assertIn("shop.json:2: a highlight crosses a row in the tutorial page", error)

    def test_a_fault_names_its_source(self):
        writer = "from kit.output import *\nwrite('json/a.json', '1')"
        for sources in (
            {"json/broken.json": "{"},
            {"dictionary/a.json": '{"x": "1"}', "dictionary/b.json": '{"x": "2"}'},
            {"art/raises.py": "1 / 0"},
            {"art/dies.py": "import os; os._exit(1)"},
            {"json/a.json": "1", "art/clash.py": writer},
        ):
            error = self.build(sources)
            for name in sources:
                self.assertIn(name, error or "")
                (self.content / name).unlink()


if __name__ == "__main__":
    unittest.main()
