# The distribution's hardening for every target, as dpkg-buildflags gives it, plus the
# stack-clash protection of newer Debian releases.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()

add_compile_options(-fstack-protector-strong -fstack-clash-protection -Wformat
                    -Werror=format-security)
# Fortify needs the optimiser; a Debug build would only warn, and warnings are errors here.
add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)

if(NOT WIN32)
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
