set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "Build type" FORCE)
endif()

option(KARVEL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

# Results that the rules pin down depend on exact float evaluation: no contraction, no fast-math.
add_compile_options(-Wall -Wextra -ffp-contract=off -fno-fast-math)

if(KARVEL_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# Build variants, each in its own file: fuzz targets (clang + libFuzzer), ThreadSanitizer, Release tuning.
include(${CMAKE_CURRENT_LIST_DIR}/KarvelFuzz.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/KarvelTsan.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/KarvelRelease.cmake OPTIONAL)

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
