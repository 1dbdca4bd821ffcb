# ThreadSanitizer build: every target of the tree instrumented, so that the loader thread, the audio mixer and
# the timer threads are checked against the main thread. tools/tsan.sh builds and runs it.
option(KARVEL_TSAN "Build with ThreadSanitizer" OFF)

if(KARVEL_TSAN)
    if(KARVEL_SANITIZE OR KARVEL_FUZZ)
        message(FATAL_ERROR "KARVEL_TSAN cannot be combined with KARVEL_SANITIZE or KARVEL_FUZZ")
    endif()
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()
