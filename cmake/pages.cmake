# The three web pages that the game can open. An address without a scheme names a file in the
# assets' folder, to which pages/ is copied and with which it is installed.

set(KANDORIA_PRIVACY_URL pages/privacy.html CACHE STRING "Address of the privacy terms")
set(KANDORIA_STORE_URL pages/about.html CACHE STRING "Address of the game's store page")
set(KANDORIA_PROMOTION_URL pages/about.html CACHE STRING "Address of the promoted app's store page")

configure_file(src/match_frame/web_addresses.h.in generated/match_frame/web_addresses.h @ONLY)

block()
  file(GLOB pages CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} pages/*)
  foreach(page IN LISTS pages)
    configure_file(${page} ${KANDORIA_BAKED_ASSETS}/${page} COPYONLY)
  endforeach()
endblock()
