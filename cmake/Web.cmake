# The browser build (make web): the whole game compiled by Emscripten into
# build-web/, from the same sources as the native one. Only the back ends
# differ: folders named "web" in src/platform stand where the native build
# has curl, FFmpeg and SDL, and everything above the platform layer is the
# same code.
#
# What Debian ships for the native build as headers (nlohmann-json, glm, fmt,
# CLI11, stb) is used as it is; SQLite, SDL2, SDL2_mixer and Dear ImGui are
# compiled from Debian's own sources (web/sqlite-source and web/sdl2-source
# fetch them into the build folder). The window back ends are the native
# "sdl" ones, on WebGL 2; the few files that differ sit in "web" folders.

set(GOBBLE_WEB_SQLITE_DIR "" CACHE PATH "folder holding Debian's SQLite amalgamation (sqlite3.c, sqlite3.h)")
if(NOT EXISTS "${GOBBLE_WEB_SQLITE_DIR}/sqlite3.c")
  message(FATAL_ERROR "GOBBLE_WEB_SQLITE_DIR must hold sqlite3.c (make web runs web/sqlite-source)")
endif()
set(GOBBLE_WEB_SDL_DIR "" CACHE PATH "folder web/sdl2-source filled (sdl2/, sdl2-mixer/, imgui/)")
if(NOT EXISTS "${GOBBLE_WEB_SDL_DIR}/sdl2/lib/libSDL2.a" OR NOT EXISTS "${GOBBLE_WEB_SDL_DIR}/imgui/imgui.cpp")
  message(FATAL_ERROR "GOBBLE_WEB_SDL_DIR must hold SDL2, SDL2_mixer and ImGui (make web runs web/sdl2-source)")
endif()

# The native build's compiler is the one whose warnings stop a build; this is
# a different clang, whose new warnings are reported, not fatal.
add_compile_options(-Wall -Wextra -Wpedantic -pthread -fexceptions -Wno-deprecated-experimental-coroutine)

# Emscripten's system headers only: the Debian header libraries are reached
# through a folder of links, never /usr/include itself (glibc's headers).
set(GOBBLE_WEB_INCLUDE ${CMAKE_BINARY_DIR}/include)
file(MAKE_DIRECTORY ${GOBBLE_WEB_INCLUDE})
foreach(lib nlohmann glm fmt CLI stb)
  file(CREATE_LINK /usr/include/${lib} ${GOBBLE_WEB_INCLUDE}/${lib} SYMBOLIC)
endforeach()
file(CREATE_LINK ${GOBBLE_WEB_SDL_DIR}/imgui ${GOBBLE_WEB_INCLUDE}/imgui SYMBOLIC)
# Beside SDL's own headers, which it includes as its neighbours (Emscripten's
# path has the old SDL 1 headers under the same names).
file(COPY ${GOBBLE_WEB_SDL_DIR}/sdl2-mixer/include/SDL_mixer.h DESTINATION ${GOBBLE_WEB_SDL_DIR}/sdl2/include/SDL2)

configure_file(src/platform/system/Version.h.in ${CMAKE_BINARY_DIR}/generated/platform/system/Version.h @ONLY)

