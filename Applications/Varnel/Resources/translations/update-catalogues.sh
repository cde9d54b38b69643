#!/usr/bin/env bash
# Refreshes the translation sources from the code: every text the editor's own modules mark for
# translation, one catalogue per offered language. Translators then fill the catalogues in; the
# build compiles them with lrelease. Texts still untranslated show in English.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../../../.." && pwd)"
locales="en_US de_DE ru_RU es_ES fr_FR it_IT ja_JP nl_NL pl_PL pt_BR tr_TR ko_KR zh_CN zh_TW"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

cd "$root"
find Applications/Varnel Applications/VarnelUI Applications/VarnelPlugins App \
    -path '*/tests' -prune -o \( -name '*.cpp' -o -name '*.h' -o -name '*.ui' \) -print |
    python3 "$here/expand-for-lupdate.py" "$scratch"
for locale in $locales; do
    lupdate -silent -no-obsolete -locations none -source-language en_US -target-language "$locale" \
        -I "$scratch/Applications" -I "$scratch/Applications/VarnelPlugins" -I "$scratch" \
        "$scratch" -ts "$here/Varnel_$locale.ts"
done
