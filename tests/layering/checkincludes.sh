#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Includes run one way between the folders of src: core, then platform, then table, then
# savegame, title and menus (which know nothing of each other), then the program itself
# (src/program.*, src/main.cpp). A folder may include its own headers and those of the folders
# before it. The core holds no widgets and draws nothing: it includes no header of Qt Gui or Qt
# Widgets.
# Usage: checkincludes.sh SRC_DIR
set -euo pipefail
src=$1

rank() {
    case $1 in
    core) echo 0 ;;
    platform) echo 1 ;;
    table) echo 2 ;;
    savegame | title | menus) echo 3 ;;
    *) echo 4 ;;
    esac
}

# Headers of Qt Gui and Qt Widgets by module path, and the classes of theirs the core would be
# most tempted to use by their bare names.
gui='^(QtGui|QtWidgets)/|^Q(Widget|Application|GuiApplication|Label|PushButton|LineEdit|Frame|MainWindow|Dialog|MessageBox|InputDialog|Menu|MenuBar|Action|Icon|Pixmap|Image|Painter|Font|FontMetrics|Color|Palette|Accessible[A-Za-z]*|KeyEvent|MouseEvent)$'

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
    if [[ $from == core ]]; then
        while IFS= read -r line; do
            target=${line#*<}
            target=${target%%>*}
            if [[ $target =~ $gui ]]; then
                echo "$relative includes <$target>: the core uses no widgets and no Qt Gui"
                faults=$((faults + 1))
            fi
        done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*<' "$file" || true)
    fi
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)

if ((faults > 0)); then
    echo "$faults include(s) against the folder order"
    exit 1
fi
echo "includes run one way"
