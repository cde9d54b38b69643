"""Copies sources into a scratch folder with the texts lupdate cannot see written out for it.

lupdate expands no macros, follows no helper and reads contexts only as string literals: the menu
tables' TR(text), the local translating lambdas and helper functions
(`auto tr = [](const char* text) { return QCoreApplication::translate(context, text); }`) and
contexts named by a constant become QT_TRANSLATE_NOOP(context, text) with the literal context; so do
the tool keys of the plug-ins' panel records and the texts of the configuration files listed below.
lupdate also loses the namespace after an opaque enum declaration (`enum class Mode : int;`), which
would file every later text under a context the program never asks for; those lose their base type.
It sometimes loses it at the definition of a class's private part (`struct Panel::Impl {`) too, so a
text asked for as `Panel::tr(text)` is marked with the namespace the file opened written out."""
import json
import os
import re
import sys

scratch = sys.argv[1]
# Texts that configuration files carry and the code translates as it reads them: the file, where in
# it the texts stand (a path of keys: * for any array element, ** for any path) and the context they
# are asked for in.
CONFIGURATION_TEXTS = [
    ("Applications/Varnel/Resources/configs/Hotkeys.json", "/config/HotkeyGroups/*/Group",
     "Zantro::Varnel::HotkeyGroupEditorWidget"),
    ("Applications/Varnel/Resources/configs/Hotkeys.json", "/config/HotkeyGroups/*/Sequences/*/name",
     "Zantro::Varnel::HotkeyGroupEditorWidget"),
    ("Applications/VarnelPlugins/VarnelBorder/configs/Borders-utf8-photo.json", "**/title",
     "Zantro::Varnel::VarnelBorder::BorderWidget"),
    ("Applications/VarnelPlugins/VarnelEffects/configs/Filters-utf8-photo.json", "/config/groups/*/items/*/name",
     "Zantro::Varnel::VarnelEffects::EffectPresetWidget"),
    ("Applications/VarnelPlugins/VarnelCollage/Resources/configs/Collages-utf8-photo.json",
     "/config/settings/controls/*/title", "CollageToolWidget"),
    ("Applications/VarnelPlugins/VarnelDenoise/configs/Denoise-utf8-photo.json",
     "/config/sliderSettings/*/sliderSetting/title", "Zantro::Varnel::AbstractSliderWidget"),
    ("Applications/VarnelPlugins/VarnelDenoise/configs/Denoise-utf8-photo.json", "/config/groups/*/name",
     "Zantro::Varnel::VarnelDenoise::EffectPresetTabWidget"),
    ("Applications/VarnelPlugins/VarnelDenoise/configs/Denoise-utf8-photo.json", "/config/groups/*/items/*/name",
     "Zantro::Varnel::VarnelDenoise::EffectPresetItemWidget"),
]
literal = r'("(?:[^"\\]|\\.)*")'
constant_pattern = re.compile(
    r'\b(?:static\s+)?(?:constexpr\s+|const\s+)?(?:const\s+)?char\s*(?:\*\s*(?:const\s+)?(\w+)|(\w+)\s*\[\s*\])\s*=\s*'
    + literal + r'\s*;')
helper_pattern = re.compile(
    r'(?:auto\s+(\w+)\s*=\s*\[\]\s*|QString\s+(\w+))\(const char\s*\*\s*\w+\)\s*(?:->\s*QString\s*)?\{\s*'
    r'return\s+QCoreApplication::translate\((\w+|"[^"]*"),')
definition_pattern = re.compile(
    r'(?:auto\s+(\w+)\s*=\s*\[[^\]]*\]\s*|\b(?:void|QString|auto)\s+(\w+)\s*)\(([^()]*const char\s*\*[^()]*)\)\s*'
    r'(?:const\s*)?(?:->\s*[\w:]+\s*)?\{')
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
    """Rewrites every call of a translating helper, within the helper's scope, as a marked text.
    Returns the text and the context of each helper by its name."""
    helpers = {}
    for match in reversed(list(helper_pattern.finditer(text))):
        name = match.group(1) or match.group(2)
        context = match.group(3)
        context = constants.get(context, context)
        if not context.startswith('"'):
            continue
        helpers.setdefault(name, context)
        body_start = text.index('{', match.start())
        start = block_end(text, body_start + 1) + 1
        # A lambda lives to the end of its block; a function to the end of the file.
        end = block_end(text, start) if match.group(1) else len(text)
        call = re.compile(r'(?<![\w.>:])' + name + r'\(\s*' + literal + r'\s*\)')
        text = text[:start] + call.sub('QT_TRANSLATE_NOOP(' + context + r', \1)', text[start:end]) + text[end:]
    return text, helpers


