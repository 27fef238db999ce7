#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Validates the AppStream metainfo pedantically and fails on every remark of the validator but
# two it cannot help:
#   url-homepage-missing    the project has no home page of its own to name
#   unknown-tag developer   only from validators before AppStream 1.0, which had no <developer>
#   tests/install/validatemetainfo.sh APPSTREAMCLI METAINFO
set -euo pipefail
appstreamcli=$1
metainfo=$2
report=$("$appstreamcli" validate --pedantic --no-net "$metainfo" 2>&1) || true
printf '%s\n' "$report"
version=$("$appstreamcli" --version | sed -n 's/^AppStream version: *//p')
allowed='url-homepage-missing'
if [ "$(printf '%s\n' "$version" 1.0 | sort -V | head -n 1)" != 1.0 ]; then
  allowed="$allowed|unknown-tag developer"
fi
grep -qE '^(✔|✘)? *Validation (was successful|failed)' <<<"$report" ||
  { echo "the validator gave no verdict"; exit 1; }
remarks=$(grep -E '^[EWIP]: ' <<<"$report" | grep -vE ": ($allowed)\$" || true)
[ -z "$remarks" ] || { echo "remarks beyond the expected ones:"; printf '%s\n' "$remarks"; exit 1; }
