#!/usr/bin/env python3
"""Fails, naming each offender, when an include runs up a floor: a file under Platform/ (tests
included) that includes a header found only under Proc/, App/ or Applications/, or a file under
Proc/ that includes one found only under App/ or Applications/.

    check-floors.py [SOURCE_DIR]   check the tree (default: the current folder)
    check-floors.py --self-test    check the check on two tiny trees of its own

An include is looked up as the build finds it: beside the including file first, then under any
folder of the tree; it runs up a floor when every header it can name lies on a higher floor."""
import os
import re
import sys
import tempfile

# Floors from the bottom; App/ and Applications/ share the top one.
FLOORS = {'Platform': 0, 'Proc': 1, 'App': 2, 'Applications': 2}
SOURCE_ENDINGS = ('.h', '.hpp', '.cpp', '.cxx', '.cc', '.inl')
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')


def floor_of(path):
    return FLOORS.get(path.split('/', 1)[0])


def sources(root):
    for top in FLOORS:
        for folder, subfolders, names in os.walk(os.path.join(root, top)):
            subfolders.sort()
            for name in sorted(names):
                if name.endswith(SOURCE_ENDINGS):
                    yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, '/')


def offenders(root):
    files = list(sources(root))
    present = set(files)
    # Every header under each of its path endings: "A/B/C.h" is found as C.h, B/C.h and A/B/C.h.
    by_ending = {}
    for path in files:
        parts = path.split('/')
        for i in range(1, len(parts)):
            by_ending.setdefault('/'.join(parts[i:]), []).append(path)
    found = []
    for path in files:
        own = floor_of(path)
        with open(os.path.join(root, path), errors='replace') as text:
            lines = text.read().splitlines()
        for number, line in enumerate(lines, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            header = match.group(1)
            if os.path.normpath(os.path.join(os.path.dirname(path), header)).replace(os.sep, '/') in present:
                continue
            candidates = by_ending.get(header, [])
            if candidates and all(floor_of(c) > own for c in candidates):
                found.append(f'{path}:{number}: includes {header} ({candidates[0]})')
    return found


def check(root):
    found = offenders(root)
    for line in found:
        print(line)
    if found:
        print(f'{len(found)} includes run up a floor: a library reaches only its own floor and the ones '
              'below (Platform < Proc < App, Applications)')
        return 1
    return 0


def self_test():
    tree = {
        'Platform/Core/Core.h': '',
        'Platform/Core/Core.cpp': '#include "Core.h"\n#include <Core/Core.h>\n',
        'Platform/Core/tests/CoreTest.cpp': '#include <Effects/Effect.h>\n',
        'Proc/Effects/Effect.h': '#include <Core/Core.h>\n',
        'Proc/Effects/Effect.cpp': '  #  include "Effect.h"\n#include <Panel/Panel.h>\n',
        'App/Panel/Panel.h': '#include <Effects/Effect.h>\n',
        # Found on the own floor as well: the build takes that one.
        'Platform/Core/Same.h': '',
        'Proc/Effects/Same.h': '',
        'Platform/Core/UsesSame.cpp': '#include <Same.h>\n',
    }
    expected = [
        'Platform/Core/tests/CoreTest.cpp:1: includes Effects/Effect.h (Proc/Effects/Effect.h)',
        'Proc/Effects/Effect.cpp:2: includes Panel/Panel.h (App/Panel/Panel.h)',
    ]
    with tempfile.TemporaryDirectory() as root:
        for path, text in tree.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), 'w') as out:
                out.write(text)
        got = offenders(root)
        if got != expected:
            print('self-test: expected', expected, 'got', got)
            return 1
        os.remove(os.path.join(root, 'Platform/Core/tests/CoreTest.cpp'))
        os.remove(os.path.join(root, 'Proc/Effects/Effect.cpp'))
        if offenders(root):
            print('self-test: a clean tree is reported:', offenders(root))
            return 1
    return 0


if __name__ == '__main__':
    if sys.argv[1:] == ['--self-test']:
        sys.exit(self_test())
    sys.exit(check(sys.argv[1] if len(sys.argv) > 1 else '.'))
