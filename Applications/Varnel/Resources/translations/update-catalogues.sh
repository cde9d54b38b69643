#!/usr/bin/env bash
# Refreshes the translation sources from the code: every text the editor's own modules mark for
# translation, one catalogue per offered language. Translators then fill the catalogues in; the
# build compiles them with lrelease.
#
# update-catalogues.sh          refresh the catalogues in place (texts gone from the code are dropped),
#                               then check them: fails while a text has no translation in some language
# update-catalogues.sh --check  refresh copies in a temporary folder, keeping the texts gone from the
#                               code, and check those: the committed catalogues stay as they are
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../../../.." && pwd)"
locales="en_US de_DE ru_RU es_ES fr_FR it_IT ja_JP nl_NL pl_PL pt_BR tr_TR ko_KR zh_CN zh_TW"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

catalogues="$here"
keep="-no-obsolete"
if [ "${1:-}" = "--check" ]; then
    catalogues="$scratch/catalogues"
    mkdir "$catalogues"
    cp "$here"/Varnel_*.ts "$catalogues"/
    keep=""
fi

cd "$root"
find Applications/Varnel Applications/VarnelUI Applications/VarnelPlugins App \
    -path '*/tests' -prune -o \( -name '*.cpp' -o -name '*.h' -o -name '*.ui' \) -print |
    python3 "$here/expand-for-lupdate.py" "$scratch/sources"
includes=(-I "$scratch/sources/Applications" -I "$scratch/sources/Applications/VarnelPlugins" -I "$scratch/sources")
targets=()
for locale in $locales; do
    catalogue="$catalogues/Varnel_$locale.ts"
    # A language offered for the first time starts as an empty catalogue of that language.
    if [ ! -e "$catalogue" ]; then
        printf '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="%s" sourcelanguage="en_US">\n</TS>\n' \
            "$locale" >"$catalogue"
    fi
    targets+=("$catalogue")
done
# shellcheck disable=SC2086 # $keep is one option or none
lupdate -silent $keep -locations none -source-language en_US "${includes[@]}" "$scratch/sources" -ts "${targets[@]}"

status=0
python3 "$here/check-catalogues.py" "$catalogues"/Varnel_*.ts || status=1
for catalogue in "$catalogues"/Varnel_*.ts; do
    report="$(lrelease -silent "$catalogue" -qm "$scratch/check.qm" 2>&1)"
    if [ -n "$report" ]; then
        echo "lrelease $(basename "$catalogue"): $report"
        status=1
    fi
done
exit $status
