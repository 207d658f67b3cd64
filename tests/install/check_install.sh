#!/bin/bash
# Installs the build into a scratch root as `make install DESTDIR=...` does and
# checks every file an installed Orvello needs is there and valid, then builds
# the Debian package and checks what it holds and what it depends on.
#   check_install.sh BUILD_DIR
set -euo pipefail
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

DESTDIR="$root/stage" cmake --install "$build" --prefix /usr/local >/dev/null
prefix="$root/stage/usr/local"
expected=(
    bin/orvello
    bin/orvello-render
    share/applications/orvello.desktop
    share/mime/packages/orvello.xml
    share/man/man1/orvello-render.1.gz
    share/icons/hicolor/scalable/apps/orvello.svg
    share/orvello/rusgerb.bmp
    share/orvello/r1.bmp
    share/orvello/banner-en.bmp
)
for size in 16 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/orvello.png")
done
for file in "${expected[@]}"; do
    [ -s "$prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done

desktop-file-validate "$prefix/share/applications/orvello.desktop"
grep -q '^MimeType=application/x-orvello-design;$' "$prefix/share/applications/orvello.desktop"
# The design type is known once the MIME database is rebuilt with it.
cp -r "$prefix/share/mime" "$root/mime"
update-mime-database "$root/mime" 2>/dev/null
grep -q ':application/x-orvello-design:\*\.o70$' "$root/mime/globs2"
zcat "$prefix/share/man/man1/orvello-render.1.gz" | grep -q '^\.TH ORVELLO-RENDER 1'
# The installed renderer finds its pictures beside it.
"$prefix/bin/orvello-render" -o "$root/start.bmp"
[ -s "$root/start.bmp" ]

(cd "$build" && cpack -G DEB -B "$root/package" -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip >/dev/null)
package=$(ls "$root"/package/orvello_*_*.deb)
contents=$(dpkg-deb -c "$package" | awk '{print $6}')
for file in "${expected[@]}"; do
    grep -qx "./usr/$file" <<<"$contents" || { echo "not packaged: $file"; exit 1; }
done
depends=$(dpkg-deb -f "$package" Depends)
for needed in libqt6widgets6 libqt6printsupport6 fonts-noto-core; do
    grep -q "$needed" <<<"$depends" || { echo "no dependency on $needed: $depends"; exit 1; }
done
echo "installed and packaged: ${#expected[@]} files"
