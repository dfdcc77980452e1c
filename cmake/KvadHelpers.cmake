# Adds each listed subdirectory that has a CMakeLists.txt, so folders can land one at a time.
function(kvad_add_existing_subdirectories)
  foreach(dir IN LISTS ARGN)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# kvad_add_test(NAME name SOURCES a.cc b.cc LIBS lib1 lib2 [ENV VAR=value ...])
# One GoogleTest binary, its cases discovered into CTest.
function(kvad_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${T_NAME}
    DISCOVERY_TIMEOUT 30
    PROPERTIES ENVIRONMENT "${T_ENV}" TIMEOUT 60)
endfunction()
