# Bakes every folder under assets/. A target that links assets_<folder> (or assets_tiles) can
# include "assets/<folder>.h", and is built after the folder's pages and sounds.

set(KANDORIA_BAKED_ASSETS ${PROJECT_BINARY_DIR}/assets)

function(add_baked_assets name mode source)
  set(generated ${PROJECT_BINARY_DIR}/generated)
  set(stamp ${generated}/stamps/${name}.stamp)

  # Changes when a file is removed, which the files' own dates cannot tell.
  set(listing ${generated}/stamps/${name}.files)
  file(CONFIGURE OUTPUT ${listing} CONTENT "${ARGN}")

  add_custom_command(
    OUTPUT ${stamp}
    BYPRODUCTS ${generated}/assets/${name}.h
    COMMAND bake ${mode} ${source} ${KANDORIA_BAKED_ASSETS} ${generated}/assets
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS bake ${listing} ${PROJECT_SOURCE_DIR}/assets/common.svg ${ARGN}
    COMMENT "Baking ${name}"
    VERBATIM)
  add_custom_target(baked_${name} ALL DEPENDS ${stamp})

  add_library(assets_${name} INTERFACE)
  target_include_directories(assets_${name} INTERFACE ${generated} ${PROJECT_SOURCE_DIR}/src)
  add_dependencies(assets_${name} baked_${name})
endfunction()

block()
  set(assets ${PROJECT_SOURCE_DIR}/assets)
  file(GLOB entries CONFIGURE_DEPENDS RELATIVE ${assets} ${assets}/*)
  set(tile_sources)
  foreach(folder IN LISTS entries)
    if(IS_DIRECTORY ${assets}/${folder})
      file(GLOB art CONFIGURE_DEPENDS ${assets}/${folder}/*.svg)
      file(GLOB sounds CONFIGURE_DEPENDS ${assets}/${folder}/*.sound)
      add_baked_assets(${folder} folder ${assets}/${folder} ${art} ${sounds})
      if(KANDORIA_TESTS)
        add_dependencies(sound_tests baked_${folder})
      endif()
      if(EXISTS ${assets}/${folder}/tile.svg)
        list(APPEND tile_sources ${art})
      endif()
    endif()
  endforeach()
  add_baked_assets(tiles tiles ${assets} ${tile_sources})
endblock()
