"""The club room's master data. Its lines and bond stories are played from the main episode's files."""

from ..rows import BESIDE_AD, PRESENT
from .dialogue import club_room_pages, staged_pages
from .reader import Interpreter, Row, cells, record

TABLES = """character_story club_member_conversations club_room_bg costumes fukubiki_boxes present_line presents
    stills""".split()
SLOTS = {"hair": "髪", "body": "体", "accessory": "アクセサリー"}
VARIANTS = {"basic": "いつもの", "casual": "休日の", "festive": "ハロウィンの"}
SLOT_NAMES = {"hair": "髪型", "body": "服", "accessory": "アクセサリー"}
RARITIES = {"basic": (1, 1, 1), "casual": (1, 2, 1), "festive": (2, 3, 1)}
STORY_POINTS = 300


class ClubRoom(Interpreter):
    def __init__(self, main):
        self.main, self.cast = main, main.cast
        self.tables = {name: [] for name in TABLES}
        self.ad_lines = []
        self.prizes = []  # (product type, id, character or None, is festive)

    def documents(self):
        documents = {f"{name}.json": {"data": records} for name, records in self.tables.items()}
        return documents | {"ads_lines.json": self.ad_lines}

    def add(self, table, **members):
        self.tables[table].append(record(**members))

    def solo_line(self, speech, window, line_id=None, **members):
        """One member's pages, as a row `pose:speech / pose:speech` writes them."""
        rows = [Row(f"{self.who} {page.strip()}", speech.where) for page in cells(speech)[1].split("/")]
        pages = staged_pages(rows, self.cast, windows=(window,))
        return self.main.add("lines", lineId=line_id or self.main.next_id("line"), pages=pages, **members)["lineId"]

    def on_presents(self, block):
        for present_id, name, image in block.table():
            self.add("presents", presentId=present_id, name=name, image=f"{image}.png")

    def on_backgrounds(self, block):
        for bg_id, name, image, rarity, source in block.table():
            self.add("club_room_bg", bgId=bg_id, name=name, image=f"{image}.jpg", rarity=int(rarity),
                     ownedFirst=source == "first", excludeFukubiki=source == "first")
            if source != "first":
                self.prizes.append(("bg", bg_id, None, source == "festive"))

    def on_member(self, block):
        self.who = block.fields[0]
        self.main.begin(self.who)
        self.add_costumes()
        speeches = {cells(row)[0]: row for row in block.rows}
        favourite = self.cast[self.who]["favoritePresents"][0]
        self.add_present_line("thanks", "おみやげ", speeches, lineType="omiyage", isRecordInPresentLineLog=True)
        self.add_present_line("favourite", "大好物", speeches, lineType="omiyage", isRecordInPresentLineLog=True,
                              presentId=favourite)
        self.add_present_line("costume", "着がえ", speeches, lineType="costume", isRecordInCostumeLineLog=True)
        line_id = self.solo_line(speeches["break"], BESIDE_AD, f"広告用会話_{self.who}_初期", isAds=True)
        self.ad_lines.append({"charaId": self.who, "lineId": line_id})

    def add_present_line(self, kind, title, speeches, **members):
        self.add("present_line", presentLineId=f"{self.who}_{kind}", characterId=self.who, title=title,
                 lineId=self.solo_line(speeches[kind], PRESENT), **members)

    def add_costumes(self):
        """Nine costumes a member; only the everyday clothes have a level, which unlocks the bond story."""
        for variant, variant_name in VARIANTS.items():
            for (slot, costume_type), rarity in zip(SLOTS.items(), RARITIES[variant]):
                skin = f"{slot}_{variant}"
                costume_id = f"{self.who}_{skin}"
                story_level = {"level": 1, "pointCondition": STORY_POINTS, "characterStoryId": f"{self.who}_1"}
                levels = [story_level] if skin == "body_basic" else []
                self.add("costumes", costumeId=costume_id, name=variant_name + SLOT_NAMES[slot], costumeType=costume_type,
                         charaId=self.who, skin=skin, rarity=rarity, presentNum=rarity, ownedFirst=variant == "basic",
                         presentId=self.cast[self.who]["favoritePresents"][0], levels=levels)
                if variant != "basic":
                    self.prizes.append(("costume", costume_id, self.who, variant == "festive"))

    def on_talk(self, block):
        pages = club_room_pages(block.rows, self.cast)
        line_id = self.main.add("lines", lineId=self.main.next_id("line"), pages=pages)["lineId"]
        talk_id, rarity = self.main.next_id("talk"), block.number("rarity")
        speakers = list(dict.fromkeys([self.who, *(page["talkCharaId"] for page in pages)]))
        self.add("club_member_conversations", id=talk_id, title=block.fields[0], lineId=line_id, rarity=rarity or 1,
                 charaIds=speakers, ownedFirst=not rarity)
        if rarity:
            self.prizes.append(("conversation", talk_id, self.who, False))

    def on_bond(self, block):
        name, summary = block.fields
        story_id, skeleton = f"{self.who}_1", self.cast[self.who]["skeleton"]
        self.main.begin(f"bond_{skeleton}_1", block.options.get("skin", "私服"))
        self.main.open_story(block)
        self.add("character_story", characterStoryId=story_id, characterId=self.who, partId=self.main.part_id, level=1,
                 name=name, summary=summary, partIdCondition=block.options.get("after"), mainCharacters=[self.who],
                 stillIds=[story_id])
        self.add("stills", id=story_id, image=f"{skeleton}_1.jpg", name=name, charaId=self.who)

    def on_box(self, block):
        box_id, title, thumbnail, group = block.fields
        members, is_festive = block.names("members"), block.flag("festive")
        self.add("fukubiki_boxes", boxId=box_id, title=title, description=block.rows[0], thumbnail=thumbnail, group=group,
                 unlockConditionByCharaId=block.names("needs"), products=[
                     {"fukubikiProductId": f"{box_id}/{prize_id}", "productType": kind, "productId": prize_id}
                     for kind, prize_id, who, festive in self.prizes
                     if (festive == is_festive or block.flag("all")) and who in (None, *members)])
