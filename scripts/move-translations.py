#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Moves texts from one context of the game's catalogues to another, translations and all, in
every catalogue of translations/:

    scripts/move-translations.py FROM TO [SOURCE...]

moves the messages of context FROM whose source text is one of the SOURCEs (every message of
FROM when none is given) to the end of context TO, which is made where a catalogue lacks it. A
context left without messages goes. Each file keeps the layout lupdate writes; a message that TO
already holds with another translation stops the move before any file is written. Change the
sources to the new context, then refresh the catalogues as usual
(cmake --build --preset dev --target update_translations): nothing is left to translate.
"""
import pathlib
import re
import sys

FOLDER = pathlib.Path(__file__).resolve().parent.parent / "translations"
CONTEXT = re.compile(r"<context>\n    <name>(.*?)</name>\n(.*?)</context>\n", re.S)
MESSAGE = re.compile(r"    <message[^>]*>\n.*?    </message>\n", re.S)


def unescape(text):
    text = re.sub(r"&#x([0-9a-fA-F]+);", lambda m: chr(int(m.group(1), 16)), text)
    for entity, letter in (("&lt;", "<"), ("&gt;", ">"), ("&apos;", "'"), ("&quot;", '"'),
                           ("&amp;", "&")):
        text = text.replace(entity, letter)
    return text


def key(message):
    """The source text and disambiguation that name a message within its context."""
    source = re.search(r"<source>(.*?)</source>", message, re.S).group(1)
    comment = re.search(r"<comment>(.*?)</comment>", message, re.S)
    return unescape(source), unescape(comment.group(1)) if comment else ""


def translations(message):
    return re.findall(r"<(?:translation|numerusform)[^>]*>(.*?)</", message, re.S)


def move(text, source_context, target_context, sources):
    contexts = {m.group(1): m for m in CONTEXT.finditer(text)}
    if source_context not in contexts:
        return text, 0
    body = contexts[source_context].group(2)
    messages = MESSAGE.findall(body)
    moving = [m for m in messages if not sources or key(m)[0] in sources]
    if not moving:
        return text, 0
    staying = [m for m in messages if m not in moving]
    target = contexts.get(target_context)
    held = {key(m): m for m in MESSAGE.findall(target.group(2))} if target else {}
    added = []
    for message in moving:
        twin = held.get(key(message))
        if twin is None:
            added.append(message)
        elif translations(twin) != translations(message):
            raise SystemExit("%s holds %r with another translation" % (target_context,
                                                                       key(message)))

    def block(name, body):
        return "<context>\n    <name>%s</name>\n%s</context>\n" % (name, body)

    # Each change replaces a stretch of the original text, the later ones first.
    source = contexts[source_context]
    changes = [(source.start(), source.end(),
                block(source_context, "".join(staying)) if staying else "")]
    if target:
        changes.append((target.start(), target.end(),
                        block(target_context, target.group(2) + "".join(added))))
    else:
        after = [m for n, m in contexts.items() if n > target_context]
        place = min(m.start() for m in after) if after else text.rindex("</TS>")
        changes.append((place, place, block(target_context, "".join(added))))
    for start, end, replacement in sorted(changes, reverse=True):
        text = text[:start] + replacement + text[end:]
    return text, len(moving)


def main(arguments):
    if len(arguments) < 2:
        raise SystemExit(__doc__)
    source_context, target_context, *sources = arguments
    catalogues = sorted(FOLDER.glob("tallyvine_*.ts"))
    results = {}
    for path in catalogues:
        text = path.read_text(encoding="utf-8")
        results[path] = move(text, source_context, target_context, set(sources))
    for path, (text, _) in results.items():
        path.write_text(text, encoding="utf-8")
    for path, (_, moved) in results.items():
        print("%s: %d moved from %s to %s" % (path.name, moved, source_context, target_context))


if __name__ == "__main__":
    main(sys.argv[1:])
