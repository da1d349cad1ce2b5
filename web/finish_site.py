#!/usr/bin/env python3
"""Finishes the browser site around the compiled game: copies the page, its
manifest, icons and notices; writes the service worker with this build's
version and file list; then a gzip copy of every file (and a brotli copy where
the `brotli` command is present) for servers that send them as they are.

Usage: finish_site.py WEB_SOURCE_DIR ICON_DIR SITE_DIR"""
import gzip
import hashlib
import json
import os
import shutil
import subprocess
import sys

COMPRESSED = (".gz", ".br")
# Debian's copy of the font's licence, and the game's own.
FONT_COPYRIGHT = "/usr/share/doc/fonts-comic-neue/copyright"


def notices(web, site):
    text = open(os.path.join(web, "NOTICES.txt"), encoding="utf-8").read()
    licence = os.path.join(web, "..", "LICENSE")
    if os.path.exists(licence):
        text += "\n\nThe game's licence\n------------------\n\n" + open(licence, encoding="utf-8").read()
    if os.path.exists(FONT_COPYRIGHT):
        text += "\n\nThe font's copyright and licence\n--------------------------------\n\n"
        text += open(FONT_COPYRIGHT, encoding="utf-8").read()
    with open(os.path.join(site, "NOTICES.txt"), "w", encoding="utf-8") as f:
        f.write(text)


def write_if_changed(path, data):
    if os.path.exists(path) and open(path, "rb").read() == data:
        return
    with open(path + ".tmp", "wb") as f:
        f.write(data)
    os.replace(path + ".tmp", path)  # a server never sends a half-written copy


def newer(copy, source):
    return os.path.exists(copy) and os.path.getmtime(copy) >= os.path.getmtime(source)


def compress(site, files):
    brotli = shutil.which("brotli")
    for name in files:
        path = os.path.join(site, name)
        gz, br = path + ".gz", path + ".br"
        if name.endswith(".png"):  # compressed already
            for old in (gz, br):
                if os.path.exists(old):
                    os.remove(old)
            continue
        # A copy newer than its file is kept; mtime 0 makes the same file give the same copy.
        if not newer(gz, path):
            write_if_changed(gz, gzip.compress(open(path, "rb").read(), compresslevel=9, mtime=0))
        if not brotli:
            if os.path.exists(br):
                os.remove(br)  # an old copy would no longer match
        elif not newer(br, path):
            subprocess.run([brotli, "-f", "-q", "11", "-o", br + ".tmp", path], check=True)
            os.replace(br + ".tmp", br)


def main():
    web, icons, site = sys.argv[1:4]
    for name in ("index.html", "manifest.webmanifest"):
        shutil.copyfile(os.path.join(web, name), os.path.join(site, name))
    for name in sorted(os.listdir(icons)):
        if name.endswith(".png"):
            shutil.copyfile(os.path.join(icons, name), os.path.join(site, name))
    notices(web, site)
    files = sorted(n for n in os.listdir(site)
                   if os.path.isfile(os.path.join(site, n)) and not n.endswith(COMPRESSED) and n != "sw.js")
    # The build's version: a digest of everything the worker keeps.
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0" + open(os.path.join(site, name), "rb").read())
    version = digest.hexdigest()[:16]
    worker = open(os.path.join(web, "sw.js"), encoding="utf-8").read()
    worker = worker.replace("@BUILD@", version).replace("@FILES@", json.dumps(["./"] + files))
    with open(os.path.join(site, "sw.js"), "w", encoding="utf-8") as f:
        f.write(worker)
    compress(site, files + ["sw.js"])
    print(f"site version {version}")


if __name__ == "__main__":
    main()
