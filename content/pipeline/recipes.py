"""Finds the recipes and runs the stale ones, each in a process of its own."""

import importlib
import os
import runpy
import sys
import traceback
from pathlib import Path

from . import CONTENT, BuildError
from .cache import fingerprint

RECIPE_FOLDERS = ("art", "skeletons", "sound", "story")


def find():
    """A file whose name starts with an underscore is a module for recipes, not a recipe."""
    return sorted(
        str(path.relative_to(CONTENT))
        for folder in RECIPE_FOLDERS
        for path in (CONTENT / folder).rglob("[!_]*.py")
    )


def results(cache, recipes=None):
    """Every recipe's result, from the cache where it can be."""
    found = {recipe: cache.find(recipe) for recipe in recipes or find()}
    stale = [recipe for recipe, result in found.items() if result is None]
    if stale:
        found.update(_run_all(stale, cache))
    return found


def _run_all(recipes, cache):
    # Loaded here: a build with nothing to do never pays for them, and the workers inherit them.
    import multiprocessing
    from concurrent.futures import ThreadPoolExecutor

    os.environ["OPENBLAS_NUM_THREADS"] = "1"
    context = multiprocessing.get_context("forkserver")
    context.set_forkserver_preload(["numpy", "cairo", "gi", "PIL.Image", "PIL.ImageFilter"])

    def run(recipe):
        receiver, sender = context.Pipe(duplex=False)
        worker = context.Process(target=_work, args=(recipe, cache, sender))
        worker.start()
        sender.close()
        try:
            return receiver.recv()
        except EOFError:
            return "it crashed"

    with ThreadPoolExecutor(os.cpu_count()) as pool:
        outcomes = dict(zip(recipes, pool.map(run, recipes)))
    failures = [
        f"recipe content/{recipe} failed:\n{outcome}"
        for recipe, outcome in outcomes.items()
        if isinstance(outcome, str)
    ]
    if failures:
        raise BuildError("\n".join(failures))
    return outcomes


def _watch_inputs(inputs):
    """Notes every module, file and folder listing that is read from content/ from now on."""

    def hook(event, args):
        if event not in ("open", "os.listdir", "os.scandir") or isinstance(args[0], int):
            return
        caller = sys._getframe(1).f_code
        if event != "open" and "importlib" in caller.co_filename:
            return
        path = Path(os.path.abspath(os.fsdecode(args[0] or ".")))
        if path.parent.name == "__pycache__":
            path = path.parent.parent / f"{path.name.split('.')[0]}.py"
        if path.is_relative_to(CONTENT):
            name = str(path.relative_to(CONTENT))
            if name not in inputs:
                inputs[name] = None  # Fingerprinting opens the file, which comes back here.
                inputs[name] = fingerprint(name)

    sys.addaudithook(hook)


def _work(recipe, cache, sender):
    """Sends back the stored result, or the failure as text."""
    sys.dont_write_bytecode = True
    sys.path.append(str((CONTENT / recipe).parent))
    inputs = {}
    _watch_inputs(inputs)
    try:
        runpy.run_path(str(CONTENT / recipe), run_name="__main__")
        files, positions = importlib.import_module("kit.output").finish()
        sender.send(cache.store(recipe, dict(inputs), files, positions))
    except Exception:
        sender.send(traceback.format_exc())
