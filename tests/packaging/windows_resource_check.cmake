# SPDX-FileCopyrightText: 2026 The ペアトリ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DWINDRES=... -DPREPROCESSOR=... -DRC=<peatori.rc> -DRES=<out.res> -P this file
# Compiles the Windows resource script and checks what Windows reads from it: the version
# numbers, the Japanese UTF-16 strings (a lost code page turns them into mojibake), the
# Japanese language tags and the icon.
execute_process(
  COMMAND ${WINDRES} --preprocessor=${PREPROCESSOR} --input-format=rc --output-format=res
          -i ${RC} -o ${RES}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "windres failed on ${RC}")
endif()
file(READ ${RES} res HEX)

# An ASCII text as the hex digits of its UTF-16LE form.
function(wide text out)
  string(HEX "${text}" hex)
  string(REGEX REPLACE "(..)" "\\100" hex "${hex}")
  set(${out} "${hex}" PARENT_SCOPE)
endfunction()

# A table entry: the key, its terminator, padding to a 4-byte boundary, the value.
function(entry key value out)
  wide("${key}" key_hex)
  set(${out} "${key_hex}0000(0000)?${value}" PARENT_SCOPE)
endfunction()

set(product_name "da30a230c830ea300000")  # ペアトリ in UTF-16LE, terminated
wide("1.01" version)
string(APPEND version "0000")
wide("041104B0" block)
entry(ProductName "${product_name}" product_entry)
entry(InternalName "${product_name}" internal_entry)
entry(FileVersion "${version}" file_version_entry)
entry(ProductVersion "${version}" product_version_entry)
entry(Translation "1104b004" translation_entry)

set(checks
  "version resource tagged Japanese (0x0411)=ffff1000ffff01000000000000001104"
  "fixed file and product version 1.1.0.0=bd04effe0000010001000100000000000100010000000000"
  "string block 041104B0=${block}"
  "ProductName ペアトリ=${product_entry}"
  "InternalName ペアトリ=${internal_entry}"
  "FileVersion 1.01=${file_version_entry}"
  "ProductVersion 1.01=${product_version_entry}"
  "Translation 0x0411, 1200=${translation_entry}"
  "icon group: one 32x32 image of 16 colours, 4 bits=ffff0e00ffff0100.*0000010001002020100001000400")
set(failed FALSE)
foreach(check IN LISTS checks)
  string(FIND "${check}" "=" split)
  string(SUBSTRING "${check}" 0 ${split} what)
  math(EXPR split "${split} + 1")
  string(SUBSTRING "${check}" ${split} -1 pattern)
  if(res MATCHES "${pattern}")
    message(STATUS "ok: ${what}")
  else()
    message(SEND_ERROR "missing in ${RES}: ${what}")
    set(failed TRUE)
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "the resource script does not carry the version information")
endif()
