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

# kvad_add_control(target SOURCES ... LIBS ...)
# A control library: the deliverable of one control. It registers itself by a static object,
# so the programs that host controls link every control library whole (see kvad_link_controls).
function(kvad_add_control target)
  cmake_parse_arguments(C "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${target} STATIC ${C_SOURCES})
  target_link_libraries(${target} PUBLIC ${C_LIBS} kvad_registry)
  set_property(GLOBAL APPEND PROPERTY KVAD_CONTROL_LIBRARIES ${target})
endfunction()

# Links every control library into target, whole, so their registrations are kept.
function(kvad_link_controls target)
  get_property(libs GLOBAL PROPERTY KVAD_CONTROL_LIBRARIES)
  foreach(lib IN LISTS libs)
    target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
  endforeach()
endfunction()
