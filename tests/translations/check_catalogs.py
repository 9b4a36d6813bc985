#!/usr/bin/env python3
"""Checks the translation catalogs: each is complete, keeps every placeholder, gives counted texts
their plural forms, and holds exactly the texts the sources mark (lupdate run again changes nothing).

usage: check_catalogs.py LUPDATE SOURCE_DIR CATALOG.ts... -- LUPDATE_OPTION...
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

# Plural forms Qt's lrelease expects per language (Qt's own numerus rules).
PLURAL_FORMS = {"en": 2, "de": 2, "fr": 2, "es": 2, "pt": 2, "ja": 1, "zh": 1}
PLACEHOLDER = re.compile(r"%L?(?:n|\d{1,2})")


def messages(catalog):
    root = ET.parse(catalog).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message


def identities(catalog):
    return {(name, m.findtext("source"), m.findtext("comment") or "") for name, m in messages(catalog)}


def language_of(catalog):
    return ET.parse(catalog).getroot().get("language", "").split("_")[0]


def problems_of(catalog):
    language = language_of(catalog)
    forms_wanted = PLURAL_FORMS.get(language)
    if forms_wanted is None:
        yield f"no plural rule known for language {language!r}"
        return
    for context, message in messages(catalog):
        source = message.findtext("source") or ""
        where = f"{context}: {source!r}"
        translation = message.find("translation")
        kind = translation.get("type") if translation is not None else "missing"
        if kind is not None:
            yield f"{where}: translation is {kind}"
            continue
        numerus = message.get("numerus") == "yes"
        if "%n" in source and not numerus:
            yield f"{where}: counts with %n but has no plural forms"
        forms = [f.text or "" for f in translation.iter("numerusform")] if numerus else [translation.text or ""]
        if numerus and len(forms) != forms_wanted:
            yield f"{where}: {len(forms)} plural forms, {language} has {forms_wanted}"
        wanted = set(PLACEHOLDER.findall(source))
        for form in forms:
            found = set(PLACEHOLDER.findall(form))
            # A singular form may say the count in words ("ein Bild") instead of %n.
            allowed = [found, found | {"%n"}] if numerus else [found]
            if not form.strip():
                yield f"{where}: empty translation"
            elif wanted not in allowed:
                yield f"{where}: placeholders {sorted(wanted)} become {sorted(found)} in {form!r}"

def stale_texts(lupdate, source_dir, catalog, options):
    """Texts the sources mark that the catalog lacks, and texts it holds that no source marks."""
    with tempfile.TemporaryDirectory() as scratch:
        fresh = Path(scratch) / catalog.name
        shutil.copy(catalog, fresh)
        # The English catalog carries only the counted texts.
        plurals_only = ["-pluralonly"] if language_of(catalog) == "en" else []
        subprocess.run([lupdate, "-silent", *plurals_only, *options, str(source_dir), "-ts", str(fresh)],
                       check=True, stderr=subprocess.DEVNULL)
        before, after = identities(catalog), identities(fresh)
    return sorted(after - before), sorted(before - after)


def main(argv):
    split = argv.index("--")
    lupdate, source_dir, *catalogs = argv[1:split]
    options = argv[split + 1:]
    failures = 0
    for catalog in map(Path, catalogs):
        found = list(problems_of(catalog))
        added, removed = stale_texts(lupdate, source_dir, catalog, options)
        found += [f"{c}: {s!r} is marked in the sources but not in the catalog" for c, s, _ in added]
        found += [f"{c}: {s!r} is in the catalog but no longer in the sources" for c, s, _ in removed]
        for problem in found:
            print(f"{catalog.name}: {problem}")
        failures += len(found)
    if failures:
        print(f"{failures} problem(s); run `cmake --build build --target update_translations` and translate.")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
