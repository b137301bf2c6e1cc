# What every target of the project is compiled with, and the three kinds of target that it has.

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual)
add_compile_definitions(QT_NO_KEYWORDS QT_DISABLE_DEPRECATED_BEFORE=0x060400)
set(CMAKE_COMPILE_WARNING_AS_ERROR ${VESK_WARNINGS_AS_ERRORS})

if(VESK_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS QT_FORCE_ASSERTS)
    add_link_options(-fsanitize=address,undefined)
endif()

# A layer of the game. USES names the layers and libraries below it; it includes nothing else.
function(vesk_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;USES")
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_USES})
endfunction()

# The tests of a layer. With GUI they run in a QApplication that needs no display.
function(vesk_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "GUI" "" "SOURCES;USES")
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_USES} $<IF:$<BOOL:${ARG_GUI}>,vesk_test_main_gui,vesk_test_main>)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 600)
endfunction()

# A program that scripts/bench builds and runs.
function(vesk_benchmark name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;USES")
    add_executable(${name} ${ARG_SOURCES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/bench)
    target_link_libraries(${name} PRIVATE ${ARG_USES} benchmark::benchmark)
    add_dependencies(benchmarks ${name})
endfunction()
