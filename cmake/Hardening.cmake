# The hardening Debian builds its packages with (dpkg-buildflags with hardening=+all):
# stack protector, stack clash protection, control-flow protection, checked format strings,
# fortified library calls, position-independent executables and a read-only GOT (relro, bindnow).
# Fortified calls need optimisation and are left out under the sanitizers, which replace them.
include(CheckCXXCompilerFlag)
include(CheckPIESupported)

foreach(flag -fstack-protector-strong -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "LESSON_HAS${flag}" var)
  check_cxx_compiler_flag(${flag} ${var})
  if(${var})
    add_compile_options(${flag})
  endif()
endforeach()
add_compile_options(-Wformat -Werror=format-security)
if(NOT LESSON_SANITIZE)
  add_compile_options($<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE> $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
endif()
add_link_options(LINKER:-z,relro LINKER:-z,now)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
