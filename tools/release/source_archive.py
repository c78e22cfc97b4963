#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the source archive that goes beside a download: the tree at the
commit the download was built from (with any change to a tracked file that
was built too), and the exact Debian source packages of what the download
holds besides our own work, each .dsc with the files it names (or, where an
archive served no source, the binary package the work was made from). The
same inputs give the same bytes.

Usage: source_archive.py OUT.tar.gz NAME EPOCH TREE [PACKAGE.dsc|PACKAGE.deb ...]
  NAME   the archive's top folder, e.g. zembra-2.6.0-source
  EPOCH  the time every entry carries (SOURCE_DATE_EPOCH)
  TREE   the source tree: a git checkout, or the tree of an unpacked archive like
         this one, whose FILES.txt names the files it takes; nothing else is
         taken (no build, no untracked file, no __pycache__)
"""
import gzip
import io
import os
import shutil
import subprocess
import sys
import tarfile
import tempfile

README = """{name}

The complete source of the Zembra download this archive was offered with.

  {tree}/          Zembra's source tree, at the commit the download was built
                   from. README.md in it says how to build every download.
  FILES.txt        the files of that tree, which are what a download built from
                   it puts in its own source archive
  debian-sources/  the Debian packages of the other works in it: each source
                   package a .dsc with the files it names (unpack one with
                   dpkg-source -x FILE.dsc; Debian: dpkg-dev)
{packages}
"""

BINARY_NOTE = ("the binary package, as the archive this was made from served no source\n"
               "                   package of this version: its files are what the work was made from, and\n"
               "                   Debian's source package of the same name and version holds their source")

FILES = "FILES.txt"

PACKAGE_NOTES = {
    "xfonts-wqy": "WenQuanYi Bitmap Song, whose BDF strikes the faces in fonts/ are made from\n"
                  "                   (tools/fontgen, from the PCF files this package builds)",
    "qt6-base": "Qt, linked into the game: tools/windows/build-qt.sh builds it exactly as\n"
                "                   zembra.exe uses it, and tools/windows/build.sh links the game\n"
                "                   against it; tools/web/build-qt.sh and tools/web/build.sh do the\n"
                "                   same for the web site. So either can be rebuilt with a changed Qt",
    "emscripten": "Emscripten, the compiler of the web site, whose runtime code is in\n"
                  "                   zembra.js and zembra.wasm",
}


def tree_entries(tree):
    """(path, bytes, mode) of every tracked file, as the tree was built."""
    if os.path.isdir(os.path.join(tree, ".git")) or os.path.isfile(os.path.join(tree, ".git")):
        # The tracked files as they are in the work tree, through a copy of
        # the index, so that the checkout and its index stay untouched.
        index = subprocess.run(["git", "-C", tree, "rev-parse", "--path-format=absolute", "--git-path", "index"],
                               capture_output=True, text=True, check=True).stdout.strip()
        with tempfile.TemporaryDirectory() as scratch:
            env = dict(os.environ, GIT_INDEX_FILE=os.path.join(scratch, "index"))
            shutil.copyfile(index, env["GIT_INDEX_FILE"])
            subprocess.run(["git", "-C", tree, "add", "--update"], env=env, check=True)
            commit = subprocess.run(["git", "-C", tree, "write-tree"], env=env, capture_output=True, text=True,
                                    check=True).stdout.strip()
        data = subprocess.run(["git", "-C", tree, "archive", "--format=tar", commit], capture_output=True,
                              check=True).stdout
        with tarfile.open(fileobj=io.BytesIO(data)) as archive:
            for member in archive.getmembers():
                if member.isfile():
                    yield member.name, archive.extractfile(member).read(), member.mode
        return
    # An unpacked source archive: the files its list names, and no other.
    listing = os.path.join(tree, "..", FILES)
    if not os.path.isfile(listing):
        sys.exit(f"{tree} is neither a git checkout nor the tree of an unpacked source archive (no ../{FILES})")
    with open(listing, encoding="utf-8") as f:
        for name in f.read().splitlines():
            path = os.path.join(tree, name)
            with open(path, "rb") as handle:
                yield name, handle.read(), os.stat(path).st_mode & 0o777


def dsc_files(dsc):
    """The .dsc and every file its Files field names."""
    names = [os.path.basename(dsc)]
    with open(dsc, encoding="utf-8") as f:
        in_files = False
        for line in f:
            if line.startswith("Files:"):
                in_files = True
            elif in_files and line.startswith(" "):
                names.append(line.split()[2])
            else:
                in_files = False
    return [os.path.join(os.path.dirname(dsc), n) for n in names]


def main():
    out, name, epoch, tree, *dscs = sys.argv[1:]
    epoch = int(epoch)
    version = name[:-len("-source")] if name.endswith("-source") else name
    entries = [(f"{version}/{path}", data, mode) for path, data, mode in tree_entries(tree)]
    listing = "".join(path.split("/", 1)[1] + "\n" for path, _, _ in sorted(entries))
    entries.append((FILES, listing.encode(), 0o644))
    notes = []
    for dsc in dscs:
        package = os.path.basename(dsc).split("_")[0]
        note = PACKAGE_NOTES.get(package, package)
        if dsc.endswith(".deb"):
            note += ";\n                   " + BINARY_NOTE
        notes.append(f"  debian-sources/{os.path.basename(dsc)}\n                   {note}")
        for path in dsc_files(dsc) if dsc.endswith(".dsc") else [dsc]:
            with open(path, "rb") as f:
                entries.append((f"debian-sources/{os.path.basename(path)}", f.read(), 0o644))
    readme = README.format(name=name, tree=version, packages="\n".join(notes))
    entries.append(("README.txt", readme.encode(), 0o644))

    with open(out + ".part", "wb") as raw:
        with gzip.GzipFile(filename="", mode="wb", fileobj=raw, mtime=0, compresslevel=6) as packed:
            with tarfile.open(fileobj=packed, mode="w", format=tarfile.PAX_FORMAT) as archive:
                for path, data, mode in sorted(entries):
                    info = tarfile.TarInfo(f"{name}/{path}")
                    info.size = len(data)
                    info.mtime = epoch
                    info.mode = 0o755 if mode & 0o111 else 0o644
                    info.uname = info.gname = ""
                    archive.addfile(info, io.BytesIO(data))
    os.replace(out + ".part", out)


if __name__ == "__main__":
    main()
