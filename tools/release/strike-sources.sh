#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fetches into FOLDER what the source archives carry for the bitmap strikes
# under assets/fonts/, and prints its path: Debian's xfonts-wqy source
# package (the BDF strikes) of the version they were made from, or where the
# archive does not serve it, that version's binary package, whose PCF files
# are the strikes' very input (package-sources.sh).
# Usage: tools/release/strike-sources.sh FOLDER
set -euo pipefail
src=$(cd "$(dirname "$0")/../.." && pwd)
version=$("$src/tools/release/strike-source-version.sh")
exec "$src/tools/release/package-sources.sh" xfonts-wqy "$version" "$1"
