#!/usr/bin/env python3
"""Runs the dump corpus (tests/corpus/scripts/) against a built game and keeps
or compares what each script leaves: every dump and screenshot it writes, the
last state (--dump), the store file, its output and its exit status.

  dump_corpus.sh record DIR [FLIPWORD]    run every script, keep the results in DIR
  dump_corpus.sh compare DIR_A DIR_B      report every result that differs
  dump_corpus.sh check [FLIPWORD]         record twice and compare (the corpus is
                                          deterministic) and check the expectations
  dump_corpus.sh run [FLIPWORD]           record once into a temporary folder: every
                                          script runs cleanly and meets its expectations

FLIPWORD defaults to build/flipword. ONLY=TEXT keeps the scripts whose name
contains TEXT; JOBS=N runs N scripts at once (default: the number of cores).
"""
import difflib
import json
import os
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
CORPUS = ROOT / "tests" / "corpus"
SCRIPTS = CORPUS / "scripts"
STORES = CORPUS / "stores"
STORE = "store.ini"
LAST = "last.json"


class Script:
    def __init__(self, path):
        self.path = path
        self.name = path.stem
        self.args, self.store, self.store_from, self.expects = [], None, None, []
        for line in path.read_text().splitlines():
            if not line.startswith("# "):
                if line.strip():
                    break
                continue
            head, _, rest = line[2:].partition(":")
            rest = rest.strip()
            if head == "args":
                self.args += rest.split()
            elif head == "store":
                self.store = rest
            elif head == "store-from":
                self.store_from = rest
            elif head == "expect":
                self.expects.append((LAST, rest))
            elif head.startswith("expect "):
                self.expects.append((head[len("expect "):].strip(), rest))


def scripts():
    only = os.environ.get("ONLY", "")
    found = [Script(p) for p in sorted(SCRIPTS.glob("*.txt"))]
    names = {s.name for s in found}
    for s in found:
        if s.store_from and s.store_from not in names:
            sys.exit(f"{s.name}: no script {s.store_from} to take the store from")
    chosen = [s for s in found if only in s.name]
    # A script that starts from another's store needs that one run first.
    wanted = {s.name for s in chosen}
    for s in chosen:
        if s.store_from and s.store_from not in wanted:
            chosen.append(next(t for t in found if t.name == s.store_from))
            wanted.add(s.store_from)
    return chosen


def facts(dump):
    board = ["".join(row) for row in dump.get("board", [])]
    cells = "".join(board)
    return {
        "d": dump, "v": dump.get("values", {}), "screen": dump.get("screen"), "board": board,
        "texts": {t["text"] for t in dump.get("texts", [])},
        "kinds": [e["kind"] for e in dump.get("elements", [])],
        "placed": sum(ch != "*" for ch in cells),
        "mine": sum(ch.isupper() for ch in cells), "theirs": sum(ch.islower() for ch in cells),
    }


def run_one(script, game, out):
    folder = out / script.name
    if folder.exists():
        shutil.rmtree(folder)
    folder.mkdir(parents=True)
    if script.store:
        shutil.copyfile(STORES / script.store, folder / STORE)
    elif script.store_from:
        shutil.copyfile(out / script.store_from / STORE, folder / STORE)
    # The script is run from a copy beside its results, so that a message names no
    # checkout and a comparison of results from different scripts shows at once.
    shutil.copyfile(script.path, folder / "script.txt")
    command = [str(game), "--headless", "--store", STORE, "--dump", LAST, *script.args, "--script", "script.txt"]
    with open(folder / "output.txt", "w") as output:
        status = subprocess.run(command, cwd=folder, stdout=output, stderr=subprocess.STDOUT).returncode
    (folder / "status.txt").write_text(f"{status}\n")
    problems = [] if status == 0 else [f"exit status {status} ({(folder / 'output.txt').read_text().strip()})"]
    for file, expr in script.expects:
        try:
            if file.startswith("any "):
                dumps = sorted(folder.glob(file[len("any "):]))
                holds = any(eval(expr, {}, facts(json.loads(p.read_text()))) for p in dumps)
            else:
                holds = eval(expr, {}, facts(json.loads((folder / file).read_text())))
        except Exception as e:  # a missing dump or a bad expression
            holds, expr = False, f"{expr} ({type(e).__name__}: {e})"
        if not holds:
            problems.append(f"{file}: expected {expr}")
    return script.name, problems


