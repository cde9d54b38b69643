# Every outside library the build uses, found once. The Debian packages that provide them are
# listed in deps/debian-packages.
find_package(Qt5 5.15 REQUIRED COMPONENTS Core Gui Widgets Network PrintSupport Svg Concurrent Test)
find_package(Boost 1.74 REQUIRED COMPONENTS program_options filesystem)
find_package(glog REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(OpenCV REQUIRED COMPONENTS core imgproc)
find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
find_package(X11 REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(QUAZIP REQUIRED IMPORTED_TARGET quazip)
pkg_check_modules(HEIF REQUIRED IMPORTED_TARGET libheif)
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil libswscale)
pkg_check_modules(EXIV2 REQUIRED IMPORTED_TARGET exiv2)
pkg_check_modules(TURBOJPEG REQUIRED IMPORTED_TARGET libturbojpeg)

include(GoogleTest)
