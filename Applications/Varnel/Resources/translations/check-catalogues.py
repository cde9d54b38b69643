"""Checks translation catalogues: every message translated, none left from a text that is gone, the
placeholders (%1, %L2, %n) and the accelerator of each translation those of its source, and as many
plural forms as the catalogue's language has.

Usage: check-catalogues.py CATALOGUE.ts... ; prints one line per fault and exits 1 when there is any."""
import re
import sys
import xml.etree.ElementTree as ElementTree

# Plural forms per language, as lupdate and lrelease count them.
PLURAL_FORMS = {
    "de": 2, "en": 2, "es": 2, "fr": 2, "it": 2, "nl": 2, "pt": 2,
    "pl": 3, "ru": 3,
    "ja": 1, "ko": 1, "tr": 1, "zh": 1,
}
PLACEHOLDER = re.compile(r"%L?(?:\d{1,2}|n)")
ENTITY = re.compile(r"&(?:#\d+|#x[0-9a-fA-F]+|\w+);")
ACCELERATOR = re.compile(r"&(?=[^&\s])")


def placeholders(text):
    return sorted(set(PLACEHOLDER.findall(text)))


def accelerators(text):
    return len(ACCELERATOR.findall(ENTITY.sub("", text.replace("&&", ""))))


def check_text(source, text, where):
    faults = []
    if not text:
        faults.append(where + "empty translation")
        return faults
    if placeholders(text) != placeholders(source):
        faults.append(where + "placeholders %s, source has %s" % (placeholders(text), placeholders(source)))
    if accelerators(source) and accelerators(text) != accelerators(source):
        faults.append(where + "accelerator missing or doubled")
    return faults


def check_catalogue(path):
    faults = []
    root = ElementTree.parse(path).getroot()
    language = (root.get("language") or "").split("_")[0]
    forms = PLURAL_FORMS.get(language)
    if forms is None:
        return ["%s: no plural rule known for language %r" % (path, root.get("language"))]
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            where = "%s: [%s] %r: " % (path, name, source[:70])
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "unfinished"
            if kind in ("vanished", "obsolete"):
                faults.append(where + "its source text is gone from the code")
                continue
            if kind == "unfinished":
                faults.append(where + "not translated")
                continue
            if message.get("numerus") == "yes":
                texts = [form.text or "" for form in translation.iter("numerusform")]
                if len(texts) != forms:
                    faults.append(where + "%d plural forms, the language has %d" % (len(texts), forms))
                for index, text in enumerate(texts):
                    faults += check_text(source, text, where + "form %d: " % index)
            else:
                faults += check_text(source, translation.text or "", where)
    return faults


def main(paths):
    faults = [fault for path in paths for fault in check_catalogue(path)]
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
