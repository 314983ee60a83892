find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)

pkg_check_modules(PLATFORM_LIBS REQUIRED IMPORTED_TARGET libcurl libpng libturbojpeg pugixml vorbisfile)
pkg_check_modules(DESKTOP_LIBS REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(DISPLAY_LIBS REQUIRED IMPORTED_TARGET cairo librsvg-2.0 pangocairo icu-uc pugixml yaml-0.1 muparser)
