# The libraries of the web build, built for WebAssembly by tools/web/build_libs.sh into one
# prefix: the targets the native build takes from pkg-config stand for them under the same
# names, so engine/, game/ and app/ link them alike.
set(FEATHERLOOP_WEB_PREFIX "" CACHE PATH "The prefix tools/web/build_libs.sh built the web libraries into")
if(NOT EXISTS "${FEATHERLOOP_WEB_PREFIX}/.done")
  message(FATAL_ERROR "FEATHERLOOP_WEB_PREFIX does not hold the built web libraries (./run web builds them)")
endif()
set(P "${FEATHERLOOP_WEB_PREFIX}")

function(featherloop_web_library name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(libs "")
  foreach(lib ${ARGN})
    list(APPEND libs "${P}/lib/lib${lib}.a")
  endforeach()
  set_target_properties(${name} PROPERTIES INTERFACE_LINK_LIBRARIES "${libs}"
    INTERFACE_INCLUDE_DIRECTORIES "${P}/include;${P}/include/SDL2")
endfunction()

featherloop_web_library(PkgConfig::SDL2 SDL2_image SDL2_ttf SDL2_mixer freetype png16 z SDL2)
featherloop_web_library(PkgConfig::SQLITE sqlite3)
featherloop_web_library(PkgConfig::ZLIB z)
# No line-break library: engine/render/LineBreaksBasic.cpp stands in (see engine/).
add_library(PkgConfig::UNIBREAK INTERFACE IMPORTED GLOBAL)
featherloop_web_library(featherloop_web_gmpxx gmpxx)
featherloop_web_library(featherloop_web_gmp gmp)
set(GMP_LIBRARY featherloop_web_gmp)
set(GMPXX_LIBRARY featherloop_web_gmpxx)
# The JSON library is headers only: the system's copy of them, alone on the include path.
set(JSON_INCLUDE "${CMAKE_BINARY_DIR}/json-include")
file(COPY /usr/include/nlohmann DESTINATION "${JSON_INCLUDE}")
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${JSON_INCLUDE}")
# One thread: the asset reads are pumped on the main loop.
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)
add_compile_definitions(FEATHERLOOP_SINGLE_THREAD)

# The C++ library's coroutines live in std::experimental (web/include/coroutine maps them);
# the compiler lowers their symmetric transfer to tail calls.
#
# No other call becomes a tail call: this compiler (clang 14) lets the thunk of a virtual
# call through a second base class copy a by-value struct argument into its own stack
# frame, give the frame back, and tail-call the method with the copy's address, which the
# method's own frame then overwrites. The canvas's raycast (a Vec2 by value) read a
# garbage point, so no tap reached a UI button while drags on the board worked.
# web/checks/thunk_argument.cpp shows it; the coroutines' mandatory tail calls stay.
include_directories(BEFORE SYSTEM "${PROJECT_SOURCE_DIR}/web/include")
add_compile_options(-mtail-call -fno-optimize-sibling-calls -fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-mtail-call -fexceptions -sDISABLE_EXCEPTION_CATCHING=0)
