#!/usr/bin/env python3
"""Writes the site's service worker: the worker's source with the list of every file of the build,
each with its revision and its Subresource Integrity digest, as precaching lists are written
({url, revision, integrity}), the build's name, made from that list, and the names of the messages
the page and the worker say to each other, as the page's face/messages.js (beside the template)
has them.

    write_worker.py SITE TEMPLATE

Every file in SITE but the worker itself and the teacher's camera reader (NOT_KEPT) goes on the
list; the worker goes to SITE/sw.js.
"""
import base64
import hashlib
import json
import re
import sys
from pathlib import Path

WORKER = "sw.js"
# The teacher's camera reader and its licence: only the teacher's page asks for them, and only
# with its camera on, so a pupil's device does not keep them; without a network the page says
# that it cannot read by camera, and typing and pasting work as before.
NOT_KEPT = {"qr_reader.js", "LICENSE-jsqr.txt"}


def precache_list(site: Path) -> list[dict]:
    entries = []
    for path in sorted(p for p in site.rglob("*") if p.is_file()):
        url = path.relative_to(site).as_posix()
        if url == WORKER or url in NOT_KEPT:
            continue
        digest = hashlib.sha256(path.read_bytes()).digest()
        entries.append({
            "url": url,
            "revision": digest.hex()[:20],
            "integrity": "sha256-" + base64.b64encode(digest).decode("ascii"),
        })
    return entries


def messages(module: Path) -> str:
    """The object of `export const MESSAGES = {...};`, written as a JSON object."""
    found = re.search(r"export const MESSAGES = (\{.*?\});", module.read_text(encoding="utf-8"), re.S)
    if not found:
        sys.exit(f"{module}: no MESSAGES")
    pairs = re.findall(r"(\w+): '([^']*)'", found.group(1))
    return json.dumps(dict(pairs), separators=(",", ":"), ensure_ascii=False)


def main() -> None:
    site, template = Path(sys.argv[1]), Path(sys.argv[2])
    entries = precache_list(site)
    listed = json.dumps(entries, separators=(",", ":"))
    build = hashlib.sha256(listed.encode("utf-8")).hexdigest()[:16]
    worker = template.read_text(encoding="utf-8")
    names = messages(template.parent / "face" / "messages.js")
    for mark, value in (("@BUILD@", build), ("@PRECACHE@", listed), ("@MESSAGES@", names)):
        if mark not in worker:
            sys.exit(f"{template}: no {mark} to fill in")
        worker = worker.replace(mark, value)
    (site / WORKER).write_text(worker, encoding="utf-8")
    # The build's name, and the bytes a pupil's device keeps: every file listed, and the worker.
    kept = sum((site / entry["url"]).stat().st_size for entry in entries) + (site / WORKER).stat().st_size
    print(build, kept)


if __name__ == "__main__":
    main()
