#!/usr/bin/env bash
# Brings every catalogue under translations/ up to date with the texts of the
# code: a new text arrives unfinished, a text no longer used leaves. Then the
# new entries are to be translated (Qt Linguist, or by hand in the .ts file).
# The build lists the catalogues and the folders they translate.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
cd "$LUDOMATCH_ROOT"
cmake --preset run >/dev/null
cmake --build build-run --target update_translations
