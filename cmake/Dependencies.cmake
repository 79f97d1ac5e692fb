find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(Boost 1.74 REQUIRED CONFIG)
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(Freetype REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
find_package(SQLite3 REQUIRED)
find_library(SQLITECPP_LIBRARY SQLiteCpp REQUIRED)

pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(UNIBREAK REQUIRED IMPORTED_TARGET libunibreak)

# The wrapper has to come before the library that it wraps.
add_library(sqlitecpp INTERFACE)
target_link_libraries(sqlitecpp INTERFACE ${SQLITECPP_LIBRARY} SQLite::SQLite3)

add_library(msgpack INTERFACE)
target_compile_definitions(msgpack INTERFACE MSGPACK_NO_BOOST)

if(QUILLSPAR_SANITIZE)
    add_library(leak_check_setup OBJECT ${PROJECT_SOURCE_DIR}/tests/LeakCheckSetup.cpp)
    link_libraries($<TARGET_OBJECTS:leak_check_setup>)
endif()
