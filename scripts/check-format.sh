#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every C++ file git knows of (every one outside out/ where the sources are no git
# checkout) is as clang-format (with the repository's .clang-format) would leave it; lists those
# that are not. Fix them with:
#   git ls-files '*.cpp' '*.h' | xargs clang-format -i
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
  mapfile -t files < <(find . -path ./out -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print | sort)
fi
[ ${#files[@]} -gt 0 ] || { echo "formatting: no C++ files found"; exit 1; }
if clang-format --dry-run --Werror "${files[@]}" 2>/dev/null; then
  echo "formatting: ${#files[@]} files as clang-format leaves them"
  exit 0
fi
echo "formatting: these files differ from what clang-format makes of them:"
for file in "${files[@]}"; do
  clang-format --dry-run --Werror "$file" >/dev/null 2>&1 || echo "  $file"
done
exit 1
