# SPDX-FileCopyrightText: 2026 The ペアトリ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The same sources give the same bytes wherever they are built and whatever the umask: no
# build path in the objects (debug information, __FILE__), no group-writable directory in an
# install or a package.
include(CheckCXXCompilerFlag)

check_cxx_compiler_flag(-ffile-prefix-map=a=b PEATORI_CXX_HAS_FILE_PREFIX_MAP)
if(PEATORI_CXX_HAS_FILE_PREFIX_MAP)
  # The compiler tries the map given last first: the build tree may lie inside the sources.
  add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.)
  if(NOT PROJECT_BINARY_DIR STREQUAL PROJECT_SOURCE_DIR)
    add_compile_options(-ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
  endif()
endif()

# CPack takes this over for the directories it creates.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
