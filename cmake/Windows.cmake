# SPDX-FileCopyrightText: 2026 The ペアトリ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the MinGW build needs beyond the toolchain file (cmake/mingw-w64-x86_64.cmake).
# MinGW keeps the run time of the stack protector and of the fortified functions in libssp,
# which the compiler driver does not link by itself; linked in statically, it is one DLL
# fewer to ship.
link_libraries(-l:libssp.a)
# The same sources give the same program: no link time in the PE header.
add_link_options(LINKER:--no-insert-timestamp)