def call_arguments(text, name):
    """(start, end) of each argument, for every call of name in text."""
    for match in re.finditer(r'(?<![\w.>:])' + name + r'\(', text):
        index, depth, start, arguments = match.end(), 0, match.end(), []
        while index < len(text):
            char = text[index]
            if char in '"\'':
                index = skip_literal(text, index)
                continue
            if char in '([{':
                depth += 1
            elif char in ')]}':
                if depth == 0:
                    arguments.append((start, index))
                    break
                depth -= 1
            elif char == ',' and depth == 0:
                arguments.append((start, index))
                start = index + 1
            index += 1
        yield arguments


def forward_text_parameters(text, helpers):
    """A function or lambda that hands a `const char*` parameter to a translating helper (directly or
    through another such function) translates the literal given there: its calls mark that text."""
    forwarding = {}
    for _ in range(2):
        for match in definition_pattern.finditer(text):
            name = match.group(1) or match.group(2)
            if name in helpers:
                continue
            body = text[match.end() - 1:block_end(text, match.end())]
            positions = {}
            for index, parameter in enumerate(match.group(3).split(',')):
                if 'const char' not in parameter:
                    continue
                parameter = re.findall(r'\w+', parameter)[-1]
                for helper, context in helpers.items():
                    if re.search(r'(?<![\w.>:])' + helper + r'\(\s*' + parameter + r'\s*\)', body):
                        positions[index] = context
                for other, marked in forwarding.items():
                    for arguments in call_arguments(body, other):
                        for position, context in marked.items():
                            if position < len(arguments) and body[slice(*arguments[position])].strip() == parameter:
                                positions[index] = context
            if positions:
                forwarding[name] = positions
    for name, marked in forwarding.items():
        replacements = []
        for arguments in call_arguments(text, name):
            for position, context in marked.items():
                if position < len(arguments):
                    start, end = arguments[position]
                    if re.fullmatch(r'\s*' + literal + r'\s*', text[start:end]):
                        replacements.append((start, end, 'QT_TRANSLATE_NOOP(%s, %s)' % (context, text[start:end].strip())))
        for start, end, replacement in sorted(replacements, reverse=True):
            text = text[:start] + replacement + text[end:]
    return text


def qualify_class_tr(text):
    """Panel::tr(text), and panel->tr(text) where the file declares `Panel* panel`, become marked
    texts of the context Namespace::Panel."""
    def class_of(match):
        declared = re.search(r'\b([A-Z]\w*)\s*\*\s*' + match.group(1) + r'\b', text)
        return declared.group(1) + '::tr(' if declared else match.group(0)
    text = re.sub(r'\b(\w+)->tr\((?=\s*")', class_of, text)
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
    # A plug-in's panel record names its tool by a key that the tool bar shows translated.
    text = re.sub(r'(IToolsId::\w+,\s*QStringLiteral\()' + literal + r'\)',
                  r'\1QT_TRANSLATE_NOOP("Zantro::Varnel::ToolsSelectorWidget", \2))', text)
    text = re.sub(r'\bTR\(' + literal + r'\)', r'QT_TRANSLATE_NOOP("MainWindow", \1)', text)
    constants = {match.group(1) or match.group(2): match.group(3) for match in constant_pattern.finditer(text)}
    text, helpers = expand_helpers(text, constants)
    text = forward_text_parameters(text, helpers)
    for constant, value in constants.items():
        text = re.sub(r'\b(translate|QT_TRANSLATE_NOOP3?)\(\s*' + constant + r'\s*,', r'\1(' + value + ',', text)
    target = os.path.join(scratch, name)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with open(target, "w", encoding="utf-8") as copy:
        copy.write(text)


def configuration_texts(value, path=""):
    """(path, text) of every string in a JSON value."""
    if isinstance(value, dict):
        for key, item in value.items():
            yield from configuration_texts(item, path + "/" + key)
    elif isinstance(value, list):
        for item in value:
            yield from configuration_texts(item, path + "/*")
    elif isinstance(value, str):
        yield path, value


with open(os.path.join(scratch, "configuration-texts.cpp"), "w", encoding="utf-8") as marks:
    for name, pattern, context in CONFIGURATION_TEXTS:
        with open(name, encoding="utf-8") as source:
            document = json.load(source)
        where = re.compile(re.escape(pattern).replace(r"\*\*", ".*").replace(r"\*", "[^/]+") + "$")
        texts = [text for path, text in configuration_texts(document) if where.match(path)]
        for text in dict.fromkeys(texts):
            marks.write("QT_TRANSLATE_NOOP(%s, %s)\n" % (json.dumps(context), json.dumps(text)))
