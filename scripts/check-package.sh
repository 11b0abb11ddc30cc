#!/usr/bin/env bash
# Checks the release zip as a Windows user gets it, and that it is reproducible:
#   1. scripts/package.sh builds dist/autoplayer-<version>-win64.zip, the version being the one
#      in CMakeLists.txt's project(); dist/SHA256SUMS verifies;
#   2. unpacked into a fresh directory: exactly the expected files, SHA256SUMS verifies,
#      README.txt is UTF-8 with a byte order mark and CRLF line ends and names the version;
#   3. autoplayer.exe: no link time in its PE header, only system DLLs imported, no path of
#      either build's source or build directory inside;
#   4. under Wine, from the unpacked directory: --version prints "autoplayer <version>" and a
#      newline, --help the usage, both with exit status 0; the version resource, read with
#      GetFileVersionInfoW (tests/release/file_version.cpp), holds the version;
#   5. the same sources cloned into another directory and packaged again give the same zip,
#      byte for byte (uncommitted changes of the work tree are carried over to the clone).
# Exits non-zero, with FAIL and the reason, at the first check that fails.
#
#   bash scripts/check-package.sh      # as root on Debian: installs what is missing first
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

fail() {
  echo "check-package: FAIL: $*" >&2
  exit 1
}
step() { printf '\n-- %s\n' "$*"; }

bash scripts/install-deps.sh release windows

version=$(sed -n 's/^project(autoplayer VERSION \([0-9][0-9.]*\)[ )].*/\1/p' CMakeLists.txt)
[[ $version =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] ||
  fail "no three-part version in CMakeLists.txt's project(): '$version'"
zip_name=autoplayer-$version-win64.zip

work=$(mktemp -d)
export WINEPREFIX=$work/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() {
  if [ -d "$WINEPREFIX" ]; then wineserver -k 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

step "packaging $zip_name in $root"
bash scripts/package.sh
zip=$root/dist/$zip_name
[ -f "$zip" ] || fail "scripts/package.sh did not write dist/$zip_name"
expect_sums="$(sha256sum "$zip" | cut -d' ' -f1)  $zip_name"
[ "$(cat dist/SHA256SUMS)" = "$expect_sums" ] ||
  fail "dist/SHA256SUMS is not the zip's checksum alone: $(cat dist/SHA256SUMS)"
(cd dist && sha256sum --strict -c SHA256SUMS) || fail "dist/SHA256SUMS does not verify"

step "unpacking into a fresh directory"
unpacked=$work/unpacked
mkdir "$unpacked"
unzip -q "$zip" -d "$unpacked" || fail "unzip could not unpack $zip_name"
expected_files="autoplayer.exe
README.txt
licenses/zlib.txt
licenses/mingw-w64-runtime.txt
licenses/gcc-runtime.txt
licenses/GPL-3.txt
SHA256SUMS"
[ "$(unzip -Z1 "$zip")" = "$expected_files" ] ||
  fail "the zip holds, in this order:"$'\n'"$(unzip -Z1 "$zip")"$'\n'"expected:"$'\n'"$expected_files"
[ "$(cd "$unpacked" && find . -type f | sed 's|^\./||' | sort)" = "$(sort <<<"$expected_files")" ] ||
  fail "the unpacked files are not the expected ones: $(cd "$unpacked" && find . -type f)"
[ "$(cut -c67- "$unpacked/SHA256SUMS")" = "$(grep -vx SHA256SUMS <<<"$expected_files")" ] ||
  fail "SHA256SUMS does not list every other file once: $(cat "$unpacked/SHA256SUMS")"
(cd "$unpacked" && sha256sum --strict -c SHA256SUMS) || fail "the zip's SHA256SUMS does not verify"

guide=$unpacked/README.txt
[ "$(head -c 3 "$guide" | xxd -p)" = efbbbf ] || fail "README.txt does not start with a UTF-8 BOM"
iconv -f UTF-8 -t UTF-8 "$guide" >/dev/null || fail "README.txt is not UTF-8"
[ "$(grep -c -v $'\r$' "$guide" || true)" = 0 ] ||
  fail "README.txt has lines without CRLF: $(grep -n -v $'\r$' "$guide" | head -n 3)"
[ "$(tail -c 2 "$guide" | xxd -p)" = 0d0a ] || fail "README.txt does not end with CRLF"
grep -q "version $version"$'\r$' "$guide" || fail "README.txt does not name version $version"
! grep -q '@[A-Z_]*@' "$guide" || fail "README.txt has a placeholder left: $(grep '@[A-Z_]*@' "$guide")"
for heading in "== 中文 ==" "== English ==" "autoplayer.exe --inspect" "--version"; do
  grep -qF -- "$heading" "$guide" || fail "README.txt lacks '$heading'"
done

step "autoplayer.exe: PE header, imports, build paths"
exe=$unpacked/autoplayer.exe
pe=$(od -An -t u4 -j 60 -N 4 "$exe" | tr -d ' ')
[ "$(od -An -c -j "$pe" -N 4 "$exe" | tr -d ' ')" = 'PE\0\0' ] || fail "autoplayer.exe is not a PE file"
[ "$(od -An -t u4 -j $((pe + 8)) -N 4 "$exe" | tr -d ' ')" = 0 ] ||
  fail "autoplayer.exe's PE header carries a link time"
imports=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p' | tr '[:upper:]' '[:lower:]')
for dll in $imports; do
  case $dll in
    advapi32.dll | comctl32.dll | gdi32.dll | kernel32.dll | msvcrt.dll | shell32.dll | \
      user32.dll | winmm.dll | shcore.dll | ole32.dll) ;;
    *) fail "autoplayer.exe needs $dll, which Windows does not have: the runtime is not static" ;;
  esac
