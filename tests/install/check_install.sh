#!/bin/bash
# Installs the build into a scratch root as `make install DESTDIR=...` does and
# checks every file an installed Orvello needs is there and valid, then builds
# the Debian package and checks what it holds and what it depends on.
#   check_install.sh BUILD_DIR
set -euo pipefail
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

# Cache tools that note being run: a staged install must leave the caches
# to whoever installs the stage.
mkdir "$root/tools"
for tool in update-mime-database update-desktop-database gtk-update-icon-cache; do
    printf '#!/bin/sh\necho "$0 $*" >> "%s/refreshed"\n' "$root" > "$root/tools/$tool"
    chmod +x "$root/tools/$tool"
done
PATH="$root/tools:$PATH" DESTDIR="$root/stage" cmake --install "$build" --prefix /usr/local >/dev/null
[ ! -e "$root/refreshed" ] || { echo "a staged install refreshed: $(cat "$root/refreshed")"; exit 1; }
prefix="$root/stage/usr/local"
expected=(
    bin/orvello
    bin/orvello-render
    bin/orvello-serve
    share/applications/orvello.desktop
    share/mime/packages/orvello.xml
    share/man/man1/orvello-render.1.gz
    share/man/man1/orvello.1.gz
    share/man/man1/orvello-serve.1.gz
    share/metainfo/org.orvello.Orvello.metainfo.xml
    share/doc/orvello/copyright
    share/doc/orvello/changelog.gz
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
grep -q '^MimeType=application/x-orvello;application/x-orvello-design;$' "$prefix/share/applications/orvello.desktop"
# The design type is known once the MIME database is rebuilt with it.
cp -r "$prefix/share/mime" "$root/mime"
update-mime-database "$root/mime" 2>/dev/null
grep -q ':application/x-orvello-design:\*\.o70$' "$root/mime/globs2"
grep -q ':application/x-orvello:\*\.orvello$' "$root/mime/globs2"
zcat "$prefix/share/man/man1/orvello-render.1.gz" | grep -q '^\.TH ORVELLO-RENDER 1'
zcat "$prefix/share/man/man1/orvello.1.gz" | grep -q '^\.TH ORVELLO 1'
zcat "$prefix/share/man/man1/orvello-serve.1.gz" | grep -q '^\.TH ORVELLO-SERVE 1'
appstreamcli validate --no-net "$prefix/share/metainfo/org.orvello.Orvello.metainfo.xml" >/dev/null
# Installed for real (no DESTDIR), the caches know the design type and the
# menu entry at once.
env -u DESTDIR cmake --install "$build" --prefix "$root/real" >/dev/null 2>&1
grep -q ':application/x-orvello-design:\*\.o70$' "$root/real/share/mime/globs2"
grep -q 'application/x-orvello-design=orvello.desktop' "$root/real/share/applications/mimeinfo.cache"
grep -q 'application/x-orvello=orvello.desktop' "$root/real/share/applications/mimeinfo.cache"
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
for needed in libqt6widgets6 libqt6printsupport6 libcpp-httplib0.11 fonts-noto-core; do
    grep -q "$needed" <<<"$depends" || { echo "no dependency on $needed: $depends"; exit 1; }
done
# Debian's own checks: no error and no warning.
complaints=$(lintian --tag-display-limit 0 "$package" 2>/dev/null | grep -E '^[EW]:' || true)
[ -z "$complaints" ] || { echo "lintian: $complaints"; exit 1; }
echo "installed and packaged: ${#expected[@]} files"
