# The browser build of the game: faceoff.html + .js + .wasm + .data. The .data
# file holds what the game reads from its folders on the desktop: the text
# tables and settings (/assets), the pictures and sounds the asset generators
# wrote in a native build (/generated, from FACEOFF_WEB_GENERATED_DIR, its
# PNGs reduced to palettes by scripts/web-pictures.sh), and the
# fonts, subset at build time to the characters the game can show (/fonts).
# Only the game is built here: tests, benchmarks and tools run natively.
set(FACEOFF_WEB_GENERATED_DIR "" CACHE PATH "The generated/ folder of a native build")
if(NOT FACEOFF_WEB_GENERATED_DIR OR NOT EXISTS ${FACEOFF_WEB_GENERATED_DIR})
  message(FATAL_ERROR "FACEOFF_WEB_GENERATED_DIR (${FACEOFF_WEB_GENERATED_DIR}) is not a native build's "
    "generated/ folder: build with `make web`, which makes it first")
endif()

# Fonts: subset whenever a text table, the game's sources or the script change.
set(web_fonts_dir ${CMAKE_BINARY_DIR}/fonts)
set(web_fonts_stamp ${web_fonts_dir}/fonts.json)
file(GLOB_RECURSE web_text_inputs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
file(GLOB_RECURSE web_source_inputs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h)
add_custom_command(OUTPUT ${web_fonts_stamp}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${web_fonts_dir}
  COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/scripts/web-fonts.py ${CMAKE_SOURCE_DIR}/assets
    ${CMAKE_SOURCE_DIR} ${web_fonts_dir}
  DEPENDS ${CMAKE_SOURCE_DIR}/scripts/web-fonts.py ${web_text_inputs} ${web_source_inputs}
  COMMENT "Subsetting the fonts for the browser build")
add_custom_target(web_fonts DEPENDS ${web_fonts_stamp})

# The generated pictures, reduced to palettes for the download.
file(GLOB_RECURSE web_generated_inputs CONFIGURE_DEPENDS ${FACEOFF_WEB_GENERATED_DIR}/*)
set(web_generated_dir ${CMAKE_BINARY_DIR}/generated)
set(web_generated_stamp ${CMAKE_BINARY_DIR}/web-generated.stamp)
add_custom_command(OUTPUT ${web_generated_stamp}
  COMMAND ${CMAKE_SOURCE_DIR}/scripts/web-pictures.sh ${FACEOFF_WEB_GENERATED_DIR} ${web_generated_dir} 4
  COMMAND ${CMAKE_COMMAND} -E touch ${web_generated_stamp}
  DEPENDS ${CMAKE_SOURCE_DIR}/scripts/web-pictures.sh ${web_generated_inputs}
  COMMENT "Reducing the generated pictures for the browser build")

# Pictures only some builds show are packed apart, so a build's page
# downloads only what it plays (web/shell.html picks them by ?game= and
# ?scene=): the picture grid of the matching games, tic-tac-toe's themes, and
# the composer's body parts. Everything else is in faceoff.data.
set(web_groups grid tictactoe composer)
set(web_group_grid pictures/grid)
set(web_group_tictactoe tictactoe)
set(web_group_composer GLAVA NOGE PLAST RUKA TORZO pictures/composer)
set(web_group_outputs)
set(web_core_excludes)
foreach(group ${web_groups})
  set(preload)
  foreach(folder ${web_group_${group}})
    list(APPEND preload ${web_generated_dir}/${folder}@/generated/${folder})
    list(APPEND web_core_excludes "SHELL:--exclude-file */generated/${folder}")
  endforeach()
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/faceoff-${group}.data ${CMAKE_BINARY_DIR}/faceoff-${group}.js
    COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs /usr/bin/python3
      ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py faceoff-${group}.data --preload ${preload}
      --js-output=faceoff-${group}.js
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    DEPENDS ${web_generated_stamp}
    COMMENT "Packing the ${group} pictures for the browser build")
  list(APPEND web_group_outputs ${CMAKE_BINARY_DIR}/faceoff-${group}.data)
endforeach()

# The packed files: a change to any of them links the page again.
set(web_data_stamp ${CMAKE_BINARY_DIR}/web-data.stamp)
add_custom_command(OUTPUT ${web_data_stamp}
  COMMAND ${CMAKE_COMMAND} -E touch ${web_data_stamp}
  DEPENDS ${web_fonts_stamp} ${web_text_inputs} ${web_generated_stamp})
# One target for every packed file: the reduced pictures are made once for all of them.
add_custom_target(web_data DEPENDS ${web_data_stamp} ${web_group_outputs})
add_dependencies(faceoff web_data)

# SDL2's browser audio calls these JavaScript helpers, which emscripten links
# only when asked (its own SDL2 port asks); a file keeps the "$" away from make and the shell.
set(web_library_funcs ${CMAKE_BINARY_DIR}/web-library-funcs.json)
file(WRITE ${web_library_funcs} "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")

# The page's own JavaScript, included before the generated one: the data
# folder kept in IndexedDB, and the page's lifecycle handed to the game.
set(web_pre_js ${CMAKE_SOURCE_DIR}/web/storage.js ${CMAKE_SOURCE_DIR}/web/page-lifecycle.js)
set(web_pre_js_options)
foreach(js ${web_pre_js})
  list(APPEND web_pre_js_options "SHELL:--pre-js ${js}")
endforeach()

# The browser tab's icon: the game's own app icon.
add_custom_command(TARGET faceoff POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${FACEOFF_WEB_GENERATED_DIR}/pictures/app_icon.png
    ${CMAKE_BINARY_DIR}/favicon.png)

set_target_properties(faceoff PROPERTIES SUFFIX ".html" LINK_DEPENDS
  "${web_data_stamp};${CMAKE_SOURCE_DIR}/web/shell.html;${CMAKE_SOURCE_DIR}/web/storage.js;${CMAKE_SOURCE_DIR}/web/page-lifecycle.js;${CMAKE_SOURCE_DIR}/web/faceoff-sw.js;${CMAKE_SOURCE_DIR}/scripts/web-site.py;${web_group_outputs}")
target_link_options(faceoff PRIVATE ${web_pre_js_options}
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sFORCE_FILESYSTEM=1 -sFETCH=1
  -sMINIFY_HTML=0 -mtail-call -fexceptions -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web_library_funcs}
  "-sEXPORTED_FUNCTIONS=['_main','_malloc','_free']"
  "SHELL:--shell-file ${CMAKE_SOURCE_DIR}/web/shell.html"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${web_generated_dir}@/generated"
  "SHELL:--preload-file ${web_fonts_dir}@/fonts"
  "SHELL:--exclude-file *.stamp" ${web_core_excludes})

# The index page of the games (?game=NAME pages) with their icons, written by the native
# build's tools/gen_launchers.cpp.
add_custom_command(TARGET faceoff POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${FACEOFF_WEB_GENERATED_DIR}/launchers/web ${CMAKE_BINARY_DIR})

# Debian's emscripten finds its JavaScript optimiser's modules (acorn) only there.
set_property(TARGET faceoff PROPERTY CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# Last, the site a host serves (build-web/site: hashed names, the manifest,
# the service worker, Brotli and gzip copies, the index page; scripts/web-site.py).
add_custom_command(TARGET faceoff POST_BUILD
  COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/scripts/web-site.py ${CMAKE_BINARY_DIR}
    ${FACEOFF_WEB_GENERATED_DIR}/pictures/app_icon.png)