def record(out, game):
    game = Path(game).resolve()
    if not os.access(game, os.X_OK):
        sys.exit(f"no game at {game}")
    out.mkdir(parents=True, exist_ok=True)
    chosen = scripts()
    # Results of scripts that are no longer in the corpus would show up in a comparison.
    if not os.environ.get("ONLY"):
        names = {s.name for s in chosen}
        for old in out.iterdir():
            if old.is_dir() and (old / "status.txt").exists() and old.name not in names:
                shutil.rmtree(old)
    jobs = int(os.environ.get("JOBS", os.cpu_count() or 2))
    results = []
    # Two rounds: the scripts that start from another's store run after it.
    for round_ in ([s for s in chosen if not s.store_from], [s for s in chosen if s.store_from]):
        with ThreadPoolExecutor(max_workers=jobs) as pool:
            results += list(pool.map(lambda s: run_one(s, game, out), round_))
    failed = [(name, p) for name, p in results if p]
    for name, problems in failed:
        for p in problems:
            print(f"{name}: {p}")
    files = sum(1 for _ in out.rglob("*") if _.is_file())
    print(f"{len(results)} scripts, {files} files in {out}" + (f"; {len(failed)} scripts fell short" if failed else ""))
    return 0 if not failed else 1


def differing_paths(a, b, path="", limit=8):
    """The first paths at which two JSON values differ."""
    if type(a) is not type(b):
        return [f"{path or '.'}: {json.dumps(a)[:60]} / {json.dumps(b)[:60]}"]
    if isinstance(a, dict):
        found = []
        for k in sorted(set(a) | set(b)):
            if k not in a or k not in b:
                found.append(f"{path}.{k}: only in {'the second' if k not in a else 'the first'}")
            else:
                found += differing_paths(a[k], b[k], f"{path}.{k}", limit)
            if len(found) >= limit:
                break
        return found[:limit]
    if isinstance(a, list):
        found = [] if len(a) == len(b) else [f"{path}: {len(a)} items / {len(b)}"]
        for i, (x, y) in enumerate(zip(a, b)):
            found += differing_paths(x, y, f"{path}[{i}]", limit)
            if len(found) >= limit:
                break
        return found[:limit]
    return [] if a == b else [f"{path or '.'}: {json.dumps(a)[:60]} / {json.dumps(b)[:60]}"]


def compare(a, b):
    def listing(d):
        return {p.relative_to(d).as_posix() for p in d.rglob("*") if p.is_file()}
    fa, fb = listing(a), listing(b)
    if not fa:
        sys.exit(f"nothing recorded in {a}")
    differ = 0
    for rel in sorted(fa - fb):
        print(f"only in {a}: {rel}")
        differ += 1
    for rel in sorted(fb - fa):
        print(f"only in {b}: {rel}")
        differ += 1
    for rel in sorted(fa & fb):
        x, y = (a / rel).read_bytes(), (b / rel).read_bytes()
        if x == y:
            continue
        differ += 1
        print(f"differs: {rel}")
        if rel.endswith(".json"):
            try:
                for line in differing_paths(json.loads(x), json.loads(y)):
                    print(f"    {line}")
            except ValueError:
                pass
        elif not rel.endswith(".png"):
            lines = difflib.unified_diff(x.decode(errors="replace").splitlines(),
                                         y.decode(errors="replace").splitlines(), lineterm="", n=1)
            print("    " + "\n    ".join(list(lines)[2:14]))
    print(f"{len(fa | fb)} files, {differ} differ" if differ else f"{len(fa)} files, all identical")
    return 0 if differ == 0 else 1


def main(argv):
    if len(argv) < 2 or argv[1] in ("-h", "--help"):
        print(__doc__.split("\n\n")[1])
        return 0 if len(argv) >= 2 else 2
    verb, rest = argv[1], argv[2:]
    default_game = ROOT / "build" / "flipword"
    if verb == "record" and len(rest) in (1, 2):
        return record(Path(rest[0]).resolve(), rest[1] if len(rest) == 2 else default_game)
    if verb == "compare" and len(rest) == 2:
        return compare(Path(rest[0]).resolve(), Path(rest[1]).resolve())
    if verb in ("check", "run") and len(rest) <= 1:
        game = rest[0] if rest else default_game
        with tempfile.TemporaryDirectory(prefix="dump-corpus-") as tmp:
            status = record(Path(tmp) / "first", game)
            if verb == "check":
                status = max(status, record(Path(tmp) / "second", game))
                status = max(status, compare(Path(tmp) / "first", Path(tmp) / "second"))
            return status
    print(__doc__.split("\n\n")[1], file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
