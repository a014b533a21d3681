"""Hand-written data: checked, then copied or merged."""

import json

from . import BuildError

COPIED_FOLDERS = {"json": "json/", "modules": "", "server": "server/"}
# Texts of hand-written data and the windows of `kit.rows` that show them: by file and member, and
# by dictionary key.
WINDOWS_OF_MEMBERS = {"characters.json": {"profile": ("PROFILE",)}}
WINDOWS_OF_WORDINGS = {"尋問Tips ": ("HELPER",)}


def read_json(path):
    try:
        return json.loads(path.read_bytes())
    except ValueError as error:
        raise BuildError(f"{path}: {error}") from None


def _table(records):
    return json.dumps({"data": records}, ensure_ascii=False, indent=1).encode()


def add_copies(folder, content):
    for name, prefix in COPIED_FOLDERS.items():
        for path in sorted((content / name).rglob("*")):
            if path.suffix in (".json", ".module"):
                read_json(path)
            if path.is_file():
                relative = path.relative_to(content / name)
                bytes_ = _with_rows(path) if str(relative) in WINDOWS_OF_MEMBERS else path.read_bytes()
                folder.add(f"{prefix}{relative}", bytes_, path)


def _where(path, text):
    """The file and line at which a text is written."""
    written = json.dumps(text, ensure_ascii=False)
    source = path.read_text(encoding="utf-8")
    return f"{path.name}:{source[: max(source.find(written), 0)].count(chr(10)) + 1}"


def _fitted(path, text, window_names):
    # Imported here: the recipes' workers import this module, and must see what they read of kit.
    from kit import rows

    try:
        return rows.fitted(text, [getattr(rows, name) for name in window_names], _where(path, text))
    except rows.RowError as error:
        raise BuildError(str(error)) from None


def _with_rows(path):
    """A table whose texts are broken into rows for the windows that show them."""
    document = read_json(path)
    for entry in document["data"]:
        for member, windows in WINDOWS_OF_MEMBERS[path.name].items():
            if member in entry:
                entry[member] = _fitted(path, entry[member], windows)
    return json.dumps(document, ensure_ascii=False, indent=1).encode()


def add_dictionary(folder, content):
    entries = {}
    for path in sorted((content / "dictionary").glob("*.json")):
        wordings = read_json(path)
        if not isinstance(wordings, dict) or not all(isinstance(w, str) for w in wordings.values()):
            raise BuildError(f"{path}: expected an object of texts")
        for key, wording in wordings.items():
            for prefix, windows in WINDOWS_OF_WORDINGS.items():
                if key.startswith(prefix):
                    wording = _fitted(path, wording, windows)
            first_wording, first_path = entries.setdefault(key, (wording, path))
            if first_wording != wording:
                raise BuildError(f'{path}: "{key}" is worded differently in {first_path}')
    records = [{"id": key, "ja": wording} for key, (wording, _) in entries.items()]
    folder.add("json/dictionary.json", _table(records), "content/dictionary")


def add_tutorials(folder, content):
    """A source is a list of tutorials, bare or as the member `data`."""
    tutorials = {}
    for path in sorted((content / "tutorials").glob("*.json")):
        document = read_json(path)
        for tutorial in (
            document.get("data", [document]) if isinstance(document, dict) else document
        ):
            if not isinstance(tutorial, dict) or not {"tutorialId", "pages"} <= tutorial.keys():
                raise BuildError(f"{path}: a tutorial needs a tutorialId and pages")
            if tutorials.setdefault(tutorial["tutorialId"], tutorial) is not tutorial:
                raise BuildError(f'{path}: "{tutorial["tutorialId"]}" is defined twice')
            for page in tutorial["pages"]:
                if "message" in page:
                    page["message"] = _fitted(path, page["message"], ("TUTORIAL",))
    folder.add("json/tutorials.json", _table(list(tutorials.values())), "content/tutorials")
