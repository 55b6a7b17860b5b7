# SPDX-FileCopyrightText: 2026 The ペアトリ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The distribution's hardening for every target, as dpkg-buildflags gives it, plus the
# stack-clash protection of newer Debian releases. Every flag is checked first, so any GCC
# or Clang builds with what it supports.
include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)
include(CheckLinkerFlag)
include(CheckPIESupported)

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
check_pie_supported()

foreach(flag IN ITEMS -fstack-protector-strong -fstack-clash-protection)
  string(MAKE_C_IDENTIFIER "PEATORI_CXX_HAS${flag}" supported)
  check_cxx_compiler_flag(${flag} ${supported})
  if(${supported})
    add_compile_options(${flag})
  endif()
endforeach()
# The second is ignored, with a warning, without the first.
check_cxx_compiler_flag("-Wformat -Werror=format-security" PEATORI_CXX_HAS_FORMAT_SECURITY)
if(PEATORI_CXX_HAS_FORMAT_SECURITY)
  add_compile_options(-Wformat -Werror=format-security)
endif()

foreach(flag IN ITEMS -z,relro -z,now)
  string(MAKE_C_IDENTIFIER "PEATORI_LINKER_HAS${flag}" supported)
  check_linker_flag(CXX LINKER:${flag} ${supported})
  if(${supported})
    add_link_options(LINKER:${flag})
  endif()
endforeach()

# Level 3 where the C library and the compiler together provide it, else 2. The compiler or
# the distribution may define the macro already, so it is undefined first; -U and -D are
# options, not definitions, to keep them in this order on the command line.
set(CMAKE_REQUIRED_FLAGS "-O2 -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=3")
check_cxx_source_compiles([[
#include <cstring>
#if !defined(__USE_FORTIFY_LEVEL) || __USE_FORTIFY_LEVEL < 3
#error no fortify level 3
#endif
int main() {}
]] PEATORI_HAS_FORTIFY_3)
unset(CMAKE_REQUIRED_FLAGS)
if(PEATORI_HAS_FORTIFY_3)
  set(fortify_level 3)
else()
  set(fortify_level 2)
endif()
# Fortification needs the optimiser, so it is for the optimised builds only.
add_compile_options(
  "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=${fortify_level}>")
