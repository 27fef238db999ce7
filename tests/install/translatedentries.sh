#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# translatedentries.sh ENTRY METAINFO MIMETYPE LANGUAGE...: every language of the game has its
# words in the built menu entry (name, tooltip and search words), in the metainfo (summary, both
# paragraphs of the description and the release note) and in the file type's name.
set -uo pipefail
entry=$1 metainfo=$2 mimetype=$3
shift 3
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
count() { grep -cF -- "$1" "$2"; }
for language in "$@"; do
  for key in GenericName Comment Keywords; do
    [ "$(count "$key[$language]=" "$entry")" = 1 ] || fail "$entry has no $key[$language]"
  done
  [ "$(count "<summary xml:lang=\"$language\">" "$metainfo")" = 1 ] ||
    fail "$metainfo has no summary in $language"
  [ "$(count "<p xml:lang=\"$language\">" "$metainfo")" = 3 ] ||
    fail "$metainfo has not the description's two paragraphs and the release note in $language"
  [ "$(count "<comment xml:lang=\"$language\">" "$mimetype")" = 1 ] ||
    fail "$mimetype names the file type not in $language"
done
[ "$failures" = 0 ] && echo "the desktop's files speak: $*"
exit $((failures > 0))
