#!/usr/bin/env python3
"""Writes the release zip of the Windows program and its checksums.

    make-release-zip.py --version 1.1.0 --exe autoplayer.exe --guide docs/user-guide.txt.in \
        --license zlib.txt=/usr/share/doc/libz-mingw-w64-dev/copyright [--license ...] \
        --source-dir . --out dist

writes OUT/autoplayer-VERSION-win64.zip, holding autoplayer.exe, README.txt (the guide with
its @VERSION@ filled in, CRLF line ends and a UTF-8 byte order mark, so that Notepad shows the
Chinese right), licenses/NAME for each --license and SHA256SUMS of those files, and
OUT/SHA256SUMS of the zip.

The same inputs give the same zip bytes: the entries are in a fixed order with fixed
permissions and one time stamp, SOURCE_DATE_EPOCH or else the last commit's time in the
source directory, and nothing of the machine (owner, current time, extra fields) is stored.
"""

import argparse
import hashlib
import io
import os
import subprocess
import sys
import time
import zipfile

PLACEHOLDER = "@VERSION@"


def fail(message):
    sys.exit("make-release-zip: " + message)


def source_date_epoch(source_dir):
    value = os.environ.get("SOURCE_DATE_EPOCH")
    if value is None:
        try:
            value = subprocess.run(
                ["git", "-C", source_dir, "log", "-1", "--format=%ct"],
                check=True, capture_output=True, text=True).stdout.strip()
        except (OSError, subprocess.CalledProcessError) as error:
            fail(f"no SOURCE_DATE_EPOCH and no commit time in {source_dir}: {error}")
    try:
        return int(value)
    except ValueError:
        fail(f"the time stamp {value!r} is not a number of seconds")


def zip_time(epoch):
    # Zip stores a local date and time without a zone, from 1980 on, to two seconds; UTC is
    # used so that the bytes do not depend on the machine's zone.
    stamp = time.gmtime(max(epoch, 315532800))  # 1980-01-01
    return stamp[:6]


def windows_text(text):
    return text.replace("\r\n", "\n").replace("\n", "\r\n")


def user_guide(template_path, version):
    with open(template_path, encoding="utf-8") as template:
        text = template.read()
    if PLACEHOLDER not in text:
        fail(f"{template_path} has no {PLACEHOLDER}")
    text = text.replace(PLACEHOLDER, version)
    return b"\xef\xbb\xbf" + windows_text(text).encode("utf-8")


def license_text(path):
    with open(path, encoding="utf-8") as source:
        return windows_text(source.read()).encode("utf-8")


def sha256_lines(entries):
    return "".join(f"{hashlib.sha256(data).hexdigest()}  {name}\n" for name, data in entries)


def zip_bytes(entries, date_time):
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as archive:
        for name, data in entries:
            info = zipfile.ZipInfo(name, date_time=date_time)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.create_system = 3  # Unix, so that the permissions below are read
            info.external_attr = 0o100644 << 16
            archive.writestr(info, data, compresslevel=9)
    return buffer.getvalue()


def write_file(path, data):
    # Through a temporary file, so that a half-written zip never carries the release's name.
    temporary = path + ".part"
    with open(temporary, "wb") as out:
        out.write(data)
    os.replace(temporary, path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--version", required=True)
    parser.add_argument("--exe", required=True)
    parser.add_argument("--guide", required=True)
    parser.add_argument("--license", action="append", default=[], metavar="NAME=PATH")
    parser.add_argument("--source-dir", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()

    with open(args.exe, "rb") as exe:
        entries = [("autoplayer.exe", exe.read()),
                   ("README.txt", user_guide(args.guide, args.version))]
    for item in args.license:
        name, separator, path = item.partition("=")
        if not separator or not name or "/" in name:
            fail(f"--license takes NAME=PATH, not {item!r}")
        if not os.path.isfile(path):
            fail(f"the licence text {path} is missing")
        entries.append(("licenses/" + name, license_text(path)))
    entries.append(("SHA256SUMS", sha256_lines(entries).encode("ascii")))

    zip_name = f"autoplayer-{args.version}-win64.zip"
    archive = zip_bytes(entries, zip_time(source_date_epoch(args.source_dir)))
    os.makedirs(args.out, exist_ok=True)
    write_file(os.path.join(args.out, zip_name), archive)
    write_file(os.path.join(args.out, "SHA256SUMS"),
               sha256_lines([(zip_name, archive)]).encode("ascii"))
    print(os.path.join(args.out, zip_name))


if __name__ == "__main__":
    main()
