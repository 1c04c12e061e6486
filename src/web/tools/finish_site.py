#!/usr/bin/env python3
"""Finishes the site once every file is in place: writes the service worker with the list of
the files it keeps for offline use and a version that is a digest of their contents (a new
build with any change is a new version), then a compressed copy beside each file that
compresses well (NAME.br, NAME.gz) for servers that send those as they are.

A file in the site that the build did not name (left by an earlier build) is removed first.

Usage: finish_site.py SERVICE_WORKER_TEMPLATE SITE_DIR STAMP FILE..."""
import gzip
import hashlib
import json
import pathlib
import sys

import brotli

COPIES = (".br", ".gz")
# Kept out of the service worker's store: the worker itself, the compressed copies, and the
# single-file page, which is offered as a download and holds the site once more.
NOT_STORED = ("sw.js", "gasort.html")
# Already compressed, or too small to gain.
NOT_COMPRESSED = (".png", ".woff2")
SMALLEST = 256


def site_files(site):
    return sorted(p for p in site.rglob("*")
                  if p.is_file() and p.suffix not in COPIES)


def stored(site):
    files = [p for p in site_files(site) if p.relative_to(site).as_posix() not in NOT_STORED]
    names = [p.relative_to(site).as_posix() for p in files]
    digest = hashlib.sha256()
    for path, name in zip(files, names):
        digest.update(name.encode() + b"\0" + path.read_bytes() + b"\0")
    # The page is stored under the site's own address, as the browser asks for it.
    return ["./" if name == "index.html" else name for name in names], digest.hexdigest()[:16]


def write_worker(template, site):
    names, version = stored(site)
    text = template.read_text(encoding="utf-8")
    text = text.replace("@@VERSION@@", version).replace("@@FILES@@", json.dumps(names))
    (site / "sw.js").write_text(text, encoding="utf-8")


def compress(site):
    for stale in (p for p in site.rglob("*") if p.suffix in COPIES):
        stale.unlink()
    for path in site_files(site):
        data = path.read_bytes()
        if path.suffix in NOT_COMPRESSED or len(data) < SMALLEST:
            continue
        for suffix, packed in ((".gz", gzip.compress(data, 9, mtime=0)),
                               (".br", brotli.compress(data, quality=11))):
            if len(packed) < 0.9 * len(data):
                path.with_name(path.name + suffix).write_bytes(packed)


def remove_unnamed(site, named):
    keep = set(named) | {"sw.js"}
    for path in site_files(site):
        if path.relative_to(site).as_posix() not in keep:
            path.unlink()


def main():
    template, site, stamp = (pathlib.Path(arg) for arg in sys.argv[1:4])
    remove_unnamed(site, sys.argv[4:])
    write_worker(template, site)
    compress(site)
    stamp.write_text("")


if __name__ == "__main__":
    main()
