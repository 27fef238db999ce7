#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Includes run one way between the folders of src: platform, then table, then savegame, title
# and menus (which know nothing of each other), then the program itself (src/program.*,
# src/main.cpp). A folder may include its own headers and those of the folders before it.
# Usage: checkincludes.sh SRC_DIR
set -euo pipefail
src=$1

rank() {
    case $1 in
    platform) echo 1 ;;
    table) echo 2 ;;
    savegame | title | menus) echo 3 ;;
    *) echo 4 ;;
    esac
}

faults=0
while IFS= read -r -d '' file; do
    relative=${file#"$src"/}
    if [[ $relative == */* ]]; then from=${relative%%/*}; else from=program; fi
    while IFS= read -r line; do
        target=${line#*\"}
        target=${target%%\"*}
        [[ $target == */* ]] || continue
        to=${target%%/*}
        [[ $to == "$from" ]] && continue
        if (($(rank "$to") >= $(rank "$from"))); then
            echo "$relative includes $target: $from may not include $to"
            faults=$((faults + 1))
        fi
    done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)

if ((faults > 0)); then
    echo "$faults include(s) against the folder order"
    exit 1
fi
echo "includes run one way"
