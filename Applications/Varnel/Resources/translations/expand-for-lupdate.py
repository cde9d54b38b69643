"""Copies sources into a scratch folder with the texts lupdate cannot see written out for it.

lupdate expands no macros, follows no helper and reads contexts only as string literals: the menu
tables' TR(text), the local translating lambdas and helper functions
(`auto tr = [](const char* text) { return QCoreApplication::translate(context, text); }`) and
contexts named by a constant become QT_TRANSLATE_NOOP(context, text) with the literal context.
lupdate also loses the namespace after an opaque enum declaration (`enum class Mode : int;`), which
would file every later text under a context the program never asks for; those lose their base type.
It sometimes loses it at the definition of a class's private part (`struct Panel::Impl {`) too, so a
text asked for as `Panel::tr(text)` is marked with the namespace the file opened written out."""
import os
import re
import sys

scratch = sys.argv[1]
literal = r'("(?:[^"\\]|\\.)*")'
constant_pattern = re.compile(
    r'\b(?:static\s+)?(?:constexpr\s+|const\s+)?(?:const\s+)?char\s*(?:\*\s*(?:const\s+)?(\w+)|(\w+)\s*\[\s*\])\s*=\s*'
    + literal + r'\s*;')
helper_pattern = re.compile(
    r'(?:auto\s+(\w+)\s*=\s*\[\]\s*|QString\s+(\w+))\(const char\s*\*\s*\w+\)\s*(?:->\s*QString\s*)?\{\s*'
    r'return\s+QCoreApplication::translate\((\w+|"[^"]*"),')
opaque_enum_pattern = re.compile(r'\benum(\s+(?:class|struct))?\s+(\w+)\s*:\s*[\w:]+\s*;')
namespace_pattern = re.compile(r'^namespace\s+([\w:]+)\s*\{', re.MULTILINE)


def skip_literal(text, index):
    """Index just past the string or character literal, or the comment, that starts at index."""
    if text.startswith('//', index):
        end = text.find('\n', index)
        return len(text) if end < 0 else end
    if text.startswith('/*', index):
        end = text.find('*/', index + 2)
        return len(text) if end < 0 else end + 2
    quote = text[index]
    index += 1
    while index < len(text) and text[index] != quote:
        index += 2 if text[index] == '\\' else 1
    return index + 1


def block_end(text, index):
    """Index of the brace that closes the block around index."""
    depth = 0
    while index < len(text):
        char = text[index]
        if char in '"\'' or text.startswith('//', index) or text.startswith('/*', index):
            index = skip_literal(text, index)
            continue
        if char == '{':
            depth += 1
        elif char == '}':
            if depth == 0:
                return index
            depth -= 1
        index += 1
    return len(text)


def expand_helpers(text, constants):
    """Rewrites every call of a translating helper, within the helper's scope, as a marked text."""
    for match in reversed(list(helper_pattern.finditer(text))):
        name = match.group(1) or match.group(2)
        context = match.group(3)
        context = constants.get(context, context)
        if not context.startswith('"'):
            continue
        body_start = text.index('{', match.start())
        start = block_end(text, body_start + 1) + 1
        # A lambda lives to the end of its block; a function to the end of the file.
        end = block_end(text, start) if match.group(1) else len(text)
        call = re.compile(r'(?<![\w.>:])' + name + r'\(\s*' + literal + r'\s*\)')
        text = text[:start] + call.sub('QT_TRANSLATE_NOOP(' + context + r', \1)', text[start:end]) + text[end:]
    return text


def qualify_class_tr(text):
    """Panel::tr(text) becomes a marked text of the context Namespace::Panel."""
    pieces = []
    position = 0
    for opening, following in zip(namespace_pattern.finditer(text), list(namespace_pattern.finditer(text))[1:] + [None]):
        end = following.start() if following else len(text)
        call = re.compile(r'(?<![\w:])(?!Q[A-Z])(\w+)::tr\(\s*' + literal + r'\s*\)')
        context = opening.group(1)
        pieces.append(text[position:opening.end()])
        pieces.append(call.sub(lambda match: 'QT_TRANSLATE_NOOP("%s::%s", %s)' % (context, match.group(1), match.group(2)),
                               text[opening.end():end]))
        position = end
    pieces.append(text[position:])
    return ''.join(pieces)


for name in sys.stdin.read().split():
    with open(name, encoding="utf-8") as source:
        text = source.read()
    text = opaque_enum_pattern.sub(r'enum\1 \2;', text)
    text = qualify_class_tr(text)
    text = re.sub(r'\bTR\(' + literal + r'\)', r'QT_TRANSLATE_NOOP("MainWindow", \1)', text)
    constants = {match.group(1) or match.group(2): match.group(3) for match in constant_pattern.finditer(text)}
    text = expand_helpers(text, constants)
    for constant, value in constants.items():
        text = re.sub(r'\b(translate|QT_TRANSLATE_NOOP3?)\(\s*' + constant + r'\s*,', r'\1(' + value + ',', text)
    target = os.path.join(scratch, name)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with open(target, "w", encoding="utf-8") as copy:
        copy.write(text)
