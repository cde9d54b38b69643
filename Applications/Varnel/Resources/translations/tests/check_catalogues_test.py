"""The catalogue check names each kind of fault and passes a sound catalogue."""
import importlib.util
import os
import tempfile
import unittest

here = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location("check", os.path.join(here, "..", "check-catalogues.py"))
check = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check)

SINGLE = '<message><source>{source}</source><translation{kind}>{text}</translation></message>'
PLURAL = '<message numerus="yes"><source>{source}</source><translation>{forms}</translation></message>'

# (case, language, message, the fault's words or None for a sound message)
CASES = [
    ("translated", "de_DE", SINGLE.format(source="Open", kind="", text="Öffnen"), None),
    ("same as source", "de_DE", SINGLE.format(source="OK", kind="", text="OK"), None),
    ("unfinished", "de_DE", SINGLE.format(source="Open", kind=' type="unfinished"', text=""), "not translated"),
    ("unfinished with a guess", "ru_RU", SINGLE.format(source="Open", kind=' type="unfinished"', text="Открыть"),
     "not translated"),
    ("vanished", "fr_FR", SINGLE.format(source="Gone", kind=' type="vanished"', text="Parti"), "gone from the code"),
    ("obsolete", "fr_FR", SINGLE.format(source="Gone", kind=' type="obsolete"', text="Parti"), "gone from the code"),
    ("empty", "it_IT", SINGLE.format(source="Open", kind="", text=""), "empty translation"),
    ("placeholder lost", "de_DE", SINGLE.format(source="Saved %1", kind="", text="Gespeichert"), "placeholders"),
    ("placeholder renumbered", "de_DE", SINGLE.format(source="%1 of %2", kind="", text="%1 von %3"), "placeholders"),
    ("placeholders reordered", "de_DE", SINGLE.format(source="%1 of %2", kind="", text="%2: %1"), None),
    ("localized placeholder kept", "de_DE", SINGLE.format(source="%L1 px", kind="", text="%L1 Px"), None),
    ("localized placeholder lost", "de_DE", SINGLE.format(source="%L1 px", kind="", text="%1 Px"), "placeholders"),
    ("bare percent sign", "de_DE", SINGLE.format(source="100% zoom", kind="", text="Zoom 100 %"), None),
    ("accelerator kept", "de_DE", SINGLE.format(source="&amp;File", kind="", text="&amp;Datei"), None),
    ("accelerator lost", "de_DE", SINGLE.format(source="&amp;File", kind="", text="Datei"), "accelerator"),
    ("entity is no accelerator", "de_DE", SINGLE.format(source="A &amp;amp; B", kind="", text="A und B"), None),
    ("plural forms of Russian", "ru_RU",
     PLURAL.format(source="%n files", forms="<numerusform>%n файл</numerusform><numerusform>%n файла</numerusform>"
                   "<numerusform>%n файлов</numerusform>"), None),
    ("too few plural forms", "ru_RU",
     PLURAL.format(source="%n files", forms="<numerusform>%n файл</numerusform><numerusform>%n файлов</numerusform>"),
     "2 plural forms, the language has 3"),
    ("one plural form in Japanese", "ja_JP", PLURAL.format(source="%n files", forms="<numerusform>%n 個のファイル</numerusform>"),
     None),
    ("plural form without its number", "de_DE",
     PLURAL.format(source="%n files", forms="<numerusform>eine Datei</numerusform><numerusform>%n Dateien</numerusform>"),
     "form 0: placeholders"),
    ("empty plural form", "de_DE",
     PLURAL.format(source="%n files", forms="<numerusform>%n Datei</numerusform><numerusform></numerusform>"),
     "form 1: empty translation"),
    ("unknown language", "xx_XX", SINGLE.format(source="Open", kind="", text="Open"), "no plural rule"),
]


class CheckCatalogues(unittest.TestCase):
    def test_cases(self):
        with tempfile.TemporaryDirectory() as folder:
            for case, language, message, fault in CASES:
                with self.subTest(case):
                    path = os.path.join(folder, "Varnel_%s.ts" % language)
                    with open(path, "w", encoding="utf-8") as catalogue:
                        catalogue.write('<?xml version="1.0" encoding="utf-8"?>\n<TS version="2.1" language="%s">'
                                        '<context><name>Panel</name>%s</context></TS>' % (language, message))
                    faults = check.check_catalogue(path)
                    if fault is None:
                        self.assertEqual(faults, [])
                    else:
                        self.assertEqual(len(faults), 1, faults)
                        self.assertIn(fault, faults[0])


if __name__ == "__main__":
    unittest.main()
