"""The master data of one episode, built block by block."""

import hashlib
import json
from collections import Counter

from ..rows import CARD_BALLOON, CARD_TO_USE, CONFIRM, EVIDENCE, FOUND, HINT, HISTORY, broken
from .dialogue import staged_pages
from .reader import Interpreter, ScriptError, cells, record

TABLES = """base_rooms blanked_questions card_questions chapters choices evidence_choices fixed_gimmicks image_match
    items judges lines maps next_date number_inputs objects part_unlock_conditions puzzles question_items
    question_results question_suspects rooms stories survey_hints surveys""".split()

# grade, turns left in a questioning, mistakes left in a trial, money, lottery tickets, life tickets
GRADES = [("S", 15, 5, 900, 20, 2), ("A", 10, 4, 600, 12, 2), ("B", 5, 2, 400, 8, 1), ("C", 0, 0, 300, 4, 1)]
QUESTIONING_TURNS = 30
TRIAL_MISTAKES = 5


def _grades(costume, is_trial):
    return [
        record(grade=grade, limitTurns=mistakes if is_trial else turns, money=money, fukubikiken=tickets,
               lifeTicket=lives, money2=money // 5, lifeTicket2=0, secretCostumeId=costume if grade == "S" else None)
        for grade, turns, mistakes, money, tickets, lives in GRADES
    ]


class Backdrop:
    """What stands behind a talk in an investigation: the room as the step shows it, without the people standing
    in it, who would be seen twice. Settled once the whole step has been read."""

    def __init__(self, room, step, gimmicks):
        self.room, self.step, self.gimmicks = room, step, gimmicks

    def things(self, objects):
        """The image and the people of each thing drawn in the room, in the order in which the room draws them."""
        shown = [objects[gimmick["objectId"]] for gimmick in self.gimmicks if gimmick.get("progressId") == self.step]
        lying = [found for found in shown if not found["charaIds"] or found["image"].endswith("_asleep.png")]
        return [(found["image"], found["charaIds"]) for found in lying if found["roomId"] == self.room["roomId"]]


class Episode(Interpreter):
    def __init__(self, cast, outfits):
        self.cast, self.outfits = cast, outfits
        self.tables = {name: [] for name in TABLES}
        # By object id: the room and the gimmick that it has wherever a step says nothing else.
        self.fixtures = self.lasting_fixtures = {}
        # A room's morning picture is a room of its own, such as living_morning, on the same place of the map.
        self.mornings, self.lighting = {}, {}
        self.awake, self.everyone = [], []
        self.serials = Counter()
        # By file name under image/bg: the room's picture, its pictures' folder and the things drawn on it, in order.
        self.backdrops = {}
        self.begin("places")

    def run(self, blocks):
        super().run(blocks)
        objects = {found["objectId"]: found for found in self.tables["objects"]}
        for page in (page for line in self.tables["lines"] for page in line["pages"]):
            if isinstance(backdrop := page.get("bg"), Backdrop):
                page["bg"] = self.backdrop_of(backdrop.room, backdrop.things(objects))

    def backdrop_of(self, room, things):
        if not things:
            return room["pageImage"]
        digest = hashlib.sha1(json.dumps([room["pageImage"], things]).encode()).hexdigest()[:10]
        name = f"{room['pageImage'].removesuffix('.jpg')}_{digest}.jpg"
        self.backdrops[name] = room["pageImage"], room["imageDir"], things
        return name

    def furnished(self, picture, lying):
        """A room's picture with the sleepers and things that a page says lie in it, where and as the room's
        investigations draw them."""
        room = next((found for found in self.tables["rooms"] if found["pageImage"] == picture), None)
        if room is None:
            raise ScriptError(f"{picture} is the picture of no room")
        pictures = room["imageDir"]
        return self.backdrop_of(room, [
            (f"{pictures}_{self.cast[name]['skeleton']}_asleep.png", [name]) if name in self.cast else (f"{pictures}_{name}.png", [])
            for name in lying])

    def documents(self):
        return {f"{name}.json": {"data": records} for name, records in self.tables.items()}

    def add(self, table, **members):
        self.tables[table].append(record(**members))
        return self.tables[table][-1]

    def begin(self, part_id, skin=None):
        self.part_id, self.skin = part_id, skin
        self.setting = {}
        self.story = self.trial = self.step = None

    def next_id(self, kind):
        self.serials[self.part_id, kind] += 1
        return f"{self.part_id}_{kind}_{self.serials[self.part_id, kind]}"

    def line(self, block, is_detour=False):
        """Every line starts on an empty screen, so it restates the background and music that it inherits."""
        # The accused of a trial stays in her own clothes, as in a questioning.
        accused = [self.trial["charaId"]] if self.trial else []
        pages = staged_pages(block.rows, self.cast, self.skin, undressed=accused)
        for page in pages:
            if isinstance(page.get("bg"), tuple):
                page["bg"] = self.furnished(*page["bg"])
        pages[0] = self.setting | pages[0]
        if not is_detour:
            self.setting = self.setting | {key: page[key] for page in pages for key in ("bg", "bgm") if key in page}
        return self.add("lines", lineId=self.next_id("line"), pages=pages)["lineId"]

    def icon(self, name):
        return self.cast[name]["icon"] if name in self.cast else None

    def item_ids(self, ids):
        if unknown := set(ids) - {item["itemId"] for item in self.tables["items"]}:
            raise ScriptError(f"unknown items {unknown}")
        return ids

    # Chapters and parts

    def on_chapter(self, block):
        chapter_id, label, title = block.fields
        self.add("chapters", chapterId=chapter_id, chapterLabel=label, chapterTitle=title,
                 thumbnail=block.options["thumbnail"], parts=[])

    def add_part(self, block, part_type, lives=0, **members):
        self.begin(block.fields[0], block.options.get("skin"))
        self.tables["chapters"][-1]["parts"].append(record(
            partId=self.part_id, type=part_type, title=block.fields[1], lifeToUse=lives, shareRewardTickets=1,
            isDebug=block.flag("debug"), isEnd=block.flag("end"), endType=block.options.get("end"),
            unlockConditionId=block.options.get("unlock"),
            appearCharactersAtClubRoom=block.names("joins") or None, **members))

    def on_condition(self, block):
        def cleared(target):
            episode_id, part_id = target.split("/")
            return {"condition": "part_clear", "episodeId": episode_id, "targetId": part_id}

        self.add("part_unlock_conditions", conditionId=block.fields[0], conditionSet=[
            {"status": status, "conditions": [cleared(target) for target in block.names(status)]}
            for status in block.options])

    def on_awake(self, block):
        self.awake = self.everyone = block.fields

    def on_asleep(self, block):
        self.add("next_date", chapterId=self.tables["chapters"][-1]["chapterId"], message=block.rows[0],
                 targetCharas=block.fields, suspects=self.awake, shownCharas=self.everyone)
        self.awake = [who for who in self.awake if who not in block.fields]

    def on_items(self, block):
        for row in block.rows:
            item_id, name, description = cells(row)
            self.add("items", itemId=item_id, name=name, image=f"{item_id}.png",
                     description=broken(description, (EVIDENCE, FOUND, CONFIRM), row.where))

    # Story parts, and the sections that trials share with them

    def on_story(self, block):
        self.add_part(block, "ストーリー")
        self.open_story(block)

    def open_story(self, block):
        self.story = self.add("stories", partId=self.part_id, itemIds=self.item_ids(block.names("items")), sections=[])
        self.on_section(block)

    def on_section(self, block):
        if self.trial:
            self.asker = {"lineId": self.line(block), "targetCharaId": self.trial["charaId"]}
            self.trial["sections"].append(self.asker)
        else:
            self.asker = {"lineId": self.line(block)}
            sections = self.story["sections"]
            sections.append(record(sectionId=len(sections) + 1, watchAdAtFirst=block.flag("ad"), contents=[self.asker]))

    # Questions put to the player, and what follows each answer

    def on_ask(self, block):
        choice_id = self.asker["choicesId" if self.trial else "choiceId"] = self.next_id("choice")
        self.question = self.add("choices", choiceId=choice_id, question=block.fields[0],
                                 limitSeconds=block.number("seconds"), choices=[])

    def add_answer(self, block, **outcome):
        text, friends = block.fields[0], block.names("friends")
        self.question["choices"].append(record(
            text=text, reactionLineId=self.line(block, is_detour=True), charaIcon=self.icon(text),
            friendPoint=len(friends), targetCharaIds=friends or None, **outcome))

    def on_right(self, block):
        self.add_answer(block, isCorrect=True)

    def on_wrong(self, block):
        self.add_answer(block)

    def on_fatal(self, block):
        self.add_answer(block, isBadEnd=True)

    def on_late(self, block):
        self.question["timeOverReactionLineId"] = self.line(block, is_detour=True)

    def pose_puzzle(self, table, id_key, **members):
        self.asker[id_key] = self.next_id(table)
        self.question = self.add(table, **{id_key: self.asker[id_key]}, **members)

    def on_solved(self, block):
        self.question["correctReactionLineId" if self.trial else "successLineId"] = self.line(block, is_detour=True)

    def on_failed(self, block):
        self.question["incorrectReactionLineId" if self.trial else "failureLineId"] = self.line(block, is_detour=True)

    # Investigations

    def on_room(self, block):
        self.room_id, name = block.fields
        floor, parent = block.number("floor"), block.options.get("inside")
        self.add("rooms", roomId=self.room_id, name=name, imageDir=self.room_id, bgm="survey.mp3",
                 pageImage=f"{block.options.get('bg', self.room_id)}.jpg", prevRoomId=parent,
                 baseRoomId=floor and self.room_id)
        if "morning" in block.options:
            morning = self.mornings[self.room_id] = f"{self.room_id}_morning"
            self.add("rooms", roomId=morning, name=name, imageDir=self.room_id, bgm="survey.mp3",
                     pageImage=f"{block.options['morning']}.jpg", prevRoomId=self.mornings.get(parent, parent),
                     baseRoomId=floor and self.room_id)
        if floor:
            icon = f"map{floor}_{self.room_id}"
            self.add("base_rooms", baseRoomId=self.room_id, floor=floor, roomIcon=icon, roomTitle=f"{icon}_ja")

    def on_survey(self, block):
        self.add_part(block, "調査", appearCharactersAtSurvey=[])
        # A survey held +morning goes on in the morning rooms wherever a room has one.
        self.lighting = self.mornings if block.flag("morning") else {}
        self.standing = Counter()
        self.fixtures = {}
        for object_id, (room, gimmick) in self.lasting_fixtures.items():
            if room in self.lighting:
                room, thing = self.lighting[room], object_id.removeprefix(f"{room}_")
                object_id = self.place(room, thing, is_asleep=False)
                gimmick = gimmick | {"objectId": object_id}
            self.fixtures[object_id] = room, gimmick
        self.steps = self.add("surveys", partId=self.part_id, progresses=[])["progresses"]
        self.gimmicks = self.add("fixed_gimmicks", partId=self.part_id, gimmicks=[])["gimmicks"]
        self.hints = self.add("survey_hints", partId=self.part_id, hints=[])["hints"]

    def on_step(self, block):
        self.step, rooms = len(self.steps) + 1, [self.lit(room) for room in block.names("rooms")]
        self.standing = Counter()
        step_map = self.add("maps", mapId=self.next_id("map"),
                            roomSet=[{"roomId": room, "isShowOnMap": True} for room in rooms])
        self.steps.append({"progressId": self.step, "mapId": step_map["mapId"], "bgm": "survey.mp3",
                           "lastAction": block.fields[0], "firstPosition": rooms[0],
                           "isUsableMap": not block.flag("nomap")})
        self.hints += [{"progressId": self.step, "text": broken(hint, (HINT,), hint.where)} for hint in block.rows]
        self.gimmicks += [fixture | {"progressId": self.step} for room, fixture in self.fixtures.values() if room in rooms]

    def lit(self, room):
        """The room as the survey's hour shows it."""
        return self.lighting.get(room, room)

    def place(self, room, thing, is_asleep):
        """The id of the object; people who are awake take the room's standing places in turn, dressed as the
        part says (`room_skeleton_festive_1`). Sleepers stay in their own clothes."""
        name, people = thing, []
        if thing in self.cast:
            self.standing[room] += not is_asleep
            outfit = self.outfits.get(self.skin, "basic")
            dressed = [] if is_asleep or outfit == "basic" else [outfit]
            state = "asleep" if is_asleep else str(self.standing[room])
            name, people = "_".join([self.cast[thing]["skeleton"], *dressed, state]), [thing]
            present = self.tables["chapters"][-1]["parts"][-1]["appearCharactersAtSurvey"]
            present += [thing] * (thing not in present)
        pictures = next(found["imageDir"] for found in self.tables["rooms"] if found["roomId"] == room)
        found = record(objectId=f"{room}_{name}", roomId=room, image=f"{pictures}_{name}.png", charaIds=people,
                       specialObject=thing == "arrow" and "矢印")
        if found not in self.tables["objects"]:
            self.tables["objects"].append(found)
        return found["objectId"]

    def on_tap(self, block):
        room, thing = block.fields[0].split(".")
        room, entered = self.lit(room), block.options.get("enter")
        object_id = self.place(room, thing, block.flag("asleep"))
        # Talking to somebody covers the room with its picture, lest they be seen twice, and with what lies in it.
        scenery = next(found for found in self.tables["rooms"] if found["roomId"] == room)
        backdrop = Backdrop(scenery, self.step, self.gimmicks) if self.step else scenery["pageImage"]
        self.setting = {"bg": backdrop} if thing in self.cast and not block.flag("asleep") else {}
        self.asker = record(
            objectId=object_id, progressId=self.step, lineId=self.line(block) if block.rows else None,
            nextRoomId=entered and self.lit(entered), collectableItems=self.item_ids(block.names("gives")) or None,
            friendPoint=block.number("bond"), isUpdate=block.flag("advance"), isBackToMapPage=block.flag("map"))
        if self.step:
            self.gimmicks[:] = [g for g in self.gimmicks if (g["objectId"], g["progressId"]) != (object_id, self.step)]
            self.gimmicks.append(self.asker)
        else:
            self.fixtures[object_id] = room, self.asker

    def on_number(self, block):
        description, answer = block.fields
        self.pose_puzzle("number_inputs", "numberInputId", description=description, answer=int(answer),
                         image=block.flag("image") and f"{block.options['image']}.png")

    def on_order(self, block):
        description, *images = block.fields
        self.pose_puzzle("image_match", "imageMatchId", description=description, bgImage="dials.png",
                         images=[f"{image}.png" for image in images])

    # Questionings

    def on_questioning(self, block):
        question = block.fields[2]
        self.add_part(block, "尋問", lives=1, shareText=f"{question} #ザルメノア", shareImage="questioning.jpg")
        self.add("blanked_questions", partId=self.part_id, question=question, charaId=block.options["host"],
                 skinCombinationId=self.skin or "デフォルト", turnNum=QUESTIONING_TURNS, blankAndChoices=[
                     {"blank": blank, "choices": [record(text=text) for text in candidates]}
                     for blank, *candidates in block.table()])
        self.add("question_items", partId=self.part_id, itemIds=self.item_ids(block.names("items")))
        for grade in _grades(block.options.get("prize"), is_trial=False):
            self.add("question_results", partId=self.part_id, **grade)

    def on_suspects(self, block):
        self.add("question_suspects", partId=self.part_id, suspects=[
            {"name": who, "profile": profile, "image": self.icon(who)} for who, profile in block.table()])

    def on_cards(self, block):
        self.add("card_questions", partId=self.part_id, cards=[
            {"question": broken(question, (HISTORY, CARD_TO_USE, CARD_BALLOON), row.where), "isYes": answer == "yes",
             "level": int(level[0]), "isCritical": level.endswith("!")}
            for row in block.rows for level, answer, question in [row.split(maxsplit=2)]])

    # Trials

    def on_trial(self, block):
        self.add_part(block, "裁判", lives=1)
        self.trial = self.add(
            "judges", partId=self.part_id, title=block.fields[1], charaId=block.options["host"],
            maxMistakeNum=TRIAL_MISTAKES, itemIds=self.item_ids(block.names("items")),
            rewards=_grades(block.options.get("prize"), is_trial=True), sections=[])
        self.on_section(block)

    def on_facing(self, block):
        faced = self.asker["targetCharaId"] = self.cast[block.fields[0]]["charaId"]
        if self.skin and faced != self.trial["charaId"]:
            self.asker["targetCharaSkin"] = self.skin

    def on_defeat(self, block):
        self.trial["badEndLineId"] = self.line(block, is_detour=True)

    def on_present(self, block):
        question, item_id = block.fields
        if item_id not in self.trial["itemIds"]:
            raise ScriptError(f"{item_id} is not among the trial's evidence")
        self.pose_puzzle("evidence_choices", "evidenceChoiceId", question=question, itemId=item_id)

    def on_spot(self, block):
        question, picture = block.fields
        self.pose_puzzle("puzzles", "puzzleId", question=question, limitSeconds=block.number("seconds"),
                         incorrectImage=f"{picture}.png", correctImage=f"{picture}_spot.png")
