#!/usr/bin/env bash
# Brings every catalogue under translations/ up to date with the texts of the
# code: a new text arrives unfinished, a text no longer used leaves. Then the
# new entries are to be translated (Qt Linguist, or by hand in the .ts file).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
cd "$root"
for catalogue in translations/ludomatch_*.ts; do
  language=$(basename "$catalogue" .ts)
  language=${language#ludomatch_}
  "$lupdate" -silent -locations none -no-obsolete -source-language zh_CN -target-language "$language" \
    genre queries ui cli app -ts "$catalogue"
done
