# SPDX-License-Identifier: GPL-3.0-or-later
# Compresses one file as Debian ships documentation, with gzip -9n: no name and no time stamp in
# the header, so that two builds of the same sources give the same bytes. Run by the build:
#   cmake -DINPUT=FILE -DOUTPUT=FILE.gz -P Gzip.cmake
# Reading and writing through execute_process keeps paths with spaces whole, which a shell
# redirection in a custom command does not under every generator.
get_filename_component(folder "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
execute_process(COMMAND gzip -9n -c INPUT_FILE "${INPUT}" OUTPUT_FILE "${OUTPUT}.part"
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE "${OUTPUT}.part")
  message(FATAL_ERROR "gzip could not compress ${INPUT}: ${status}")
endif()
file(RENAME "${OUTPUT}.part" "${OUTPUT}")
