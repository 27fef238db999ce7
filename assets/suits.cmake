# SPDX-License-Identifier: GPL-3.0-or-later
# The four suits, in the order of tv::Suit (src/core/suit.h): the description each picture is
# drawn from, and the file it is written to. This is the one list of the suit picture files: the
# build draws them under these names into its run folder (the program's built-in copies are the
# same pictures, so none is installed), and the program reads the names from a header generated
# from this list.
set(TALLYVINE_SUIT_DESCRIPTIONS heart.txt club.txt spade.txt diamond.txt)
set(TALLYVINE_SUIT_FILES misc34.ICO misc35.ICO misc36.ICO misc37.ICO)
