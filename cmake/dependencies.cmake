# Every library comes from the distribution's packages (see packages.txt).
find_package(PkgConfig REQUIRED)
find_package(SDL2 REQUIRED)
find_package(glm REQUIRED)
find_package(Bullet REQUIRED)
find_package(yaml-cpp REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(Freetype REQUIRED)
find_package(CURL REQUIRED)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(ALSA REQUIRED IMPORTED_TARGET alsa)
pkg_check_modules(NETTLE REQUIRED IMPORTED_TARGET nettle)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)

# Bullet's package gives variables, not a target.
add_library(bullet_physics INTERFACE)
target_include_directories(bullet_physics SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(bullet_physics INTERFACE ${BULLET_LIBRARIES})
target_compile_definitions(bullet_physics INTERFACE ${BULLET_DEFINITIONS})

set(BRACKENHOLT_FONT /usr/share/fonts/opentype/league-spartan)

# The game's lettering: League Spartan, from its package, copied beside the content that names it.
foreach(weight Regular Bold ExtraBold Black)
  configure_file(${BRACKENHOLT_FONT}/LeagueSpartan-${weight}.otf ${PROJECT_SOURCE_DIR}/content/fonts/LeagueSpartan-${weight}.otf COPYONLY)
endforeach()
