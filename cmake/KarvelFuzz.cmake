# Fuzz targets: clang's libFuzzer with AddressSanitizer and UndefinedBehaviorSanitizer. The whole tree is
# instrumented for coverage (fuzzer-no-link), so that a target follows the readers' branches; only the
# targets link libFuzzer's driver. tools/fuzz.sh builds and runs them.
option(KARVEL_FUZZ "Build the fuzz targets (clang, libFuzzer, ASan, UBSan)" OFF)

if(KARVEL_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "KARVEL_FUZZ needs clang (-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)")
    endif()
    if(KARVEL_SANITIZE)
        message(FATAL_ERROR "KARVEL_FUZZ already sanitizes; leave KARVEL_SANITIZE off")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)

    # Every fuzz target, so that one build command makes them all.
    add_custom_target(fuzz_targets)

    # karvel_fuzz_target(name source... LIBS lib...)
    # One libFuzzer executable in the build's bin folder; tools/fuzz.sh runs every bin/fuzz_* it finds.
    function(karvel_fuzz_target name)
        cmake_parse_arguments(F "" "" "LIBS" ${ARGN})
        add_executable(${name} ${F_UNPARSED_ARGUMENTS})
        target_link_libraries(${name} PRIVATE ${F_LIBS})
        target_link_options(${name} PRIVATE -fsanitize=fuzzer)
        add_dependencies(fuzz_targets ${name})
    endfunction()
endif()
