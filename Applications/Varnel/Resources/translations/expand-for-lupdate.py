"""Copies sources into a scratch folder with the texts lupdate cannot see written out for it.

lupdate expands no macros and follows no lambdas: the menu tables' TR(text) and the forms' local
translating lambdas become QT_TRANSLATE_NOOP(context, text)."""
import os
import re
import sys

scratch = sys.argv[1]
literal = r'("(?:[^"\\]|\\.)*")'
lambda_pattern = re.compile(
    r'auto (\w+) = \[\]\(const char\* text\) \{\s*return QCoreApplication::translate\(("[^"]*")')
for name in sys.stdin.read().split():
    with open(name, encoding="utf-8") as source:
        text = source.read()
    text = re.sub(r'\bTR\(' + literal + r'\)', r'QT_TRANSLATE_NOOP("MainWindow", \1)', text)
    for function, context in lambda_pattern.findall(text):
        text = re.sub(r'\b' + function + r'\(' + literal + r'\)', 'QT_TRANSLATE_NOOP(' + context + r', \1)', text)
    target = os.path.join(scratch, name)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with open(target, "w", encoding="utf-8") as copy:
        copy.write(text)