done

step "under Wine, from the unpacked directory (a fresh prefix, no display)"
# Neither --version nor --help may need a window, so there is no display to open one on.
status=0
(cd "$unpacked" && env -u DISPLAY wine ./autoplayer.exe --version) >"$work/version.out" \
  2>"$work/version.err" || status=$?
[ "$status" = 0 ] || fail "autoplayer.exe --version: exit status $status; $(cat "$work/version.err")"
printf 'autoplayer %s\n' "$version" | cmp -s - "$work/version.out" ||
  fail "autoplayer.exe --version printed '$(cat -A "$work/version.out")', not 'autoplayer $version'"
echo "autoplayer.exe --version: $(cat "$work/version.out")"

status=0
(cd "$unpacked" && env -u DISPLAY wine ./autoplayer.exe --help) >"$work/help.out" \
  2>"$work/help.err" || status=$?
[ "$status" = 0 ] || fail "autoplayer.exe --help: exit status $status; $(cat "$work/help.err")"
grep -q '^usage: autoplayer.exe --inspect .*--version' "$work/help.out" ||
  fail "autoplayer.exe --help printed '$(cat "$work/help.out")'"
echo "autoplayer.exe --help: $(cat "$work/help.out")"

x86_64-w64-mingw32-g++-posix -std=c++20 -O1 -municode -static \
  -o "$work/file_version.exe" tests/release/file_version.cpp -lversion
env -u DISPLAY wine "$work/file_version.exe" "$exe" | tr -d '\r' >"$work/resource" ||
  fail "no version resource in autoplayer.exe"
cat "$work/resource"
for line in "fixed-file-version $version.0" "fixed-product-version $version.0" \
  "FileVersion $version.0" "ProductVersion $version.0" "OriginalFilename autoplayer.exe"; do
  grep -qxF "$line" "$work/resource" || fail "the version resource lacks '$line'"
done

step "the same sources in another directory, packaged again"
clone=$work/second/autoplayer-source
git clone -q --no-hardlinks "$root" "$clone"
git -C "$clone" checkout -q --detach "$(git rev-parse HEAD)"
# A developer's uncommitted changes and new files are carried over, so that both builds are of
# the same sources; a CI checkout has none.
if ! git diff --quiet HEAD; then
  echo "carrying over uncommitted changes"
  git diff HEAD --binary | git -C "$clone" apply --binary
fi
if [ -n "$(git ls-files --others --exclude-standard)" ]; then
  echo "carrying over untracked files"
  git ls-files -z --others --exclude-standard | tar --null -T - -cf - | tar -xf - -C "$clone"
fi
rm -rf "$clone/dist"
(cd "$clone" && bash scripts/package.sh)
second=$clone/dist/$zip_name
[ -f "$second" ] || fail "the second build wrote no $zip_name"
echo "sha256 of the first zip:  $(sha256sum "$zip" | cut -d' ' -f1)"
echo "sha256 of the second zip: $(sha256sum "$second" | cut -d' ' -f1)"
if ! cmp "$zip" "$second"; then
  mkdir "$work/second-unpacked"
  unzip -q "$second" -d "$work/second-unpacked"
  mapfile -t files <<<"$expected_files"
  echo "entries (first build <, second >):"
  diff <(unzip -Z -l "$zip" | tail -n +2) <(unzip -Z -l "$second" | tail -n +2) || true
  diff <(cd "$unpacked" && sha256sum "${files[@]}") \
    <(cd "$work/second-unpacked" && sha256sum "${files[@]}") || true
  fail "two builds of the same sources gave different zips"
fi
cmp dist/SHA256SUMS "$clone/dist/SHA256SUMS" || fail "the two builds' dist/SHA256SUMS differ"
for dir in "$root" "$clone"; do
  ! grep -a -q -F "$dir" "$exe" || fail "autoplayer.exe holds the build path $dir"
done

echo
echo "release package: dist/$zip_name, version $version, built twice byte for byte"
