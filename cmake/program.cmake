# The program `kandoria`, and what `cmake --install` puts beside it.

add_executable(kandoria src/main.cpp)
target_link_libraries(kandoria PRIVATE kandoria_rooms kandoria_sdl)
target_compile_definitions(kandoria PRIVATE KANDORIA_VERSION="${PROJECT_VERSION}")

configure_file(packaging/kandoria.svg ${KANDORIA_BAKED_ASSETS}/kandoria.svg COPYONLY)

# The program finds its assets by this very layout, so the prefix can be moved.
install(TARGETS kandoria DESTINATION bin)
install(DIRECTORY ${KANDORIA_BAKED_ASSETS}/ DESTINATION share/kandoria/assets)
install(FILES packaging/kandoria.desktop DESTINATION share/applications)
install(FILES packaging/kandoria.svg DESTINATION share/icons/hicolor/scalable/apps)
