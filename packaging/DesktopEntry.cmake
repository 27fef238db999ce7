# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the menu entry with the installed program's full path in its Exec key, quoted as the
# desktop entry format asks when the path holds a space or another reserved character. Included
# by Install.cmake, or run on its own (the install tests do, with paths a prefix may hold):
#
#   cmake -DSOURCE=ENTRY.desktop -DOUTPUT=FILE -DPROGRAM=/PATH/TO/tallyvine -P DesktopEntry.cmake

# tv_desktop_exec_argument(out path): PATH as the first word of an Exec value.
function(tv_desktop_exec_argument out path)
  if(path MATCHES "\n")
    message(FATAL_ERROR "a menu entry cannot start a program whose path holds a line break: ${path}")
  endif()
  set(text "${path}")
  # Inside double quotes the format escapes ", `, $ and \ with a backslash.
  if(text MATCHES "[] \t\"'\\\\><~|&;$*?#()`[]")
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    string(REPLACE "`" "\\`" text "${text}")
    string(REPLACE "$" "\\$" text "${text}")
    set(text "\"${text}\"")
  endif()
  # A literal % is written twice, as it would otherwise start a field code; then the file's own
  # string escape writes every backslash twice.
  string(REPLACE "%" "%%" text "${text}")
  string(REPLACE "\\" "\\\\" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# tv_write_desktop_entry(source output program): the entry of SOURCE, whose Exec starts the bare
# program name, into OUTPUT naming PROGRAM by its full path. OUTPUT is only rewritten when its
# text changes, so a reconfigure does not make the install step copy it anew.
function(tv_write_desktop_entry source output program)
  file(READ "${source}" text)
  tv_desktop_exec_argument(exec "${program}")
  string(FIND "${text}" "\nExec=tallyvine" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${source} has no line 'Exec=tallyvine' to name the installed program in")
  endif()
  # string(REGEX REPLACE) would read backslashes in the replacement as its own escapes.
  string(REPLACE "\nExec=tallyvine" "\nExec=${exec}" text "${text}")
  file(WRITE "${output}.new" "${text}")
  configure_file("${output}.new" "${output}" COPYONLY)
  file(REMOVE "${output}.new")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  tv_write_desktop_entry("${SOURCE}" "${OUTPUT}" "${PROGRAM}")
endif()
