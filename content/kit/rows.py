"""Our texts in the windows that show them: rows broken between phrases (文節), and checked there.

A text is broken once for every window that it reaches, so each row must fit each of them. The
windows lay rows out as the game's typewriter (`extension/marker_text`) and text blocks
(`platform/text`) do, so a text that passes here wraps nowhere by itself, but in the log, which
runs a page's rows together and breaks them only where a phrase ends. A row never ends inside a
phrase or inside a highlight, never starts with a full-width space (which stays with the phrase
before it), and a last row never holds one character alone (with at most its closing marks).
"""

import functools
from dataclasses import dataclass, replace

import MeCab

from .lettering import Lettering

# Where the log had a page's line feed: not drawn, and a row may break there.
SOFT_BREAK = "\u200b"
# The typewriter lets these hang past the margin, at the end of their row; the log, which breaks
# its rows only where phrases end, lets a full-width space hang too.
HANGING = set("。、？?！!♪")
HANGING_IN_LOG = HANGING | {"　"}
# Never at the start of a row.
CLOSING = set("　、。，．,.！？!?：；・）」』】〉》〕］｝”’)…ー～〜♪々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ")
OPENING = set("（「『【〈《〔［｛“‘(")
# The log breaks a row after these when no closing mark follows (but for the …… that may open a
# sentence), or at a soft break.
PHRASE_ENDS = set("、。！？!?」』）)　♪")


class RowError(ValueError):
    pass


@functools.cache
def advance(character):
    """The width of a character at size 1, as the display font gives it."""
    return Lettering(character, 1000).width / 1000


def _bare(text):
    """What is drawn, less the spaces that a row end swallows."""
    return "".join(c for c in text if c not in "*\n　" + SOFT_BREAK)


@dataclass(frozen=True)
class Window:
    name: str
    width: float
    size: float
    rows: int | None
    typed: bool = True  # the typewriter, else a text block
    log: bool = False  # 「…」 on one run, broken where phrases end

    def lay_out(self, text):
        """The rows as the game lays the text out, with its highlight marks."""
        if self.log:
            text = f"「{text.replace(chr(10), SOFT_BREAK)}」"
        return [row for paragraph in text.split("\n") for row in self._wrap(paragraph)]

    def _wrap(self, paragraph):
        rows, pen, opportunity = [""], 0.0, None
        for index, character in enumerate(paragraph):
            if character == "*":
                rows[-1] += character
                continue
            if character == SOFT_BREAK:
                opportunity = len(rows[-1])
                continue
            width = advance(character) * self.size
            if _bare(rows[-1]) and self._passes(pen + width, character):
                cut = opportunity if self.log and opportunity else len(rows[-1])
                rows[-1], carried = rows[-1][:cut], rows[-1][cut:]
                rows.append(carried)
                pen, opportunity = sum(self._step(c) for c in carried if c != "*"), None
            rows[-1] += character
            pen += self._step(character)
            following = paragraph[index + 1 : index + 2]
            if character in PHRASE_ENDS and following and (following not in CLOSING or following == "…"):
                opportunity = len(rows[-1])
        return rows

    def _passes(self, right, character):
        if self.typed:
            return character not in (HANGING_IN_LOG if self.log else HANGING) and right > self.width
        return right > self.width + 0.01

    def _step(self, character):
        # The typewriter sets each character a unit into the one before.
        return advance(character) * self.size - (1 if self.typed else 0)


# The windows of the game, as their views draw them.
STORY = Window("the dialogue window", 874, 26, 3)
LOG = Window("the log", 774, 26, 3, log=True)
HUB = Window("the club room's window", 454, 21, 3)
BESIDE_AD = Window("the window beside a framed ad", 460, 26, 3)
PRESENT = Window("the present window", 874, 28, 3)
HELPER = Window("the questioning helper", 190, 20, 4)
PROFILE = Window("the profile card", 600, 30, 4, typed=False)
EVIDENCE = Window("the evidence box", 480, 24, None, typed=False)
FOUND = Window("the evidence found", 560, 22, None, typed=False)
CONFIRM = Window("the trial's evidence confirm popup", 440, 26, None, typed=False)
# A tutorial page's text runs from 184 above the middle down to its page counter.
TUTORIAL = Window("the tutorial page", 380, 23, 12)
HINT = Window("the survey hint", 720, 24, 3, typed=False)
# The used cards: a question holds two rows above its answer in a row of the history.
HISTORY = Window("the used-card history", 280, 20, 2, typed=False)
CARD_TO_USE = Window("the card to use", 570, 26, None, typed=False)
CARD_BALLOON = Window("the card's balloon", 420, 24, None, typed=False)

_tagger = MeCab.Tagger()


def _starts_phrase(features, before):
    """Whether a word begins a phrase, given the word before it."""
    surface, kind, sub, conjugation = features
    if before is None:
        return True
    before_surface, before_kind, before_sub, _ = before
    if surface[0] == "…" and before_surface[-1] in "。！？!?」』":
        return True  # a sentence may open with ……
    if surface[0] in CLOSING or before_surface[-1] in OPENING or before_kind == "接頭詞":
        return False
    if surface[0] in OPENING or before_surface[-1] in PHRASE_ENDS:
        return True
    if kind in ("助詞", "助動詞") or sub in ("接尾", "非自立", "特殊"):  # 特殊: hearsay's そう
        return False
    if kind in ("名詞", "形容詞") and before_kind == "名詞":
        return False  # a compound: 廃部寸前, 4文字以上, 涙もろい
    # 確認する, タップする
    return not (kind == "動詞" and (before_sub == "サ変接続" or conjugation == "サ変・スル" and before_kind == "名詞"))


