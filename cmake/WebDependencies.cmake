# The libraries of the browser build, from the prefix that
# scripts/build-web-deps.sh builds (FACEOFF_WEB_PREFIX), under the same target
# names the desktop build gets from find_package and pkg-config, so the module
# list in CMakeLists.txt reads the same for both. Everything is static: a
# browser loads no library at run time. What the browser does itself (threads
# as the main loop runs them, HTTP through fetch, no fontconfig) gets an empty
# target.
if(NOT FACEOFF_WEB_PREFIX OR NOT EXISTS ${FACEOFF_WEB_PREFIX}/.complete)
  message(FATAL_ERROR "FACEOFF_WEB_PREFIX (${FACEOFF_WEB_PREFIX}) is not a finished prefix of "
    "scripts/build-web-deps.sh: build with `make web`")
endif()

set(web_include ${FACEOFF_WEB_PREFIX}/include)
set(web_lib ${FACEOFF_WEB_PREFIX}/lib)

function(faceoff_web_target name)
  cmake_parse_arguments(T "" "" "LIBS;INCLUDES" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(files)
  foreach(lib ${T_LIBS})
    if(NOT EXISTS ${web_lib}/${lib})
      message(FATAL_ERROR "${web_lib}/${lib} is missing: rebuild the prefix (remove it, then `make web`)")
    endif()
    list(APPEND files ${web_lib}/${lib})
  endforeach()
  set_target_properties(${name} PROPERTIES
    INTERFACE_LINK_LIBRARIES "${files}"
    INTERFACE_INCLUDE_DIRECTORIES "${T_INCLUDES}")
endfunction()

faceoff_web_target(Threads::Threads)
faceoff_web_target(nlohmann_json::nlohmann_json INCLUDES ${web_include})
faceoff_web_target(ICU::uc LIBS libicuuc.a INCLUDES ${web_include})
faceoff_web_target(ICU::i18n)
faceoff_web_target(CURL::libcurl)
faceoff_web_target(PkgConfig::FONTCONFIG)
faceoff_web_target(PkgConfig::PUGIXML LIBS libpugixml.a INCLUDES ${web_include})
faceoff_web_target(PkgConfig::PNG LIBS libpng16.a libz.a INCLUDES ${web_include})
# SDL2_mixer is linked in, since nothing can be loaded when the sound device opens.
faceoff_web_target(PkgConfig::SDL2
  LIBS libSDL2_mixer.a libSDL2_ttf.a libharfbuzz.a libfreetype.a libpng16.a libz.a libSDL2.a
  INCLUDES ${web_include} ${web_include}/SDL2)
set(SDL2_MIXER_INCLUDE_DIRS ${web_include}/SDL2)