# The layers as one library: the native build already proves their includes
# point down.
set(GOBBLE_WEB_SOURCES "")
foreach(layer platform framework game progression match app)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS src/${layer}/*.cpp)
  list(APPEND GOBBLE_WEB_SOURCES ${srcs})
endforeach()
# Replaced by their web/ neighbours.
list(FILTER GOBBLE_WEB_SOURCES EXCLUDE REGEX "src/platform/render/sdl/GlProfile\\.cpp$")
list(FILTER GOBBLE_WEB_SOURCES EXCLUDE REGEX "src/platform/system/(HostLoop|SystemOpener)\\.cpp$")
list(FILTER GOBBLE_WEB_SOURCES EXCLUDE REGEX "src/platform/window/sdl/WindowIcon\\.cpp$")
list(FILTER GOBBLE_WEB_SOURCES EXCLUDE REGEX "src/platform/net/HttpClient\\.cpp$")
list(FILTER GOBBLE_WEB_SOURCES EXCLUDE REGEX "src/platform/video/VideoDecoder\\.cpp$")
# A page has no shared libraries to open (the native decoder's FFmpeg, the mixer).
list(FILTER GOBBLE_WEB_SOURCES EXCLUDE REGEX "src/platform/(video/FfmpegLibrary|system/SharedLibrary|audio/sdl/MixerLibrary)\\.cpp$")

add_library(gobble_web_sqlite STATIC ${GOBBLE_WEB_SQLITE_DIR}/sqlite3.c)
target_include_directories(gobble_web_sqlite SYSTEM PUBLIC ${GOBBLE_WEB_SQLITE_DIR})
# Its own code, not ours: no warnings of ours. Threads as natively (the SDK
# workers write their books); no extensions to load in a page.
target_compile_options(gobble_web_sqlite PRIVATE -w)
target_compile_definitions(gobble_web_sqlite PRIVATE SQLITE_THREADSAFE=1 SQLITE_OMIT_LOAD_EXTENSION
                           SQLITE_DEFAULT_FOREIGN_KEYS=0 SQLITE_DEFAULT_LOCKING_MODE=1)

# The mixer without its codecs: the game's sounds are samples it makes. ImGui
# as the native build's headers are (the same Debian version).
set(mixer ${GOBBLE_WEB_SDL_DIR}/sdl2-mixer)
add_library(gobble_web_mixer STATIC ${mixer}/src/mixer.c ${mixer}/src/music.c ${mixer}/src/utils.c
            ${mixer}/src/effect_position.c ${mixer}/src/effect_stereoreverse.c ${mixer}/src/effects_internal.c
            ${mixer}/src/codecs/load_aiff.c ${mixer}/src/codecs/load_voc.c)
target_include_directories(gobble_web_mixer PRIVATE ${mixer}/include ${mixer}/src ${mixer}/src/codecs
                           ${GOBBLE_WEB_SDL_DIR}/sdl2/include/SDL2)
target_compile_options(gobble_web_mixer PRIVATE -w)
set(imgui ${GOBBLE_WEB_SDL_DIR}/imgui)
add_library(gobble_web_imgui STATIC ${imgui}/imgui.cpp ${imgui}/imgui_draw.cpp ${imgui}/imgui_tables.cpp
            ${imgui}/imgui_widgets.cpp)
target_compile_options(gobble_web_imgui PRIVATE -w -pthread)

add_executable(gobble ${GOBBLE_WEB_SOURCES})
target_include_directories(gobble PRIVATE src ${CMAKE_BINARY_DIR}/generated)
target_include_directories(gobble SYSTEM PRIVATE ${GOBBLE_WEB_INCLUDE} ${CMAKE_SOURCE_DIR}/web/include)
target_compile_options(gobble PRIVATE -include ${CMAKE_SOURCE_DIR}/web/include/libcxx_gaps.h)
target_compile_definitions(gobble PRIVATE FMT_HEADER_ONLY=1 GLM_FORCE_SILENT_WARNINGS=1 GOBBLE_HAS_WINDOW=1)
target_include_directories(gobble SYSTEM PRIVATE ${GOBBLE_WEB_SDL_DIR}/sdl2/include)
target_link_libraries(gobble PRIVATE gobble_web_sqlite gobble_web_mixer gobble_web_imgui
                      ${GOBBLE_WEB_SDL_DIR}/sdl2/lib/libSDL2.a)

# main() runs on the page's thread, where SDL's canvas and events are; its
# loops hand the thread back to the browser on timers (Asyncify, see
# platform/system/web/HostLoop.cpp). The SDK back ends' threads need shared
# memory. The files live in memory, the data folder under /data in IndexedDB
# (web/shell.js).
set(GOBBLE_WEB_LINK
  -pthread -fexceptions
  -sASYNCIFY=1 -sASYNCIFY_STACK_SIZE=131072 -sPTHREAD_POOL_SIZE=8
  -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  # What SDL's own JavaScript calls (its sound starts on the first tap or
  # key); in a file, as the names start with a $ no shell should see.
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/sdl-library-funcs.json"
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=268435456 -Wno-pthreads-mem-growth
  -sFETCH=1 -lidbfs.js -sFORCE_FILESYSTEM=1 -sEXIT_RUNTIME=1
  -sEXPORTED_RUNTIME_METHODS=ENV,FS,addRunDependency,removeRunDependency
  -sENVIRONMENT=web,worker
  "--preload-file=${CMAKE_SOURCE_DIR}/assets@/assets"
  # The interface's fonts, where the native game finds Debian's.
  "--preload-file=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf@/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
  "--preload-file=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf@/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf")
target_link_options(gobble PRIVATE ${GOBBLE_WEB_LINK})
set_target_properties(gobble PROPERTIES SUFFIX ".js")
# The assets are packed at the link: a changed map or table must pack again.
file(GLOB_RECURSE GOBBLE_WEB_ASSETS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set_property(TARGET gobble APPEND PROPERTY LINK_DEPENDS ${GOBBLE_WEB_ASSETS})

# The page and its glue sit beside the .js, .wasm and .data.
add_custom_target(gobble_page ALL
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/web/index.html
          ${CMAKE_SOURCE_DIR}/web/shell.js ${CMAKE_BINARY_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different
          ${CMAKE_SOURCE_DIR}/packaging/linux/icons/256x256/com.halvorn.gobblearena.png ${CMAKE_BINARY_DIR}/icon.png
  SOURCES web/index.html web/shell.js)