@functools.cache
def phrase_ends(plain):
    """The lengths of the bare text at which its phrases end."""
    words, node = [], _tagger.parseToNode(plain)
    while node:
        if node.surface and words and set(words[-1][0] + node.surface) == {"…"}:
            words[-1] = (words[-1][0] + node.surface, *words[-1][1:])
        elif node.surface:
            features = node.feature.split(",")
            words.append((node.surface, *features[:2], features[4] if len(features) > 4 else "*"))
        node = node.next
    ends, length, started = set(), 0, []
    for index, word in enumerate(words):
        starts = _starts_phrase(word, words[index - 1] if index else None)
        # …… that opens a phrase opens it for the word after it.
        if index and started[-1] and set(words[index - 1][0]) == {"…"}:
            starts = False
        following = words[index + 1][0] if index + 1 < len(words) else ""
        # A character alone before its closing marks stays with the word before it: ですホ。
        if len(word[0]) == 1 and (not following or following[0] in CLOSING) and index:
            starts = starts and words[index - 1][0][-1] in PHRASE_ENDS
        started.append(starts)
        if starts and length:
            ends.add(length)
        length += len(_bare(word[0]))
    return ends | {length}


def phrases(text):
    """The text as phrases, each with its closing marks; a highlight never ends inside one."""
    ends = phrase_ends(_bare(text))
    units, length, inside = [""], 0, False
    for character in text:
        # A phrase may start with a highlight, never inside one, and never with its end; a
        # full-width space belongs to the phrase before it.
        if character == "*":
            inside = not inside
            may_start = inside
        else:
            may_start = not inside and character != "　"
        if may_start and length in ends and _bare(units[-1]):
            units.append("")
        units[-1] += character
        length += len(_bare(character))
    return units


def faults(text, window):
    """What is wrong with the text's rows in the window."""
    rows = window.lay_out(text)
    found = []
    if window.rows and len(rows) > window.rows:
        found.append(f"{len(rows)} rows in {window.name}, which holds {window.rows}")
    ends = phrase_ends(_bare(text))
    written, length = set(), 0
    for row in text.split("\n"):
        written.add(length := length + len(_bare(row)))
    length = -1 if window.log else 0  # the log opens with 「
    for index, row in enumerate(rows[:-1]):
        length += len(_bare(row))
        if not window.log and length not in written:
            found.append(f"a row is too wide for {window.name}: {_bare(row)}")
        elif length not in ends:
            found.append(f"{window.name} breaks a phrase: {_bare(row)[-5:]} / {_bare(rows[index + 1])[:5]}")
        if rows[index + 1].lstrip("*").startswith("　"):
            found.append(f"a row starts with a space in {window.name}: {_bare(row)[-5:]} / {_bare(rows[index + 1])[:5]}")
        if "".join(rows[: index + 1]).count("*") % 2:
            found.append(f"a highlight crosses a row in {window.name}: {_bare(row)[-5:]} / {_bare(rows[index + 1])[:5]}")
    if len(rows) > 1 and _is_alone(rows[-1]):
        found.append(f"{window.name} leaves {_bare(rows[-1])} alone on its last row")
    return found


def _is_alone(row):
    return sum(c not in CLOSING for c in _bare(row)) <= 1


def check(text, windows, where):
    """Raises RowError when the text, as it is written, breaks badly in one of the windows."""
    if found := [fault for window in windows for fault in faults(text, window)]:
        raise RowError(f"{where}: {'; '.join(dict.fromkeys(found))}: {text!r}")


def broken(text, windows, where):
    """The text with line feeds between its phrases, where each row fits every window. The rows are
    as full as the windows allow, short enough that no window leaves a character alone at the end."""
    text = text.replace("\n", "")
    found = []
    for share in (1 - step / 40 for step in range(16)):
        candidate = _filled(phrases(text), [replace(window, width=window.width * share) for window in windows])
        found = [fault for window in windows for fault in faults(candidate, window)]
        if not found:
            return candidate
    raise RowError(f"{where}: {'; '.join(dict.fromkeys(found))}: {text!r}")


def fitted(text, windows, where):
    """The text as its writer broke it, checked; or broken here when it has no line feed. Paragraphs
    apart by an empty row are fitted one by one."""
    if "\n\n" in text:
        text = "\n\n".join(fitted(paragraph, windows, where) for paragraph in text.split("\n\n"))
        check(text, windows, where)
        return text
    if "\n" in text:
        check(text, windows, where)
        return text
    return broken(text, windows, where)


def _filled(units, windows):
    rows = [""]
    for unit in units:
        if _bare(rows[-1]) and not all(len(w.lay_out((rows[-1] + unit).rstrip("　"))) == 1 for w in windows):
            rows.append("")
        rows[-1] += unit
    return "\n".join(row.rstrip("　") for row in rows)
