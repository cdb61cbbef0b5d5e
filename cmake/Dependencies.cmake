# Everything comes from the Debian packages listed in tools/packages.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Protobuf REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(JNI REQUIRED COMPONENTS JVM)

pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(freetype REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(cairo REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(rapidjson REQUIRED IMPORTED_TARGET RapidJSON)
pkg_check_modules(tinyxml2 REQUIRED IMPORTED_TARGET tinyxml2)

# RapidJSON 1.1.0 has an unused operator that assigns to a constant, which newer compilers refuse even to read.
# Where it is present, the build uses a copy of the headers without it.
find_path(RAPIDJSON_FOLDER rapidjson/document.h HINTS ${rapidjson_INCLUDE_DIRS} REQUIRED)
file(READ ${RAPIDJSON_FOLDER}/rapidjson/document.h document)
string(REPLACE "{ s = rhs.s; length = rhs.length; }" "= delete;" mended "${document}")
if(NOT mended STREQUAL document)
    set(copy ${PROJECT_BINARY_DIR}/mended)
    file(COPY ${RAPIDJSON_FOLDER}/rapidjson DESTINATION ${copy} PATTERN document.h EXCLUDE)
    file(CONFIGURE OUTPUT ${copy}/rapidjson/document.h CONTENT "@mended@" @ONLY)
    target_include_directories(PkgConfig::rapidjson BEFORE INTERFACE ${copy})
endif()
