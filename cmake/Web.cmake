# The browser build (make web): the whole game compiled by Emscripten into
# build-web/, from the same sources as the native one. Only the back ends
# differ: folders named "web" in src/platform stand where the native build
# has curl, FFmpeg and SDL, and everything above the platform layer is the
# same code.
#
# What Debian ships for the native build as headers (nlohmann-json, glm, fmt,
# CLI11, stb) is used as it is; SQLite is compiled from Debian's own source
# (web/sqlite-source fetches it into the build folder).

set(GOBBLE_WEB_SQLITE_DIR "" CACHE PATH "folder holding Debian's SQLite amalgamation (sqlite3.c, sqlite3.h)")
if(NOT EXISTS "${GOBBLE_WEB_SQLITE_DIR}/sqlite3.c")
  message(FATAL_ERROR "GOBBLE_WEB_SQLITE_DIR must hold sqlite3.c (make web runs web/sqlite-source)")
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

configure_file(src/platform/system/Version.h.in ${CMAKE_BINARY_DIR}/generated/platform/system/Version.h @ONLY)

# The layers as one library: the native build already proves their includes
# point down.
set(GOBBLE_WEB_SOURCES "")
foreach(layer platform framework game progression match app)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS src/${layer}/*.cpp)
  list(APPEND GOBBLE_WEB_SOURCES ${srcs})
endforeach()
list(FILTER GOBBLE_WEB_SOURCES EXCLUDE REGEX "/sdl/")
# Replaced by their web/ neighbours.
list(FILTER GOBBLE_WEB_SOURCES EXCLUDE REGEX "src/platform/net/HttpClient\\.cpp$")
list(FILTER GOBBLE_WEB_SOURCES EXCLUDE REGEX "src/platform/video/VideoDecoder\\.cpp$")
# A page has no shared libraries to open (the native decoder's FFmpeg, the mixer).
list(FILTER GOBBLE_WEB_SOURCES EXCLUDE REGEX "src/platform/(video/FfmpegLibrary|system/SharedLibrary)\\.cpp$")

add_library(gobble_web_sqlite STATIC ${GOBBLE_WEB_SQLITE_DIR}/sqlite3.c)
target_include_directories(gobble_web_sqlite SYSTEM PUBLIC ${GOBBLE_WEB_SQLITE_DIR})
# Its own code, not ours: no warnings of ours. Threads as natively (the SDK
# workers write their books); no extensions to load in a page.
target_compile_options(gobble_web_sqlite PRIVATE -w)
target_compile_definitions(gobble_web_sqlite PRIVATE SQLITE_THREADSAFE=1 SQLITE_OMIT_LOAD_EXTENSION
                           SQLITE_DEFAULT_FOREIGN_KEYS=0 SQLITE_DEFAULT_LOCKING_MODE=1)

add_executable(gobble ${GOBBLE_WEB_SOURCES})
target_include_directories(gobble PRIVATE src ${CMAKE_BINARY_DIR}/generated)
target_include_directories(gobble SYSTEM PRIVATE ${GOBBLE_WEB_INCLUDE} ${CMAKE_SOURCE_DIR}/web/include)
target_compile_options(gobble PRIVATE -include ${CMAKE_SOURCE_DIR}/web/include/libcxx_gaps.h)
target_compile_definitions(gobble PRIVATE FMT_HEADER_ONLY=1 GLM_FORCE_SILENT_WARNINGS=1)
target_link_libraries(gobble PRIVATE gobble_web_sqlite)

# main() runs on a worker of its own (the headless loop never returns to the
# browser; the page's thread stays free to answer file and fetch calls). The
# files live in memory, the data folder under /data in IndexedDB (web/shell.js).
set(GOBBLE_WEB_LINK
  -pthread -fexceptions
  -sPROXY_TO_PTHREAD=1 -sPTHREAD_POOL_SIZE=8
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=268435456 -Wno-pthreads-mem-growth
  -sFETCH=1 -lidbfs.js -sFORCE_FILESYSTEM=1 -sEXIT_RUNTIME=1
  -sEXPORTED_RUNTIME_METHODS=ENV,FS,addRunDependency,removeRunDependency
  -sENVIRONMENT=web,worker
  "--preload-file=${CMAKE_SOURCE_DIR}/assets@/assets")
target_link_options(gobble PRIVATE ${GOBBLE_WEB_LINK})
set_target_properties(gobble PROPERTIES SUFFIX ".js")

# The page and its glue sit beside the .js, .wasm and .data.
add_custom_target(gobble_page ALL
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/web/index.html
          ${CMAKE_SOURCE_DIR}/web/shell.js ${CMAKE_BINARY_DIR}
  SOURCES web/index.html web/shell.js)
