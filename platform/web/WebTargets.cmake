# The game for the browser: zorvanel.js / .wasm / .data beside the page (index.html), the game's
# files packed in zorvanel.data and mounted at /assets; progress in IndexedDB (progress.js).
# zorvanel-node.js is the same game for node, reading and writing the real file system, so that
# headless runs and automatic play can be compared with the native build's.
set(ZORVANEL_WEB_ASSET_DIR ${ZORVANEL_ASSET_DIR} CACHE PATH "The asset tree packed for the page")
set(web_common_flags
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=128MB
  -sTOTAL_STACK=4MB
  -sFORCE_FILESYSTEM=1
  # SDL's audio resumes the browser's audio context on the first click or key through these
  # (read from a file: their names begin with '$', which a shell would expand).
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_SOURCE_DIR}/web/library-functions.json")
target_link_options(zorvanel PRIVATE ${web_common_flags}
  -sENVIRONMENT=web
  -sEXIT_RUNTIME=0
  -lidbfs.js
  "--pre-js=${CMAKE_CURRENT_SOURCE_DIR}/web/progress.js"
  "--preload-file=${ZORVANEL_WEB_ASSET_DIR}@/assets/")
set_target_properties(zorvanel PROPERTIES LINK_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/progress.js)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/web/index.html ${CMAKE_BINARY_DIR}/index.html COPYONLY)

add_executable(zorvanel-node main.cpp)
target_link_libraries(zorvanel-node PRIVATE zorvanel_platform zorvanel_warnings)
target_compile_definitions(zorvanel-node PRIVATE ZORVANEL_VERSION="${PROJECT_VERSION}")
set_target_properties(zorvanel-node PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
target_link_options(zorvanel-node PRIVATE ${web_common_flags} -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1)
