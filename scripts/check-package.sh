#!/usr/bin/env bash
# Checks a package made by scripts/package.sh: its desktop entry and metainfo
# validate, it holds what an installed desktop program needs, and its
# command-line program, unpacked, runs and makes the table in the user's
# configuration folder.   usage: scripts/check-package.sh LUDOMATCH_DEB
set -euo pipefail
deb=$1
id=org.ludomatch.Ludomatch
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for file in ./usr/bin/ludomatch ./usr/bin/ludomatch-cli \
            ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
            ./usr/share/icons/hicolor/scalable/apps/$id.svg \
            ./usr/share/icons/hicolor/16x16/apps/$id.png ./usr/share/icons/hicolor/48x48/apps/$id.png \
            ./usr/share/icons/hicolor/256x256/apps/$id.png; do
  grep -qxF "$file" <<<"$contents" || { echo "the package lacks $file"; exit 1; }
done
depends=$(dpkg-deb -f "$deb" Depends)
for dependency in libqt6widgets6 libqt6core6 fonts-wqy-microhei qt6-translations-l10n; do
  grep -q "$dependency" <<<"$depends" || { echo "the package does not depend on $dependency: $depends"; exit 1; }
done

dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/$id.desktop"
if ! report=$(appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" 2>&1); then
  echo "the metainfo does not validate:"
  echo "$report"
  exit 1
fi

home="$root/home"
mkdir -p "$home"
HOME="$home" XDG_CONFIG_HOME='' "$root/usr/bin/ludomatch-cli" genres >/dev/null
[ -f "$home/.config/Ludomatch/Ludomatch.ini" ] \
  || { echo "the installed program did not make its table in ~/.config/Ludomatch"; exit 1; }
[ ! -e "$root/usr/bin/Ludomatch.ini" ] || { echo "the installed program wrote beside itself"; exit 1; }
echo "package checked: $(basename "$deb") ($(wc -l <<<"$contents") entries)"
